// The config_media_buffer table (BC table 8630): its record Config_media_buffer and its copier, staged in
// q.bc_config_media_buffer. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_MEDIA_BUFFER(TABLE, F, K)                           \
  TABLE(Config_media_buffer, config_media_buffer, 8630, "config_media_buffer") \
  F(Package_code, text)                                                        \
  F(Media_set_id, text)                                                        \
  F(Media_id, text)                                                            \
  F(No, integer)                                                               \
  F(Media_blob, bytes)                                                         \
  F(Media_set, text)                                                           \
  F(Media, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_MEDIA_BUFFER)
}  // namespace bc2pg
