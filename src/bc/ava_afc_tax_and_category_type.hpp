// The ava_afc_tax_and_category_type table (BC table 70004954): its record Ava_afc_tax_and_category_type and
// its copier, staged in q.bc_ava_afc_tax_and_category_type. Declared once here; copier/table.hpp builds the
// rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_AVA_AFC_TAX_AND_CATEGORY_TYPE(TABLE, F, K)                  \
  TABLE(Ava_afc_tax_and_category_type, ava_afc_tax_and_category_type, 70004954, \
        "ava_afc_tax_and_category_type")                                        \
  F(Tax_type, integer)                                                          \
  F(Category_type, text)                                                        \
  F(Tax_description, text)                                                      \
  F(Custom, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AVA_AFC_TAX_AND_CATEGORY_TYPE)
}  // namespace bc2pg
