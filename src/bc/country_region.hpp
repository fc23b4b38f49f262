// The country_region table (BC table 9): its record Country_region and its copier, staged in
// q.bc_country_region. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_COUNTRY_REGION(TABLE, F, K)              \
  TABLE(Country_region, country_region, 9, "country_region") \
  F(Code, Text)                                              \
  F(Name, Text)                                              \
  F(Iso_code, Text)                                          \
  F(Iso_numeric_code, Text)                                  \
  F(Eu_country_region_code, Text)                            \
  F(Intrastat_code, Text)                                    \
  F(Address_format, Text)                                    \
  F(Contact_address_format, Text)                            \
  F(Vat_scheme, Text)                                        \
  F(Last_modified_date_time, Date_time)                      \
  F(County_name, Text)                                       \
  F(Irs_country_code, Text)                                  \
  F(Sat_country_code, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_COUNTRY_REGION)
}  // namespace bc2pg
