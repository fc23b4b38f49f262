// The vat_reg_no_srv_config table (BC table 248): its record Vat_reg_no_srv_config and its copier, staged in
// q.bc_vat_reg_no_srv_config. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_VAT_REG_NO_SRV_CONFIG(TABLE, F, K)                              \
  TABLE(Vat_reg_no_srv_config, vat_reg_no_srv_config, 248, "vat_reg_no_srv_config") \
  F(Entry_no, integer)                                                              \
  K(Enabled, boolean, "enabled_1")                                                  \
  F(Service_endpoint, text)                                                         \
  F(Default_template_code, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VAT_REG_NO_SRV_CONFIG)
}  // namespace bc2pg
