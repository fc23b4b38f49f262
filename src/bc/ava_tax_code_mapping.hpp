// The ava_tax_code_mapping table (BC table 70004836): its record Ava_tax_code_mapping and its copier, staged
// in q.bc_ava_tax_code_mapping. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_AVA_TAX_CODE_MAPPING(TABLE, F, K)                                 \
  TABLE(Ava_tax_code_mapping, ava_tax_code_mapping, 70004836, "ava_tax_code_mapping") \
  F(Type, text)                                                                       \
  F(No, text)                                                                         \
  F(Ava_taxability_code, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AVA_TAX_CODE_MAPPING)
}  // namespace bc2pg
