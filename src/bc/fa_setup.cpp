#include "bc/fa_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_FA_SETUP)
}  // namespace bc2pg
