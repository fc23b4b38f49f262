// The bssi_app_product_family table (BC table 23065652): its record Bssi_app_product_family and its copier,
// staged in q.bc_bssi_app_product_family. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_APP_PRODUCT_FAMILY(TABLE, F, K)                                       \
  TABLE(Bssi_app_product_family, bssi_app_product_family, 23065652, "bssi_app_product_family") \
  F(Bssi_app_id, text)                                                                         \
  F(Bssi_product_family, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_APP_PRODUCT_FAMILY)
}  // namespace bc2pg
