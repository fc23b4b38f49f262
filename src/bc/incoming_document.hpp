// The incoming_document table (BC table 130): its record Incoming_document and its copier, staged in
// q.bc_incoming_document. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// TABLE(Incoming_document, incoming_document, 130, "incoming_document") names the record type, its
// lower-case name, the BC table number and the quoted name. The 49 F lines follow in the order the
// expansions will see them. Timestamps are split by kind: Created_date_time, Released_date_time,
// Posted_date_time and Last_date_time_modified are date_time, while Posting_date, Document_date
// and Due_date are date_only. Created, released and last modified each have both a user id and a
// user name field, all text. Amount_excl_vat, Amount_incl_vat and Vat_amount are number, and
// Entry_no is the only integer.
#define BC2PG_TABLE_INCOMING_DOCUMENT(TABLE, F, K)                      \
  TABLE(Incoming_document, incoming_document, 130, "incoming_document") \
  F(Entry_no, integer)                                                  \
  F(Description, text)                                                  \
  F(Created_date_time, date_time)                                       \
  F(Created_by_user_id, text)                                           \
  F(Created_by_user_name, text)                                         \
  F(Released, boolean)                                                  \
  F(Released_date_time, date_time)                                      \
  F(Released_by_user_id, text)                                          \
  F(Released_by_user_name, text)                                        \
  F(Last_date_time_modified, date_time)                                 \
  F(Last_modified_by_user_id, text)                                     \
  F(Last_modified_by_user_name, text)                                   \
  F(Posted, boolean)                                                    \
  F(Posted_date_time, date_time)                                        \
  F(Document_type, text)                                                \
  F(Document_no, text)                                                  \
  F(Posting_date, date_only)                                            \
  F(Status, text)                                                       \
  F(Vendor_name, text)                                                  \
  F(Vendor_vat_registration_no, text)                                   \
  F(Vendor_iban, text)                                                  \
  F(Document_date, date_only)                                           \
  F(Vendor_bank_branch_no, text)                                        \
  F(Vendor_bank_account_no, text)                                       \
  F(Vendor_no, text)                                                    \
  F(Data_exchange_type, text)                                           \
  F(Ocr_data_corrected, boolean)                                        \
  F(Ocr_status, text)                                                   \
  F(Ocr_track_id, text)                                                 \
  F(Ocr_service_doc_template_code, text)                                \
  F(Ocr_service_doc_template_name, text)                                \
  F(Ocr_process_finished, boolean)                                      \
  F(Created_doc_error_msg_type, text)                                   \
  F(Vendor_id, text)                                                    \
  F(Currency_code, text)                                                \
  F(Amount_excl_vat, number)                                            \
  F(Amount_incl_vat, number)                                            \
  F(Vat_amount, number)                                                 \
  F(Due_date, date_only)                                                \
  F(Vendor_invoice_no, text)                                            \
  F(Order_no, text)                                                     \
  F(Vendor_phone_no, text)                                              \
  F(Related_record_id, text)                                            \
  F(Url, text)                                                          \
  F(Job_queue_status, text)                                             \
  F(Job_queue_entry_id, text)                                           \
  F(Processed, boolean)                                                 \
  F(Bssi_entity, text)

namespace bc2pg {
// BC2PG_DECLARE_TABLE expands this list with its own TABLE and F. The list never calls K, so that
// macro's K plays no part. Status, Ocr_status and Job_queue_status are text, and so are
// Related_record_id, Vendor_id and Job_queue_entry_id, so none of them is typed integer. A field
// appended after Bssi_entity requires a trailing backslash on that line first.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_INCOMING_DOCUMENT)
}  // namespace bc2pg
