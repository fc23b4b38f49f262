// The price_calculation_setup table (BC table 7006): its record Price_calculation_setup and its copier,
// staged in q.bc_price_calculation_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_PRICE_CALCULATION_SETUP(TABLE, F, K)                                   \
  TABLE(Price_calculation_setup, price_calculation_setup, 7006, "price_calculation_setup") \
  F(Code, text)                                                                            \
  F(Method, text)                                                                          \
  F(Type, text)                                                                            \
  F(Asset_type, text)                                                                      \
  F(Details, integer)                                                                      \
  F(Group_id, text)                                                                        \
  F(Implementation, text)                                                                  \
  K(Enabled, boolean, "enabled_1")                                                         \
  K(Default_1, boolean, "default")

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PRICE_CALCULATION_SETUP)
}  // namespace bc2pg
