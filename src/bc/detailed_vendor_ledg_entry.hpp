// The detailed_vendor_ledg_entry table (BC table 380): its record Detailed_vendor_ledg_entry and its copier,
// staged in q.bc_detailed_vendor_ledg_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// This listing mirrors the detailed customer ledger listing: 40 F entries, no K, and the same
// order. Vendor_ledger_entry_no, Vendor_no and Applied_vend_ledger_entry_no take the places of the
// customer-side fields. Entry links such as Entry_no, Vendor_ledger_entry_no,
// Applied_vend_ledger_entry_no and Unapplied_by_entry_no are integer, as are Transaction_no,
// Application_no and Exch_rate_adjmt_reg_no. Dates are date_only, and codes and document numbers
// such as Document_no are text. The two lists are separate macros, so a field added here is not
// picked up by the customer table.
#define BC2PG_TABLE_DETAILED_VENDOR_LEDG_ENTRY(TABLE, F, K)                                        \
  TABLE(Detailed_vendor_ledg_entry, detailed_vendor_ledg_entry, 380, "detailed_vendor_ledg_entry") \
  F(Entry_no, integer)                                                                             \
  F(Vendor_ledger_entry_no, integer)                                                               \
  F(Entry_type, text)                                                                              \
  F(Posting_date, date_only)                                                                       \
  F(Document_type, text)                                                                           \
  F(Document_no, text)                                                                             \
  F(Amount, number)                                                                                \
  F(Amount_lcy, number)                                                                            \
  F(Vendor_no, text)                                                                               \
  F(Currency_code, text)                                                                           \
  F(User_id, text)                                                                                 \
  F(Source_code, text)                                                                             \
  F(Transaction_no, integer)                                                                       \
  F(Journal_batch_name, text)                                                                      \
  F(Reason_code, text)                                                                             \
  F(Debit_amount, number)                                                                          \
  F(Credit_amount, number)                                                                         \
  F(Debit_amount_lcy, number)                                                                      \
  F(Credit_amount_lcy, number)                                                                     \
  F(Initial_entry_due_date, date_only)                                                             \
  F(Initial_entry_global_dim_1, text)                                                              \
  F(Initial_entry_global_dim_2, text)                                                              \
  F(Gen_bus_posting_group, text)                                                                   \
  F(Gen_prod_posting_group, text)                                                                  \
  F(Use_tax, boolean)                                                                              \
  F(Vat_bus_posting_group, text)                                                                   \
  F(Vat_prod_posting_group, text)                                                                  \
  F(Initial_document_type, text)                                                                   \
  F(Applied_vend_ledger_entry_no, integer)                                                         \
  F(Unapplied, boolean)                                                                            \
  F(Unapplied_by_entry_no, integer)                                                                \
  F(Remaining_pmt_disc_possible, number)                                                           \
  F(Max_payment_tolerance, number)                                                                 \
  F(Tax_jurisdiction_code, text)                                                                   \
  F(Application_no, integer)                                                                       \
  F(Ledger_entry_amount, boolean)                                                                  \
  F(Posting_group, text)                                                                           \
  F(Exch_rate_adjmt_reg_no, integer)                                                               \
  F(Bssi_dimension_set_id, integer)                                                                \
  F(Bssi_report_amount, number)

namespace bc2pg {
// The listing is handed over by name, and each F line expands through the declaring macro's F in
// the order written. Moving a line therefore changes the order of whatever each expansion
// generates. The namespace wraps only this invocation, so every name the listing produces for
// Detailed_vendor_ledg_entry lands in bc2pg.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DETAILED_VENDOR_LEDG_ENTRY)
}  // namespace bc2pg
