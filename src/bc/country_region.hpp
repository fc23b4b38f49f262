// The country_region table (BC table 9): its record Country_region and its copier, staged in
// q.bc_country_region. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_COUNTRY_REGION(TABLE, F, K)              \
  TABLE(Country_region, country_region, 9, "country_region") \
  F(Code, text)                                              \
  F(Name, text)                                              \
  F(Iso_code, text)                                          \
  F(Iso_numeric_code, text)                                  \
  F(Eu_country_region_code, text)                            \
  F(Intrastat_code, text)                                    \
  F(Address_format, text)                                    \
  F(Contact_address_format, text)                            \
  F(Vat_scheme, text)                                        \
  F(Last_modified_date_time, date_time)                      \
  F(County_name, text)                                       \
  F(Irs_country_code, text)                                  \
  F(Sat_country_code, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_COUNTRY_REGION)
}  // namespace bc2pg
