// The ava_detail_posted table (BC table 70004811): its record Ava_detail_posted and its copier, staged in
// q.bc_ava_detail_posted. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_AVA_DETAIL_POSTED(TABLE, F, K)                            \
  TABLE(Ava_detail_posted, ava_detail_posted, 70004811, "ava_detail_posted")  \
  F(Module, Text)                                                             \
  F(Document_type, Text)                                                      \
  F(Document_no, Text)                                                        \
  F(Document_line_no, Integer)                                                \
  F(Juris_code, Text)                                                         \
  F(Juris_name, Text)                                                         \
  F(Juris_type, Text)                                                         \
  F(Tax_type, Integer)                                                        \
  F(Tax_name, Text)                                                           \
  F(Tax_base, Number)                                                         \
  F(Tax_exempt_amount, Number)                                                \
  F(Rate, Number)                                                             \
  F(Rate_type, Number)                                                        \
  F(Tax, Number)                                                              \
  F(Ava_taxable_amount, Number)                                               \
  F(Exempt_amount, Number)                                                    \
  F(Details_tax_type, Text)                                                   \
  F(Details_tax_sub_type_id, Text)                                            \
  K(Details_reporting_tax_calculated, Text, "details_reporting_tax_calculat") \
  F(Details_liability_type, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AVA_DETAIL_POSTED)
}  // namespace bc2pg
