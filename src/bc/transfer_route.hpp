// The transfer_route table (BC table 5742): its record Transfer_route and its copier, staged in
// q.bc_transfer_route. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TRANSFER_ROUTE(TABLE, F, K)                 \
  TABLE(Transfer_route, transfer_route, 5742, "transfer_route") \
  F(Transfer_from_code, text)                                   \
  F(Transfer_to_code, text)                                     \
  F(In_transit_code, text)                                      \
  F(Shipping_agent_code, text)                                  \
  F(Shipping_agent_service_code, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TRANSFER_ROUTE)
}  // namespace bc2pg
