// The price_list_header table (BC table 7000): its record Price_list_header and its copier, staged in
// q.bc_price_list_header. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_PRICE_LIST_HEADER(TABLE, F, K)                       \
  TABLE(Price_list_header, price_list_header, 7000, "price_list_header") \
  F(Code, Text)                                                          \
  F(Description, Text)                                                   \
  F(Source_group, Text)                                                  \
  F(Source_type, Text)                                                   \
  F(Source_no, Text)                                                     \
  F(Parent_source_no, Text)                                              \
  F(Source_id, Text)                                                     \
  F(Price_type, Text)                                                    \
  F(Amount_type, Text)                                                   \
  F(Currency_code, Text)                                                 \
  F(Starting_date, Date_only)                                            \
  F(Ending_date, Date_only)                                              \
  F(Price_includes_vat, Boolean)                                         \
  F(Vat_bus_posting_gr_price, Text)                                      \
  F(Allow_line_disc, Boolean)                                            \
  F(Allow_invoice_disc, Boolean)                                         \
  F(No_series, Text)                                                     \
  F(Status, Text)                                                        \
  F(Filter_source_no, Text)                                              \
  F(Allow_updating_defaults, Boolean)                                    \
  F(Assign_to_no, Text)                                                  \
  F(Assign_to_parent_no, Text)                                           \
  F(Bssi_entity_id, Text)                                                \
  F(Bssi_icsale_price_method, Text)                                      \
  F(Bssi_icsale_price, Number)                                           \
  F(Bssi_icsale_price_percentage, Number)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PRICE_LIST_HEADER)
}  // namespace bc2pg
