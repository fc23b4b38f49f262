#include "bc/jobs_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_JOBS_SETUP)
}  // namespace bc2pg
