/*
 * Builds the media_repository table's definitions from its header's field list.
 */
#include "bc/media_repository.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_MEDIA_REPOSITORY)
}  // namespace bc2pg
