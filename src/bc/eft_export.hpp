// The eft_export table (BC table 10810): its record Eft_export and its copier, staged in
// q.bc_eft_export. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for BC table 10810, expanded both here and in eft_export.cpp. It uses F entries only,
// so no entry supplies its own column name. date_only tags mark Settle_date, Posting_date and
// Document_date; number marks Amount_lcy; integer marks Line_no and Sequence_no. boolean marks
// Check_exported, Check_printed, Exported_to_payment_file and Transmitted; every other member is
// text.
#define BC2PG_TABLE_EFT_EXPORT(TABLE, F, K)          \
  TABLE(Eft_export, eft_export, 10810, "eft_export") \
  F(Journal_template_name, text)                     \
  F(Journal_batch_name, text)                        \
  F(Line_no, integer)                                \
  F(Sequence_no, integer)                            \
  F(Bank_account_no, text)                           \
  F(Settle_date, date_only)                          \
  F(Posting_date_option, text)                       \
  F(Bank_payment_type, text)                         \
  F(Transaction_code, text)                          \
  F(Document_type, text)                             \
  F(Posting_date, date_only)                         \
  F(Account_type, text)                              \
  F(Account_no, text)                                \
  F(Payment_reference, text)                         \
  F(External_document_no, text)                      \
  F(Applies_to_id, text)                             \
  F(Document_no, text)                               \
  F(Description, text)                               \
  F(Currency_code, text)                             \
  F(Bal_account_no, text)                            \
  F(Bal_account_type, text)                          \
  F(Applies_to_doc_type, text)                       \
  F(Applies_to_doc_no, text)                         \
  F(Check_exported, boolean)                         \
  F(Check_printed, boolean)                          \
  F(Exported_to_payment_file, boolean)               \
  F(Amount_lcy, number)                              \
  F(Foreign_exchange_reference, text)                \
  F(Foreign_exchange_indicator, text)                \
  F(Foreign_exchange_ref_indicator, text)            \
  F(Country_region_code, text)                       \
  F(Source_code, text)                               \
  F(Company_entry_description, text)                 \
  F(Transaction_type_code, text)                     \
  F(Payment_related_information_1, text)             \
  F(Payment_related_information_2, text)             \
  F(Gateway_operator_ofac_scr_inc, text)             \
  F(Secondary_ofac_scr_indicator, text)              \
  F(Origin_dfi_id_qualifier, text)                   \
  F(Receiv_dfi_id_qualifier, text)                   \
  F(Document_date, date_only)                        \
  F(Transmitted, boolean)                            \
  F(Bssi_entity_id, text)

namespace bc2pg {
// Declares Eft_export and its copier in bc2pg from the list above. Any entry added to the list
// appears in both the declaration and the definition without further edits.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_EFT_EXPORT)
}  // namespace bc2pg
