// The sales_tax_setup_wizard table (BC table 10807): its record Sales_tax_setup_wizard and its copier, staged
// in q.bc_sales_tax_setup_wizard. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SALES_TAX_SETUP_WIZARD(TABLE, F, K)                                  \
  TABLE(Sales_tax_setup_wizard, sales_tax_setup_wizard, 10807, "sales_tax_setup_wizard") \
  F(Primary_key, Text)                                                                   \
  F(Tax_account_sales, Text)                                                             \
  F(Tax_account_purchases, Text)                                                         \
  F(City, Text)                                                                          \
  F(City_rate, Number)                                                                   \
  F(County, Text)                                                                        \
  F(County_rate, Number)                                                                 \
  F(State, Text)                                                                         \
  F(State_rate, Number)                                                                  \
  F(Tax_area_code, Text)                                                                 \
  F(Country_region, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SALES_TAX_SETUP_WIZARD)
}  // namespace bc2pg
