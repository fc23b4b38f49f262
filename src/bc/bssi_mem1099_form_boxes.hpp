// The bssi_mem1099_form_boxes table (BC table 70210886): its record Bssi_mem1099_form_boxes and its copier,
// staged in q.bc_bssi_mem1099_form_boxes. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_MEM1099_FORM_BOXES(TABLE, F, K)                                       \
  TABLE(Bssi_mem1099_form_boxes, bssi_mem1099_form_boxes, 70210886, "bssi_mem1099_form_boxes") \
  F(Bssientity, text)                                                                          \
  F(Bssicode, text)                                                                            \
  F(Bssidescription, text)                                                                     \
  F(Bssiminimum_reportable, number)                                                            \
  F(Bssilast_modified_date_time, date_time)                                                    \
  F(Bssiid, text)                                                                              \
  F(Bssi_adjustment_exists, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_MEM1099_FORM_BOXES)
}  // namespace bc2pg
