// The ocr_service_setup table (BC table 1270): its record Ocr_service_setup and its copier, staged in
// q.bc_ocr_service_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_OCR_SERVICE_SETUP(TABLE, F, K)                       \
  TABLE(Ocr_service_setup, ocr_service_setup, 1270, "ocr_service_setup") \
  F(Primary_key, Text)                                                   \
  F(User_name, Text)                                                     \
  F(Password_key, Text)                                                  \
  F(Sign_up_url, Text)                                                   \
  F(Service_url, Text)                                                   \
  F(Sign_in_url, Text)                                                   \
  F(Authorization_key, Text)                                             \
  F(Customer_name, Text)                                                 \
  F(Customer_id, Text)                                                   \
  F(Customer_status, Text)                                               \
  F(Organization_id, Text)                                               \
  F(Default_ocr_doc_template, Text)                                      \
  K(Enabled, Boolean, "enabled_1")                                       \
  F(Master_data_sync_enabled, Boolean)                                   \
  F(Master_data_last_sync, Date_time)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_OCR_SERVICE_SETUP)
}  // namespace bc2pg
