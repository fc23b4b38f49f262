// The unit_of_measure table (BC table 204): its record Unit_of_measure and its copier, staged in
// q.bc_unit_of_measure. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_UNIT_OF_MEASURE(TABLE, F, K)                  \
  TABLE(Unit_of_measure, unit_of_measure, 204, "unit_of_measure") \
  F(Code, text)                                                   \
  F(Description, text)                                            \
  F(International_standard_code, text)                            \
  F(Symbol, text)                                                 \
  F(Last_modified_date_time, date_time)                           \
  F(Coupled_to_crm, boolean)                                      \
  F(Coupled_to_dataverse, boolean)                                \
  F(Sat_uof_m_classification, text)                               \
  F(Sat_customs_unit, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_UNIT_OF_MEASURE)
}  // namespace bc2pg
