// The service_status_priority_setup table (BC table 5928): its record Service_status_priority_setup and its
// copier, staged in q.bc_service_status_priority_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SERVICE_STATUS_PRIORITY_SETUP(TABLE, F, K)                                               \
  TABLE(Service_status_priority_setup, service_status_priority_setup, 5928, "service_status_priority_setup") \
  F(Service_order_status, text)                                                                              \
  F(Priority, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SERVICE_STATUS_PRIORITY_SETUP)
}  // namespace bc2pg
