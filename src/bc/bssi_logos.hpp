// The bssi_logos table (BC table 23065648): its record Bssi_logos and its copier, staged in
// q.bc_bssi_logos. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_LOGOS(TABLE, F, K)             \
  TABLE(Bssi_logos, bssi_logos, 23065648, "bssi_logos") \
  F(Bssi_primary_key, text)                             \
  F(Bssi_image1, text)                                  \
  F(Bssi_image2, text)                                  \
  F(Bssi_image3, text)                                  \
  F(Bssi_image4, text)                                  \
  F(Bssi_image5, text)                                  \
  F(Bssi_image6, text)                                  \
  F(Bssi_image7, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_LOGOS)
}  // namespace bc2pg
