// The business_relation table (BC table 5053): its record Business_relation and its copier, staged in
// q.bc_business_relation. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BUSINESS_RELATION(TABLE, F, K)                       \
  TABLE(Business_relation, business_relation, 5053, "business_relation") \
  F(Code, text)                                                          \
  F(Description, text)                                                   \
  F(No_of_contacts, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BUSINESS_RELATION)
}  // namespace bc2pg
