// The incoming_document table (BC table 130): its record Incoming_document and its copier, staged in
// q.bc_incoming_document. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_INCOMING_DOCUMENT(TABLE, F, K)                      \
  TABLE(Incoming_document, incoming_document, 130, "incoming_document") \
  F(Entry_no, Integer)                                                  \
  F(Description, Text)                                                  \
  F(Created_date_time, Date_time)                                       \
  F(Created_by_user_id, Text)                                           \
  F(Created_by_user_name, Text)                                         \
  F(Released, Boolean)                                                  \
  F(Released_date_time, Date_time)                                      \
  F(Released_by_user_id, Text)                                          \
  F(Released_by_user_name, Text)                                        \
  F(Last_date_time_modified, Date_time)                                 \
  F(Last_modified_by_user_id, Text)                                     \
  F(Last_modified_by_user_name, Text)                                   \
  F(Posted, Boolean)                                                    \
  F(Posted_date_time, Date_time)                                        \
  F(Document_type, Text)                                                \
  F(Document_no, Text)                                                  \
  F(Posting_date, Date_only)                                            \
  F(Status, Text)                                                       \
  F(Vendor_name, Text)                                                  \
  F(Vendor_vat_registration_no, Text)                                   \
  F(Vendor_iban, Text)                                                  \
  F(Document_date, Date_only)                                           \
  F(Vendor_bank_branch_no, Text)                                        \
  F(Vendor_bank_account_no, Text)                                       \
  F(Vendor_no, Text)                                                    \
  F(Data_exchange_type, Text)                                           \
  F(Ocr_data_corrected, Boolean)                                        \
  F(Ocr_status, Text)                                                   \
  F(Ocr_track_id, Text)                                                 \
  F(Ocr_service_doc_template_code, Text)                                \
  F(Ocr_service_doc_template_name, Text)                                \
  F(Ocr_process_finished, Boolean)                                      \
  F(Created_doc_error_msg_type, Text)                                   \
  F(Vendor_id, Text)                                                    \
  F(Currency_code, Text)                                                \
  F(Amount_excl_vat, Number)                                            \
  F(Amount_incl_vat, Number)                                            \
  F(Vat_amount, Number)                                                 \
  F(Due_date, Date_only)                                                \
  F(Vendor_invoice_no, Text)                                            \
  F(Order_no, Text)                                                     \
  F(Vendor_phone_no, Text)                                              \
  F(Related_record_id, Text)                                            \
  F(Url, Text)                                                          \
  F(Job_queue_status, Text)                                             \
  F(Job_queue_entry_id, Text)                                           \
  F(Processed, Boolean)                                                 \
  F(Bssi_entity, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_INCOMING_DOCUMENT)
}  // namespace bc2pg
