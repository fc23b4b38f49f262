// The standard_vendor_purchase_code table (BC table 175): its record Standard_vendor_purchase_code and its
// copier, staged in q.bc_standard_vendor_purchase_code. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// These rows are for BC table 175, given as the record and identifier names, the table number and
// the quoted name, then one F row per field in order. Vendor_no comes before Code. The four
// Insert_rec_lines flags are tagged text rather than boolean. Only Insert_rec_lines_on_cr_memos
// lacks a trailing backslash, so any new field placed after it needs one added there.
#define BC2PG_TABLE_STANDARD_VENDOR_PURCHASE_CODE(TABLE, F, K)                                              \
  TABLE(Standard_vendor_purchase_code, standard_vendor_purchase_code, 175, "standard_vendor_purchase_code") \
  F(Vendor_no, text)                                                                                        \
  F(Code, text)                                                                                             \
  F(Description, text)                                                                                      \
  F(Currency_code, text)                                                                                    \
  F(Insert_rec_lines_on_quotes, text)                                                                       \
  F(Insert_rec_lines_on_orders, text)                                                                       \
  F(Insert_rec_lines_on_invoices, text)                                                                     \
  F(Insert_rec_lines_on_cr_memos, text)

namespace bc2pg {
// Expands this list into declarations inside namespace bc2pg.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_STANDARD_VENDOR_PURCHASE_CODE)
}  // namespace bc2pg
