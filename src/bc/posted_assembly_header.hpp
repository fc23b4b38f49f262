// The posted_assembly_header table (BC table 910): its record Posted_assembly_header and its copier, staged
// in q.bc_posted_assembly_header. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// This is the longest list in this group, with 47 columns, all as two-argument F entries and none
// as K. The type tokens are text, boolean, date_only, integer and number. Posting_date, Due_date,
// Starting_date and Ending_date are date_only, and quantities, costs, rates and the Co2e values
// are number. Item_rcpt_entry_no, Dimension_set_id and the two Vytlum line numbers are integer.
// Entries expand in written order. Every line but Vytlumsales_invoice_line_no ends with a
// backslash, so a new final column needs that line to gain one.
#define BC2PG_TABLE_POSTED_ASSEMBLY_HEADER(TABLE, F, K)                                \
  TABLE(Posted_assembly_header, posted_assembly_header, 910, "posted_assembly_header") \
  F(No, text)                                                                          \
  F(Description, text)                                                                 \
  F(Search_description, text)                                                          \
  F(Description_2, text)                                                               \
  F(Order_no, text)                                                                    \
  F(Item_no, text)                                                                     \
  F(Variant_code, text)                                                                \
  F(Inventory_posting_group, text)                                                     \
  F(Gen_prod_posting_group, text)                                                      \
  F(Gen_bus_posting_group, text)                                                       \
  F(Comment, boolean)                                                                  \
  F(Location_code, text)                                                               \
  F(Shortcut_dimension_1_code, text)                                                   \
  F(Shortcut_dimension_2_code, text)                                                   \
  F(Posting_date, date_only)                                                           \
  F(Due_date, date_only)                                                               \
  F(Starting_date, date_only)                                                          \
  F(Ending_date, date_only)                                                            \
  F(Bin_code, text)                                                                    \
  F(Item_rcpt_entry_no, integer)                                                       \
  F(Quantity, number)                                                                  \
  F(Quantity_base, number)                                                             \
  F(Assemble_to_order, boolean)                                                        \
  F(Unit_cost, number)                                                                 \
  F(Cost_amount, number)                                                               \
  F(Indirect_cost_percent, number)                                                     \
  F(Overhead_rate, number)                                                             \
  F(Unit_of_measure_code, text)                                                        \
  F(Qty_per_unit_of_measure, number)                                                   \
  F(Reversed, boolean)                                                                 \
  F(No_series, text)                                                                   \
  F(Posting_no_series, text)                                                           \
  F(Order_no_series, text)                                                             \
  F(Dimension_set_id, integer)                                                         \
  F(Sust_account_no, text)                                                             \
  F(Sust_account_name, text)                                                           \
  F(Sust_account_category, text)                                                       \
  F(Sust_account_subcategory, text)                                                    \
  F(Co2e_per_unit, number)                                                             \
  F(Total_co2e, number)                                                                \
  F(User_id, text)                                                                     \
  F(Source_code, text)                                                                 \
  F(Vytlumsales_order_no, text)                                                        \
  F(Vytlumsales_order_line_no, integer)                                                \
  F(Vytlumstandard_cy, number)                                                         \
  F(Vytlumsales_invoice_no, text)                                                      \
  F(Vytlumsales_invoice_line_no, integer)

namespace bc2pg {
// BC2PG_DECLARE_TABLE gets the list macro by name, since no parentheses follow it here, and calls
// it with its own TABLE, F and K. The .cpp passes the same name to BC2PG_DEFINE_TABLE, so the 47
// columns are declared and defined from one source and cannot drift apart. The .cpp includes only
// this header, and it reaches both the list macro and copier/table.hpp through it. Removing the
// include above would therefore break the .cpp as well.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_POSTED_ASSEMBLY_HEADER)
}  // namespace bc2pg
