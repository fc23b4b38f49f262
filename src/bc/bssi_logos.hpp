// The bssi_logos table (BC table 23065648): its record Bssi_logos and its copier, staged in
// q.bc_bssi_logos. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_LOGOS(TABLE, F, K)             \
  TABLE(Bssi_logos, bssi_logos, 23065648, "bssi_logos") \
  F(Bssi_primary_key, Text)                             \
  F(Bssi_image1, Text)                                  \
  F(Bssi_image2, Text)                                  \
  F(Bssi_image3, Text)                                  \
  F(Bssi_image4, Text)                                  \
  F(Bssi_image5, Text)                                  \
  F(Bssi_image6, Text)                                  \
  F(Bssi_image7, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_LOGOS)
}  // namespace bc2pg
