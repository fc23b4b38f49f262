#include "bc/fa_class.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_FA_CLASS)
}  // namespace bc2pg
