// The purch_inv_line_aggregate table (BC table 5478): its record Purch_inv_line_aggregate and its copier,
// staged in q.bc_purch_inv_line_aggregate. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Lists 43 fields after the TABLE entry, each as F(name, type tag), in the order given. Amounts,
// quantities and the percent fields such as Vat_percent and Line_discount_percent all share the
// number tag, 19 fields in all. Line_no is the only integer and Expected_receipt_date the only
// date_only. The *_id fields, Document_id among them, are tagged text like the codes and
// descriptions, so no separate identifier tag is involved. Discount_applied_before_tax and
// Prices_including_tax are the two boolean fields.
#define BC2PG_TABLE_PURCH_INV_LINE_AGGREGATE(TABLE, F, K)                                     \
  TABLE(Purch_inv_line_aggregate, purch_inv_line_aggregate, 5478, "purch_inv_line_aggregate") \
  F(Line_no, integer)                                                                         \
  F(Type, text)                                                                               \
  F(No, text)                                                                                 \
  F(Location_code, text)                                                                      \
  F(Expected_receipt_date, date_only)                                                         \
  F(Description, text)                                                                        \
  F(Description_2, text)                                                                      \
  F(Quantity, number)                                                                         \
  F(Qty_to_invoice, number)                                                                   \
  F(Qty_to_receive, number)                                                                   \
  F(Direct_unit_cost, number)                                                                 \
  F(Vat_percent, number)                                                                      \
  F(Line_discount_percent, number)                                                            \
  F(Line_discount_amount, number)                                                             \
  F(Amount, number)                                                                           \
  F(Amount_including_vat, number)                                                             \
  F(Quantity_received, number)                                                                \
  F(Quantity_invoiced, number)                                                                \
  F(Inv_discount_amount, number)                                                              \
  F(Tax_group_code, text)                                                                     \
  F(Vat_prod_posting_group, text)                                                             \
  F(Currency_code, text)                                                                      \
  F(Vat_base_amount, number)                                                                  \
  F(Line_amount, number)                                                                      \
  F(Variant_code, text)                                                                       \
  F(Unit_of_measure_code, text)                                                               \
  F(Document_id, text)                                                                        \
  F(Id, text)                                                                                 \
  F(Variant_id, text)                                                                         \
  F(Tax_code, text)                                                                           \
  F(Tax_amount, number)                                                                       \
  F(Discount_applied_before_tax, boolean)                                                     \
  F(Api_type, text)                                                                           \
  F(Item_id, text)                                                                            \
  F(Account_id, text)                                                                         \
  F(Unit_of_measure_id, text)                                                                 \
  F(Line_tax_amount, number)                                                                  \
  F(Line_amount_including_tax, number)                                                        \
  F(Line_amount_excluding_tax, number)                                                        \
  F(Prices_including_tax, boolean)                                                            \
  F(Inv_discount_amount_excl_vat, number)                                                     \
  F(Tax_id, text)                                                                             \
  F(Location_id, text)

namespace bc2pg {
// Hands BC2PG_TABLE_PURCH_INV_LINE_AGGREGATE by name to BC2PG_DECLARE_TABLE. The .cpp's
// BC2PG_DEFINE_TABLE call receives the same name, so both expand one field list, and an edit above
// reaches declaration and definition alike as long as both calls stay inside namespace bc2pg.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PURCH_INV_LINE_AGGREGATE)
}  // namespace bc2pg
