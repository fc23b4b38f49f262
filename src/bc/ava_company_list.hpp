// The ava_company_list table (BC table 70004802): its record Ava_company_list and its copier, staged in
// q.bc_ava_company_list. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_AVA_COMPANY_LIST(TABLE, F, K)                         \
  TABLE(Ava_company_list, ava_company_list, 70004802, "ava_company_list") \
  F(Company_code, text)                                                   \
  F(Company_name, text)                                                   \
  F(Is_selected, boolean)                                                 \
  F(Erpto_ava_tax, boolean)                                               \
  F(Sign_up_company, boolean)                                             \
  F(Company_id, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AVA_COMPANY_LIST)
}  // namespace bc2pg
