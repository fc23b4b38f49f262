#include "bc/change_log_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CHANGE_LOG_SETUP)
}  // namespace bc2pg
