// The purch_inv_line_aggregate table (BC table 5478): its record Purch_inv_line_aggregate and its copier,
// staged in q.bc_purch_inv_line_aggregate. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_PURCH_INV_LINE_AGGREGATE(TABLE, F, K)                                     \
  TABLE(Purch_inv_line_aggregate, purch_inv_line_aggregate, 5478, "purch_inv_line_aggregate") \
  F(Line_no, Integer)                                                                         \
  F(Type, Text)                                                                               \
  F(No, Text)                                                                                 \
  F(Location_code, Text)                                                                      \
  F(Expected_receipt_date, Date_only)                                                         \
  F(Description, Text)                                                                        \
  F(Description_2, Text)                                                                      \
  F(Quantity, Number)                                                                         \
  F(Qty_to_invoice, Number)                                                                   \
  F(Qty_to_receive, Number)                                                                   \
  F(Direct_unit_cost, Number)                                                                 \
  F(Vat_percent, Number)                                                                      \
  F(Line_discount_percent, Number)                                                            \
  F(Line_discount_amount, Number)                                                             \
  F(Amount, Number)                                                                           \
  F(Amount_including_vat, Number)                                                             \
  F(Quantity_received, Number)                                                                \
  F(Quantity_invoiced, Number)                                                                \
  F(Inv_discount_amount, Number)                                                              \
  F(Tax_group_code, Text)                                                                     \
  F(Vat_prod_posting_group, Text)                                                             \
  F(Currency_code, Text)                                                                      \
  F(Vat_base_amount, Number)                                                                  \
  F(Line_amount, Number)                                                                      \
  F(Variant_code, Text)                                                                       \
  F(Unit_of_measure_code, Text)                                                               \
  F(Document_id, Text)                                                                        \
  F(Id, Text)                                                                                 \
  F(Variant_id, Text)                                                                         \
  F(Tax_code, Text)                                                                           \
  F(Tax_amount, Number)                                                                       \
  F(Discount_applied_before_tax, Boolean)                                                     \
  F(Api_type, Text)                                                                           \
  F(Item_id, Text)                                                                            \
  F(Account_id, Text)                                                                         \
  F(Unit_of_measure_id, Text)                                                                 \
  F(Line_tax_amount, Number)                                                                  \
  F(Line_amount_including_tax, Number)                                                        \
  F(Line_amount_excluding_tax, Number)                                                        \
  F(Prices_including_tax, Boolean)                                                            \
  F(Inv_discount_amount_excl_vat, Number)                                                     \
  F(Tax_id, Text)                                                                             \
  F(Location_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PURCH_INV_LINE_AGGREGATE)
}  // namespace bc2pg
