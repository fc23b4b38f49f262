// The posted_assembly_header table (BC table 910): its record Posted_assembly_header and its copier, staged
// in q.bc_posted_assembly_header. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_POSTED_ASSEMBLY_HEADER(TABLE, F, K)                                \
  TABLE(Posted_assembly_header, posted_assembly_header, 910, "posted_assembly_header") \
  F(No, Text)                                                                          \
  F(Description, Text)                                                                 \
  F(Search_description, Text)                                                          \
  F(Description_2, Text)                                                               \
  F(Order_no, Text)                                                                    \
  F(Item_no, Text)                                                                     \
  F(Variant_code, Text)                                                                \
  F(Inventory_posting_group, Text)                                                     \
  F(Gen_prod_posting_group, Text)                                                      \
  F(Gen_bus_posting_group, Text)                                                       \
  F(Comment, Boolean)                                                                  \
  F(Location_code, Text)                                                               \
  F(Shortcut_dimension_1_code, Text)                                                   \
  F(Shortcut_dimension_2_code, Text)                                                   \
  F(Posting_date, Date_only)                                                           \
  F(Due_date, Date_only)                                                               \
  F(Starting_date, Date_only)                                                          \
  F(Ending_date, Date_only)                                                            \
  F(Bin_code, Text)                                                                    \
  F(Item_rcpt_entry_no, Integer)                                                       \
  F(Quantity, Number)                                                                  \
  F(Quantity_base, Number)                                                             \
  F(Assemble_to_order, Boolean)                                                        \
  F(Unit_cost, Number)                                                                 \
  F(Cost_amount, Number)                                                               \
  F(Indirect_cost_percent, Number)                                                     \
  F(Overhead_rate, Number)                                                             \
  F(Unit_of_measure_code, Text)                                                        \
  F(Qty_per_unit_of_measure, Number)                                                   \
  F(Reversed, Boolean)                                                                 \
  F(No_series, Text)                                                                   \
  F(Posting_no_series, Text)                                                           \
  F(Order_no_series, Text)                                                             \
  F(Dimension_set_id, Integer)                                                         \
  F(Sust_account_no, Text)                                                             \
  F(Sust_account_name, Text)                                                           \
  F(Sust_account_category, Text)                                                       \
  F(Sust_account_subcategory, Text)                                                    \
  F(Co2e_per_unit, Number)                                                             \
  F(Total_co2e, Number)                                                                \
  F(User_id, Text)                                                                     \
  F(Source_code, Text)                                                                 \
  F(Vytlumsales_order_no, Text)                                                        \
  F(Vytlumsales_order_line_no, Integer)                                                \
  F(Vytlumstandard_cy, Number)                                                         \
  F(Vytlumsales_invoice_no, Text)                                                      \
  F(Vytlumsales_invoice_line_no, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_POSTED_ASSEMBLY_HEADER)
}  // namespace bc2pg
