/*
 * Defines the privacy_notice table by expanding BC2PG_DEFINE_TABLE over its header's list.
 */
#include "bc/privacy_notice.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PRIVACY_NOTICE)
}  // namespace bc2pg
