// The standard_customer_sales_code table (BC table 172): its record Standard_customer_sales_code and its
// copier, staged in q.bc_standard_customer_sales_code. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Fourteen fields in written order, Customer_no through Insert_rec_lines_on_cr_memos.
// Valid_from_date and Valid_to_date take date_only and Blocked takes boolean. The four
// Insert_rec_lines_on_ fields and the payment and currency codes are text. Only the last line
// omits the backslash that continues the #define, so a field added at the end needs one put on
// Insert_rec_lines_on_cr_memos's line.
#define BC2PG_TABLE_STANDARD_CUSTOMER_SALES_CODE(TABLE, F, K)                                            \
  TABLE(Standard_customer_sales_code, standard_customer_sales_code, 172, "standard_customer_sales_code") \
  F(Customer_no, text)                                                                                   \
  F(Code, text)                                                                                          \
  F(Description, text)                                                                                   \
  F(Valid_from_date, date_only)                                                                          \
  F(Valid_to_date, date_only)                                                                            \
  F(Payment_method_code, text)                                                                           \
  F(Payment_terms_code, text)                                                                            \
  F(Direct_debit_mandate_id, text)                                                                       \
  F(Blocked, boolean)                                                                                    \
  F(Currency_code, text)                                                                                 \
  F(Insert_rec_lines_on_quotes, text)                                                                    \
  F(Insert_rec_lines_on_orders, text)                                                                    \
  F(Insert_rec_lines_on_invoices, text)                                                                  \
  F(Insert_rec_lines_on_cr_memos, text)

namespace bc2pg {
// The bare macro name reaches BC2PG_DECLARE_TABLE unexpanded inside bc2pg. This matches the
// BC2PG_DEFINE_TABLE call in standard_customer_sales_code.cpp, which uses the same namespace.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_STANDARD_CUSTOMER_SALES_CODE)
}  // namespace bc2pg
