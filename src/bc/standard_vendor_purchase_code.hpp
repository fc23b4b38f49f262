// The standard_vendor_purchase_code table (BC table 175): its record Standard_vendor_purchase_code and its
// copier, staged in q.bc_standard_vendor_purchase_code. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_STANDARD_VENDOR_PURCHASE_CODE(TABLE, F, K)                                              \
  TABLE(Standard_vendor_purchase_code, standard_vendor_purchase_code, 175, "standard_vendor_purchase_code") \
  F(Vendor_no, Text)                                                                                        \
  F(Code, Text)                                                                                             \
  F(Description, Text)                                                                                      \
  F(Currency_code, Text)                                                                                    \
  F(Insert_rec_lines_on_quotes, Text)                                                                       \
  F(Insert_rec_lines_on_orders, Text)                                                                       \
  F(Insert_rec_lines_on_invoices, Text)                                                                     \
  F(Insert_rec_lines_on_cr_memos, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_STANDARD_VENDOR_PURCHASE_CODE)
}  // namespace bc2pg
