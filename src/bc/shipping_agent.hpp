// The shipping_agent table (BC table 291): its record Shipping_agent and its copier, staged in
// q.bc_shipping_agent. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SHIPPING_AGENT(TABLE, F, K)                \
  TABLE(Shipping_agent, shipping_agent, 291, "shipping_agent") \
  F(Code, text)                                                \
  F(Name, text)                                                \
  F(Internet_address, text)                                    \
  F(Account_no, text)                                          \
  F(Coupled_to_crm, boolean)                                   \
  F(Shpfy_tracking_company, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SHIPPING_AGENT)
}  // namespace bc2pg
