// The reservation_wksh_batch table (BC table 345): its record Reservation_wksh_batch and its copier, staged
// in q.bc_reservation_wksh_batch. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_RESERVATION_WKSH_BATCH(TABLE, F, K)                                \
  TABLE(Reservation_wksh_batch, reservation_wksh_batch, 345, "reservation_wksh_batch") \
  F(Name, text)                                                                        \
  F(Description, text)                                                                 \
  F(Demand_type, text)                                                                 \
  F(Start_date_formula, text)                                                          \
  F(End_date_formula, text)                                                            \
  F(Item_filter, bytes)                                                                \
  F(Variant_filter, bytes)                                                             \
  F(Location_filter, bytes)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_RESERVATION_WKSH_BATCH)
}  // namespace bc2pg
