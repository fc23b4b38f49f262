// The shipment_method table (BC table 10): its record Shipment_method and its copier, staged in
// q.bc_shipment_method. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SHIPMENT_METHOD(TABLE, F, K)                 \
  TABLE(Shipment_method, shipment_method, 10, "shipment_method") \
  F(Code, text)                                                  \
  F(Description, text)                                           \
  F(Last_modified_date_time, date_time)                          \
  F(Coupled_to_crm, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SHIPMENT_METHOD)
}  // namespace bc2pg
