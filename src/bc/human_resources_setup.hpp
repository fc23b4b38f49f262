// The human_resources_setup table (BC table 5218): its record Human_resources_setup and its copier, staged in
// q.bc_human_resources_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_HUMAN_RESOURCES_SETUP(TABLE, F, K)                               \
  TABLE(Human_resources_setup, human_resources_setup, 5218, "human_resources_setup") \
  F(Primary_key, text)                                                               \
  F(Employee_nos, text)                                                              \
  F(Base_unit_of_measure, text)                                                      \
  F(Automatically_create_resource, boolean)                                          \
  F(Allow_multiple_posting_groups, boolean)                                          \
  F(Check_multiple_posting_groups, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_HUMAN_RESOURCES_SETUP)
}  // namespace bc2pg
