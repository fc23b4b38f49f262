// The shipping_agent_services table (BC table 5790): its record Shipping_agent_services and its copier,
// staged in q.bc_shipping_agent_services. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SHIPPING_AGENT_SERVICES(TABLE, F, K)                                   \
  TABLE(Shipping_agent_services, shipping_agent_services, 5790, "shipping_agent_services") \
  F(Shipping_agent_code, text)                                                             \
  F(Code, text)                                                                            \
  F(Description, text)                                                                     \
  F(Shipping_time, text)                                                                   \
  F(Base_calendar_code, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SHIPPING_AGENT_SERVICES)
}  // namespace bc2pg
