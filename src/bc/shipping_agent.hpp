// The shipping_agent table (BC table 291): its record Shipping_agent and its copier, staged in
// q.bc_shipping_agent. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SHIPPING_AGENT(TABLE, F, K)                \
  TABLE(Shipping_agent, shipping_agent, 291, "shipping_agent") \
  F(Code, Text)                                                \
  F(Name, Text)                                                \
  F(Internet_address, Text)                                    \
  F(Account_no, Text)                                          \
  F(Coupled_to_crm, Boolean)                                   \
  F(Shpfy_tracking_company, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SHIPPING_AGENT)
}  // namespace bc2pg
