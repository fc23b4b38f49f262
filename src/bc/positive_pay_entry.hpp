// The positive_pay_entry table (BC table 1231): its record Positive_pay_entry and its copier, staged in
// q.bc_positive_pay_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_POSITIVE_PAY_ENTRY(TABLE, F, K)                         \
  TABLE(Positive_pay_entry, positive_pay_entry, 1231, "positive_pay_entry") \
  F(Bank_account_no, text)                                                  \
  F(Upload_date_time, date_time)                                            \
  F(Last_upload_date, date_only)                                            \
  F(Last_upload_time, time_only)                                            \
  F(Number_of_uploads, integer)                                             \
  F(Number_of_checks, integer)                                              \
  F(Number_of_voids, integer)                                               \
  F(Check_amount, number)                                                   \
  F(Void_amount, number)                                                    \
  F(Confirmation_number, text)                                              \
  F(Exported_file, bytes)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_POSITIVE_PAY_ENTRY)
}  // namespace bc2pg
