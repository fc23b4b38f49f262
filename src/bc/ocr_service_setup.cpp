/*
 * Builds the ocr_service_setup definitions from the field list in its header.
 */
#include "bc/ocr_service_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_OCR_SERVICE_SETUP)
}  // namespace bc2pg
