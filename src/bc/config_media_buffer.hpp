// The config_media_buffer table (BC table 8630): its record Config_media_buffer and its copier, staged in
// q.bc_config_media_buffer. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_MEDIA_BUFFER(TABLE, F, K)                           \
  TABLE(Config_media_buffer, config_media_buffer, 8630, "config_media_buffer") \
  F(Package_code, Text)                                                        \
  F(Media_set_id, Text)                                                        \
  F(Media_id, Text)                                                            \
  F(No, Integer)                                                               \
  F(Media_blob, Bytes)                                                         \
  F(Media_set, Text)                                                           \
  F(Media, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_MEDIA_BUFFER)
}  // namespace bc2pg
