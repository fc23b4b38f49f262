/*
 * Expands the bssi_mem1099_form_boxes list from its header into definitions inside bc2pg.
 */
#include "bc/bssi_mem1099_form_boxes.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_MEM1099_FORM_BOXES)
}  // namespace bc2pg
