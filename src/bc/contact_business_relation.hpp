// The contact_business_relation table (BC table 5054): its record Contact_business_relation and its copier,
// staged in q.bc_contact_business_relation. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONTACT_BUSINESS_RELATION(TABLE, F, K)                                       \
  TABLE(Contact_business_relation, contact_business_relation, 5054, "contact_business_relation") \
  F(Contact_no, text)                                                                            \
  F(Business_relation_code, text)                                                                \
  F(Link_to_table, text)                                                                         \
  F(No, text)                                                                                    \
  F(Business_relation_description, text)                                                         \
  F(Contact_name, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONTACT_BUSINESS_RELATION)
}  // namespace bc2pg
