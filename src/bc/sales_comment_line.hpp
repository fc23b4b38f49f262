// The sales_comment_line table (BC table 44): its record Sales_comment_line and its copier, staged in
// q.bc_sales_comment_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// TABLE receives the record type, identifier, the number 44 and the quoted name. Each of the 15
// entries after it passes a field name and type token to F, and no entry in this list uses K.
#define BC2PG_TABLE_SALES_COMMENT_LINE(TABLE, F, K)                       \
  TABLE(Sales_comment_line, sales_comment_line, 44, "sales_comment_line") \
  F(Document_type, text)                                                  \
  F(No, text)                                                             \
  F(Line_no, integer)                                                     \
  F(Date, date_only)                                                      \
  F(Code, text)                                                           \
  F(Comment, text)                                                        \
  F(Document_line_no, integer)                                            \
  F(Print_on_quote, boolean)                                              \
  F(Print_on_pick_ticket, boolean)                                        \
  F(Print_on_order_confirmation, boolean)                                 \
  F(Print_on_shipment, boolean)                                           \
  F(Print_on_invoice, boolean)                                            \
  F(Print_on_credit_memo, boolean)                                        \
  F(Print_on_return_authorization, boolean)                               \
  F(Print_on_return_receipt, boolean)

namespace bc2pg {
// Passing the list unexpanded lets BC2PG_DECLARE_TABLE decide what each entry becomes. A field
// added after Print_on_return_receipt needs a trailing backslash on that line first.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SALES_COMMENT_LINE)
}  // namespace bc2pg
