#include "bc/language.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_LANGUAGE)
}  // namespace bc2pg
