/*
 * Expands BC2PG_DEFINE_TABLE over the warehouse_employee list its header provides.
 */
#include "bc/warehouse_employee.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_WAREHOUSE_EMPLOYEE)
}  // namespace bc2pg
