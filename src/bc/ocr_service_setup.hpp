// The ocr_service_setup table (BC table 1270): its record Ocr_service_setup and its copier, staged in
// q.bc_ocr_service_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Fifteen fields in written order. Enabled alone goes through K, which pairs it with the quoted
// name "enabled_1", the same pairing my_notifications uses for its own Enabled field.
// Master_data_last_sync is the only date_time field, and Master_data_sync_enabled is the only
// boolean besides Enabled.
#define BC2PG_TABLE_OCR_SERVICE_SETUP(TABLE, F, K)                       \
  TABLE(Ocr_service_setup, ocr_service_setup, 1270, "ocr_service_setup") \
  F(Primary_key, text)                                                   \
  F(User_name, text)                                                     \
  F(Password_key, text)                                                  \
  F(Sign_up_url, text)                                                   \
  F(Service_url, text)                                                   \
  F(Sign_in_url, text)                                                   \
  F(Authorization_key, text)                                             \
  F(Customer_name, text)                                                 \
  F(Customer_id, text)                                                   \
  F(Customer_status, text)                                               \
  F(Organization_id, text)                                               \
  F(Default_ocr_doc_template, text)                                      \
  K(Enabled, boolean, "enabled_1")                                       \
  F(Master_data_sync_enabled, boolean)                                   \
  F(Master_data_last_sync, date_time)

namespace bc2pg {
// Declares this table in namespace bc2pg from the list above, matched by the define in
// ocr_service_setup.cpp.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_OCR_SERVICE_SETUP)
}  // namespace bc2pg
