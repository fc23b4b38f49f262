// The azure_ad_mgt_setup table (BC table 6303): its record Azure_ad_mgt_setup and its copier, staged in
// q.bc_azure_ad_mgt_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_AZURE_AD_MGT_SETUP(TABLE, F, K)                         \
  TABLE(Azure_ad_mgt_setup, azure_ad_mgt_setup, 6303, "azure_ad_mgt_setup") \
  F(Primary_key, text)                                                      \
  F(Auth_flow_codeunit_id, integer)                                         \
  F(Azure_ad_user_mgt_codeunit_id, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AZURE_AD_MGT_SETUP)
}  // namespace bc2pg
