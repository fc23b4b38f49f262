// The eft_export table (BC table 10810): its record Eft_export and its copier, staged in
// q.bc_eft_export. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_EFT_EXPORT(TABLE, F, K)          \
  TABLE(Eft_export, eft_export, 10810, "eft_export") \
  F(Journal_template_name, Text)                     \
  F(Journal_batch_name, Text)                        \
  F(Line_no, Integer)                                \
  F(Sequence_no, Integer)                            \
  F(Bank_account_no, Text)                           \
  F(Settle_date, Date_only)                          \
  F(Posting_date_option, Text)                       \
  F(Bank_payment_type, Text)                         \
  F(Transaction_code, Text)                          \
  F(Document_type, Text)                             \
  F(Posting_date, Date_only)                         \
  F(Account_type, Text)                              \
  F(Account_no, Text)                                \
  F(Payment_reference, Text)                         \
  F(External_document_no, Text)                      \
  F(Applies_to_id, Text)                             \
  F(Document_no, Text)                               \
  F(Description, Text)                               \
  F(Currency_code, Text)                             \
  F(Bal_account_no, Text)                            \
  F(Bal_account_type, Text)                          \
  F(Applies_to_doc_type, Text)                       \
  F(Applies_to_doc_no, Text)                         \
  F(Check_exported, Boolean)                         \
  F(Check_printed, Boolean)                          \
  F(Exported_to_payment_file, Boolean)               \
  F(Amount_lcy, Number)                              \
  F(Foreign_exchange_reference, Text)                \
  F(Foreign_exchange_indicator, Text)                \
  F(Foreign_exchange_ref_indicator, Text)            \
  F(Country_region_code, Text)                       \
  F(Source_code, Text)                               \
  F(Company_entry_description, Text)                 \
  F(Transaction_type_code, Text)                     \
  F(Payment_related_information_1, Text)             \
  F(Payment_related_information_2, Text)             \
  F(Gateway_operator_ofac_scr_inc, Text)             \
  F(Secondary_ofac_scr_indicator, Text)              \
  F(Origin_dfi_id_qualifier, Text)                   \
  F(Receiv_dfi_id_qualifier, Text)                   \
  F(Document_date, Date_only)                        \
  F(Transmitted, Boolean)                            \
  F(Bssi_entity_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_EFT_EXPORT)
}  // namespace bc2pg
