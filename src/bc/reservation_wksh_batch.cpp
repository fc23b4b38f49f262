/*
 * Expands reservation_wksh_batch's header field list into its table definitions.
 */
#include "bc/reservation_wksh_batch.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_RESERVATION_WKSH_BATCH)
}  // namespace bc2pg
