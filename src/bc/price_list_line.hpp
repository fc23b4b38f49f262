// The price_list_line table (BC table 7001): its record Price_list_line and its copier, staged in
// q.bc_price_list_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_PRICE_LIST_LINE(TABLE, F, K)                   \
  TABLE(Price_list_line, price_list_line, 7001, "price_list_line") \
  F(Price_list_code, Text)                                         \
  F(Line_no, Integer)                                              \
  F(Source_type, Text)                                             \
  F(Source_no, Text)                                               \
  F(Parent_source_no, Text)                                        \
  F(Source_id, Text)                                               \
  F(Asset_type, Text)                                              \
  F(Asset_no, Text)                                                \
  F(Variant_code, Text)                                            \
  F(Currency_code, Text)                                           \
  F(Work_type_code, Text)                                          \
  F(Starting_date, Date_only)                                      \
  F(Ending_date, Date_only)                                        \
  F(Minimum_quantity, Number)                                      \
  F(Unit_of_measure_code, Text)                                    \
  F(Amount_type, Text)                                             \
  F(Unit_price, Number)                                            \
  F(Cost_factor, Number)                                           \
  F(Unit_cost, Number)                                             \
  F(Line_discount_percent, Number)                                 \
  F(Allow_line_disc, Boolean)                                      \
  F(Allow_invoice_disc, Boolean)                                   \
  F(Price_includes_vat, Boolean)                                   \
  F(Vat_bus_posting_gr_price, Text)                                \
  F(Vat_prod_posting_group, Text)                                  \
  F(Asset_id, Text)                                                \
  F(Line_amount, Number)                                           \
  F(Price_type, Text)                                              \
  F(Description, Text)                                             \
  F(Status, Text)                                                  \
  F(Direct_unit_cost, Number)                                      \
  F(Source_group, Text)                                            \
  F(Product_no, Text)                                              \
  F(Assign_to_no, Text)                                            \
  F(Assign_to_parent_no, Text)                                     \
  F(Variant_code_lookup, Text)                                     \
  F(Unit_of_measure_code_lookup, Text)                             \
  F(Bssi_entity_id, Text)                                          \
  F(Bssi_is_valid_list, Boolean)                                   \
  F(Bssi_user_filter, Text)                                        \
  F(Bssi_icsale_price_method, Text)                                \
  F(Bssi_icsale_price, Number)                                     \
  F(Bssi_icsale_price_percentage, Number)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PRICE_LIST_LINE)
}  // namespace bc2pg
