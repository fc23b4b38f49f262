// The customer_price_group table (BC table 6): its record Customer_price_group and its copier, staged in
// q.bc_customer_price_group. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CUSTOMER_PRICE_GROUP(TABLE, F, K)                          \
  TABLE(Customer_price_group, customer_price_group, 6, "customer_price_group") \
  F(Code, Text)                                                                \
  F(Price_includes_vat, Boolean)                                               \
  F(Allow_invoice_disc, Boolean)                                               \
  F(Vat_bus_posting_gr_price, Text)                                            \
  F(Description, Text)                                                         \
  F(Coupled_to_crm, Boolean)                                                   \
  F(Coupled_to_dataverse, Boolean)                                             \
  F(Price_calculation_method, Text)                                            \
  F(Allow_line_disc, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CUSTOMER_PRICE_GROUP)
}  // namespace bc2pg
