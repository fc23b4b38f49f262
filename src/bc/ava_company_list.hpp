// The ava_company_list table (BC table 70004802): its record Ava_company_list and its copier, staged in
// q.bc_ava_company_list. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_AVA_COMPANY_LIST(TABLE, F, K)                         \
  TABLE(Ava_company_list, ava_company_list, 70004802, "ava_company_list") \
  F(Company_code, Text)                                                   \
  F(Company_name, Text)                                                   \
  F(Is_selected, Boolean)                                                 \
  F(Erpto_ava_tax, Boolean)                                               \
  F(Sign_up_company, Boolean)                                             \
  F(Company_id, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AVA_COMPANY_LIST)
}  // namespace bc2pg
