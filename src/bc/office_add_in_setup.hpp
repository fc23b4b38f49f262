// The office_add_in_setup table (BC table 1601): its record Office_add_in_setup and its copier, staged in
// q.bc_office_add_in_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_OFFICE_ADD_IN_SETUP(TABLE, F, K)                           \
  TABLE(Office_add_in_setup, office_add_in_setup, 1601, "office_add_in_setup") \
  F(Primary_key, text)                                                         \
  F(Office_host_codeunit_id, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_OFFICE_ADD_IN_SETUP)
}  // namespace bc2pg
