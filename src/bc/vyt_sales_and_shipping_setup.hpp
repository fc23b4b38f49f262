// The vyt_sales_and_shipping_setup table (BC table 51007): its record Vyt_sales_and_shipping_setup and its
// copier, staged in q.bc_vyt_sales_and_shipping_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_VYT_SALES_AND_SHIPPING_SETUP(TABLE, F, K)                                              \
  TABLE(Vyt_sales_and_shipping_setup, vyt_sales_and_shipping_setup, 51007, "vyt_sales_and_shipping_setup") \
  F(Primary_key, text)                                                                                     \
  K(Last_sales_ship_processed_date_time, date_time, "last_sales_ship_processed_date")

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VYT_SALES_AND_SHIPPING_SETUP)
}  // namespace bc2pg
