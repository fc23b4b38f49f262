// The positive_pay_entry_detail table (BC table 1232): its record Positive_pay_entry_detail and its copier,
// staged in q.bc_positive_pay_entry_detail. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_POSITIVE_PAY_ENTRY_DETAIL(TABLE, F, K)                                       \
  TABLE(Positive_pay_entry_detail, positive_pay_entry_detail, 1232, "positive_pay_entry_detail") \
  F(Bank_account_no, Text)                                                                       \
  F(Upload_date_time, Date_time)                                                                 \
  F(No, Integer)                                                                                 \
  F(Check_no, Text)                                                                              \
  F(Currency_code, Text)                                                                         \
  F(Document_type, Text)                                                                         \
  F(Document_date, Date_only)                                                                    \
  F(Amount, Number)                                                                              \
  F(Payee, Text)                                                                                 \
  F(User_id, Text)                                                                               \
  F(Update_date, Date_only)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_POSITIVE_PAY_ENTRY_DETAIL)
}  // namespace bc2pg
