// The ava_detail_posted table (BC table 70004811): its record Ava_detail_posted and its copier, staged in
// q.bc_ava_detail_posted. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Has the same field names in the same order as ava_detail, including the K entry that passes
// "details_reporting_tax_calculat", which is the 32-character field name cut to 30. A field added
// to one of the two lists is not added to the other. Tax_base through Exempt_amount use number,
// Document_line_no and Tax_type use integer, and the remaining entries are text.
#define BC2PG_TABLE_AVA_DETAIL_POSTED(TABLE, F, K)                            \
  TABLE(Ava_detail_posted, ava_detail_posted, 70004811, "ava_detail_posted")  \
  F(Module, text)                                                             \
  F(Document_type, text)                                                      \
  F(Document_no, text)                                                        \
  F(Document_line_no, integer)                                                \
  F(Juris_code, text)                                                         \
  F(Juris_name, text)                                                         \
  F(Juris_type, text)                                                         \
  F(Tax_type, integer)                                                        \
  F(Tax_name, text)                                                           \
  F(Tax_base, number)                                                         \
  F(Tax_exempt_amount, number)                                                \
  F(Rate, number)                                                             \
  F(Rate_type, number)                                                        \
  F(Tax, number)                                                              \
  F(Ava_taxable_amount, number)                                               \
  F(Exempt_amount, number)                                                    \
  F(Details_tax_type, text)                                                   \
  F(Details_tax_sub_type_id, text)                                            \
  K(Details_reporting_tax_calculated, text, "details_reporting_tax_calculat") \
  F(Details_liability_type, text)

namespace bc2pg {
// Declared inside bc2pg from the list above; ava_detail_posted.cpp expands the same list with
// BC2PG_DEFINE_TABLE, so declaration and definition stay in step without a second field list.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AVA_DETAIL_POSTED)
}  // namespace bc2pg
