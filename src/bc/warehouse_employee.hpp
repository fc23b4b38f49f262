// The warehouse_employee table (BC table 7301): its record Warehouse_employee and its copier, staged in
// q.bc_warehouse_employee. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_WAREHOUSE_EMPLOYEE(TABLE, F, K)                         \
  TABLE(Warehouse_employee, warehouse_employee, 7301, "warehouse_employee") \
  F(User_id, text)                                                          \
  F(Location_code, text)                                                    \
  K(Default_1, boolean, "default")                                          \
  F(Adcs_user, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WAREHOUSE_EMPLOYEE)
}  // namespace bc2pg
