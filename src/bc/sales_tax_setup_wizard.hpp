// The sales_tax_setup_wizard table (BC table 10807): its record Sales_tax_setup_wizard and its copier, staged
// in q.bc_sales_tax_setup_wizard. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// X-macro for BC table 11007 is not what TABLE states: it gives record Sales_tax_setup_wizard, its
// lowercase name, table number 10807 and the quoted name. Each following F entry pairs a field
// with a type that is only text or number here, with City_rate, County_rate and State_rate as
// number. There are no K entries, and Country_region, the last entry, has no trailing backslash.
#define BC2PG_TABLE_SALES_TAX_SETUP_WIZARD(TABLE, F, K)                                  \
  TABLE(Sales_tax_setup_wizard, sales_tax_setup_wizard, 10807, "sales_tax_setup_wizard") \
  F(Primary_key, text)                                                                   \
  F(Tax_account_sales, text)                                                             \
  F(Tax_account_purchases, text)                                                         \
  F(City, text)                                                                          \
  F(City_rate, number)                                                                   \
  F(County, text)                                                                        \
  F(County_rate, number)                                                                 \
  F(State, text)                                                                         \
  F(State_rate, number)                                                                  \
  F(Tax_area_code, text)                                                                 \
  F(Country_region, text)

namespace bc2pg {
// Declares the record and copier from the list above, and sales_tax_setup_wizard.cpp defines them
// from the same list.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SALES_TAX_SETUP_WIZARD)
}  // namespace bc2pg
