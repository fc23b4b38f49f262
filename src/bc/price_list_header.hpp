// The price_list_header table (BC table 7000): its record Price_list_header and its copier, staged in
// q.bc_price_list_header. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Twenty-six F rows for table 7000 and no K rows. The second argument of each row is a bare type
// token, not a string. The rows are 18 text, 4 boolean, 2 date_only (Starting_date and
// Ending_date) and 2 number (Bssi_icsale_price and Bssi_icsale_price_percentage). The Bssi_ rows
// come last, so a consumer that expands the list in order sees them after every other field. The
// final row carries no backslash.
#define BC2PG_TABLE_PRICE_LIST_HEADER(TABLE, F, K)                       \
  TABLE(Price_list_header, price_list_header, 7000, "price_list_header") \
  F(Code, text)                                                          \
  F(Description, text)                                                   \
  F(Source_group, text)                                                  \
  F(Source_type, text)                                                   \
  F(Source_no, text)                                                     \
  F(Parent_source_no, text)                                              \
  F(Source_id, text)                                                     \
  F(Price_type, text)                                                    \
  F(Amount_type, text)                                                   \
  F(Currency_code, text)                                                 \
  F(Starting_date, date_only)                                            \
  F(Ending_date, date_only)                                              \
  F(Price_includes_vat, boolean)                                         \
  F(Vat_bus_posting_gr_price, text)                                      \
  F(Allow_line_disc, boolean)                                            \
  F(Allow_invoice_disc, boolean)                                         \
  F(No_series, text)                                                     \
  F(Status, text)                                                        \
  F(Filter_source_no, text)                                              \
  F(Allow_updating_defaults, boolean)                                    \
  F(Assign_to_no, text)                                                  \
  F(Assign_to_parent_no, text)                                           \
  F(Bssi_entity_id, text)                                                \
  F(Bssi_icsale_price_method, text)                                      \
  F(Bssi_icsale_price, number)                                           \
  F(Bssi_icsale_price_percentage, number)

namespace bc2pg {
// The list macro is handed over unexpanded. price_list_header.cpp passes the same name to
// BC2PG_DEFINE_TABLE, so the declaration and the definition read one field list.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PRICE_LIST_HEADER)
}  // namespace bc2pg
