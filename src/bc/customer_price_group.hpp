// The customer_price_group table (BC table 6): its record Customer_price_group and its copier, staged in
// q.bc_customer_price_group. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CUSTOMER_PRICE_GROUP(TABLE, F, K)                          \
  TABLE(Customer_price_group, customer_price_group, 6, "customer_price_group") \
  F(Code, text)                                                                \
  F(Price_includes_vat, boolean)                                               \
  F(Allow_invoice_disc, boolean)                                               \
  F(Vat_bus_posting_gr_price, text)                                            \
  F(Description, text)                                                         \
  F(Coupled_to_crm, boolean)                                                   \
  F(Coupled_to_dataverse, boolean)                                             \
  F(Price_calculation_method, text)                                            \
  F(Allow_line_disc, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CUSTOMER_PRICE_GROUP)
}  // namespace bc2pg
