// The price_list_line table (BC table 7001): its record Price_list_line and its copier, staged in
// q.bc_price_list_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Forty-three F rows for table 7001 and no K rows. The rows are 27 text, 9 number, 4 boolean, 2
// date_only (Starting_date and Ending_date) and 1 integer (Line_no). Variant_code and
// Variant_code_lookup are separate rows, as are Unit_of_measure_code and
// Unit_of_measure_code_lookup, so each becomes its own field wherever the list is expanded.
// Several names also appear in price_list_header.hpp with the same type token, such as
// Source_type, Assign_to_no and the three Bssi_icsale_price rows. The two macros share nothing, so
// editing a row in one leaves the other as it is.
#define BC2PG_TABLE_PRICE_LIST_LINE(TABLE, F, K)                   \
  TABLE(Price_list_line, price_list_line, 7001, "price_list_line") \
  F(Price_list_code, text)                                         \
  F(Line_no, integer)                                              \
  F(Source_type, text)                                             \
  F(Source_no, text)                                               \
  F(Parent_source_no, text)                                        \
  F(Source_id, text)                                               \
  F(Asset_type, text)                                              \
  F(Asset_no, text)                                                \
  F(Variant_code, text)                                            \
  F(Currency_code, text)                                           \
  F(Work_type_code, text)                                          \
  F(Starting_date, date_only)                                      \
  F(Ending_date, date_only)                                        \
  F(Minimum_quantity, number)                                      \
  F(Unit_of_measure_code, text)                                    \
  F(Amount_type, text)                                             \
  F(Unit_price, number)                                            \
  F(Cost_factor, number)                                           \
  F(Unit_cost, number)                                             \
  F(Line_discount_percent, number)                                 \
  F(Allow_line_disc, boolean)                                      \
  F(Allow_invoice_disc, boolean)                                   \
  F(Price_includes_vat, boolean)                                   \
  F(Vat_bus_posting_gr_price, text)                                \
  F(Vat_prod_posting_group, text)                                  \
  F(Asset_id, text)                                                \
  F(Line_amount, number)                                           \
  F(Price_type, text)                                              \
  F(Description, text)                                             \
  F(Status, text)                                                  \
  F(Direct_unit_cost, number)                                      \
  F(Source_group, text)                                            \
  F(Product_no, text)                                              \
  F(Assign_to_no, text)                                            \
  F(Assign_to_parent_no, text)                                     \
  F(Variant_code_lookup, text)                                     \
  F(Unit_of_measure_code_lookup, text)                             \
  F(Bssi_entity_id, text)                                          \
  F(Bssi_is_valid_list, boolean)                                   \
  F(Bssi_user_filter, text)                                        \
  F(Bssi_icsale_price_method, text)                                \
  F(Bssi_icsale_price, number)                                     \
  F(Bssi_icsale_price_percentage, number)

namespace bc2pg {
// Declares the table inside bc2pg from the list macro named above, and price_list_line.cpp defines
// it from the same macro name. Renaming the macro therefore means changing the #define, this line
// and that file together.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PRICE_LIST_LINE)
}  // namespace bc2pg
