// The positive_pay_entry_detail table (BC table 1232): its record Positive_pay_entry_detail and its copier,
// staged in q.bc_positive_pay_entry_detail. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// The columns mix a full timestamp, Upload_date_time typed date_time, with two plain dates,
// Document_date and Update_date typed date_only. No is integer while Check_no is text, so the two
// must not be swapped when editing. Each column is a two-argument F entry, and none needs the
// three-argument K form with its extra name string.
#define BC2PG_TABLE_POSITIVE_PAY_ENTRY_DETAIL(TABLE, F, K)                                       \
  TABLE(Positive_pay_entry_detail, positive_pay_entry_detail, 1232, "positive_pay_entry_detail") \
  F(Bank_account_no, text)                                                                       \
  F(Upload_date_time, date_time)                                                                 \
  F(No, integer)                                                                                 \
  F(Check_no, text)                                                                              \
  F(Currency_code, text)                                                                         \
  F(Document_type, text)                                                                         \
  F(Document_date, date_only)                                                                    \
  F(Amount, number)                                                                              \
  F(Payee, text)                                                                                 \
  F(User_id, text)                                                                               \
  F(Update_date, date_only)

namespace bc2pg {
// Passing the list by name lets BC2PG_DECLARE_TABLE call it with its own TABLE, F and K. Edits to
// the column list need no change in the .cpp.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_POSITIVE_PAY_ENTRY_DETAIL)
}  // namespace bc2pg
