/*
 * Applies BC2PG_DEFINE_TABLE to the vyt_generator field list from its header.
 */
#include "bc/vyt_generator.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_VYT_GENERATOR)
}  // namespace bc2pg
