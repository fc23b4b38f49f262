/*
 * Defines the privacy_notice_approval table from the field list its header declares.
 */
#include "bc/privacy_notice_approval.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PRIVACY_NOTICE_APPROVAL)
}  // namespace bc2pg
