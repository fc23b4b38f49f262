// The assisted_company_setup_status table (BC table 1802): its record Assisted_company_setup_status and its
// copier, staged in q.bc_assisted_company_setup_status. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// This X-macro holds the whole table description. The TABLE entry comes first and takes the record
// type, an identifier, the BC table number and a quoted name. After it comes one F(field, type)
// per column, or K(field, type, quoted name) where the entry passes an explicit name. Here Enabled
// is given the quoted name "enabled_1" instead of one matching the field. Every line but the last
// ends in a backslash, so a field appended at the end needs a backslash added to the line before
// it.
#define BC2PG_TABLE_ASSISTED_COMPANY_SETUP_STATUS(TABLE, F, K)                                               \
  TABLE(Assisted_company_setup_status, assisted_company_setup_status, 1802, "assisted_company_setup_status") \
  F(Company_name, text)                                                                                      \
  K(Enabled, boolean, "enabled_1")                                                                           \
  F(Package_imported, boolean)                                                                               \
  F(Import_failed, boolean)                                                                                  \
  F(Company_setup_session_id, integer)                                                                       \
  F(Task_id, text)                                                                                           \
  F(Server_instance_id, integer)                                                                             \
  F(Company_demo_data, text)                                                                                 \
  F(Install_additional_demo_data, boolean)                                                                   \
  F(Bssi_meminclude_sample_data, boolean)

namespace bc2pg {
// Expands the list inside bc2pg. The .cpp passes this same list to BC2PG_DEFINE_TABLE in the same
// namespace, so both expansions see identical fields.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ASSISTED_COMPANY_SETUP_STATUS)
}  // namespace bc2pg
