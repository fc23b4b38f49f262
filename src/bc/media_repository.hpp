// The media_repository table (BC table 9400): its record Media_repository and its copier, staged in
// q.bc_media_repository. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_MEDIA_REPOSITORY(TABLE, F, K)                     \
  TABLE(Media_repository, media_repository, 9400, "media_repository") \
  F(File_name, text)                                                  \
  F(Display_target, text)                                             \
  K(Image, text, "image_1")                                           \
  F(Media_resources_ref, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_MEDIA_REPOSITORY)
}  // namespace bc2pg
