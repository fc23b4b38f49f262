// The sales_comment_line table (BC table 44): its record Sales_comment_line and its copier, staged in
// q.bc_sales_comment_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SALES_COMMENT_LINE(TABLE, F, K)                       \
  TABLE(Sales_comment_line, sales_comment_line, 44, "sales_comment_line") \
  F(Document_type, Text)                                                  \
  F(No, Text)                                                             \
  F(Line_no, Integer)                                                     \
  F(Date, Date_only)                                                      \
  F(Code, Text)                                                           \
  F(Comment, Text)                                                        \
  F(Document_line_no, Integer)                                            \
  F(Print_on_quote, Boolean)                                              \
  F(Print_on_pick_ticket, Boolean)                                        \
  F(Print_on_order_confirmation, Boolean)                                 \
  F(Print_on_shipment, Boolean)                                           \
  F(Print_on_invoice, Boolean)                                            \
  F(Print_on_credit_memo, Boolean)                                        \
  F(Print_on_return_authorization, Boolean)                               \
  F(Print_on_return_receipt, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SALES_COMMENT_LINE)
}  // namespace bc2pg
