// The ava_detail table (BC table 70004810): its record Ava_detail and its copier, staged in
// q.bc_ava_detail. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Twenty entries follow the TABLE line, with the same field names in the same order as
// ava_detail_posted (table 70004811). The one K entry passes "details_reporting_tax_calculat",
// which is the first 30 characters of the 32-character field name
// details_reporting_tax_calculated. The same cut appears in ava_configuration's K entry.
#define BC2PG_TABLE_AVA_DETAIL(TABLE, F, K)                                   \
  TABLE(Ava_detail, ava_detail, 70004810, "ava_detail")                       \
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
// The list expands inside bc2pg here, and ava_detail.cpp passes the same list to
// BC2PG_DEFINE_TABLE in the same namespace, so a field edited above changes both expansions at
// once.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AVA_DETAIL)
}  // namespace bc2pg
