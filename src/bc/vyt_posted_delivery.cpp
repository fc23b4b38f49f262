/*
 * Expands BC2PG_DEFINE_TABLE over the vyt_posted_delivery field list its header defines.
 */
#include "bc/vyt_posted_delivery.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_VYT_POSTED_DELIVERY)
}  // namespace bc2pg
