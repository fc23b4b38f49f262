// The transfer_route table (BC table 5742): its record Transfer_route and its copier, staged in
// q.bc_transfer_route. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TRANSFER_ROUTE(TABLE, F, K)                 \
  TABLE(Transfer_route, transfer_route, 5742, "transfer_route") \
  F(Transfer_from_code, Text)                                   \
  F(Transfer_to_code, Text)                                     \
  F(In_transit_code, Text)                                      \
  F(Shipping_agent_code, Text)                                  \
  F(Shipping_agent_service_code, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TRANSFER_ROUTE)
}  // namespace bc2pg
