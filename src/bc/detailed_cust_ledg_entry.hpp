// The detailed_cust_ledg_entry table (BC table 379): its record Detailed_cust_ledg_entry and its copier,
// staged in q.bc_detailed_cust_ledg_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// The listing has 40 F entries and no K, so each field goes to the expanders with only its name
// and type token, in the order written. It matches the detailed vendor ledger listing position by
// position. Cust_ledger_entry_no, Customer_no and Applied_cust_ledger_entry_no stand where that
// listing has its vendor fields. Amounts appear as Amount and Amount_lcy, plus debit and credit
// amounts in both currencies. Each list is its own macro, so a field added to one is not added to
// the other.
#define BC2PG_TABLE_DETAILED_CUST_LEDG_ENTRY(TABLE, F, K)                                    \
  TABLE(Detailed_cust_ledg_entry, detailed_cust_ledg_entry, 379, "detailed_cust_ledg_entry") \
  F(Entry_no, Integer)                                                                       \
  F(Cust_ledger_entry_no, Integer)                                                           \
  F(Entry_type, Text)                                                                        \
  F(Posting_date, Date_only)                                                                 \
  F(Document_type, Text)                                                                     \
  F(Document_no, Text)                                                                       \
  F(Amount, Number)                                                                          \
  F(Amount_lcy, Number)                                                                      \
  F(Customer_no, Text)                                                                       \
  F(Currency_code, Text)                                                                     \
  F(User_id, Text)                                                                           \
  F(Source_code, Text)                                                                       \
  F(Transaction_no, Integer)                                                                 \
  F(Journal_batch_name, Text)                                                                \
  F(Reason_code, Text)                                                                       \
  F(Debit_amount, Number)                                                                    \
  F(Credit_amount, Number)                                                                   \
  F(Debit_amount_lcy, Number)                                                                \
  F(Credit_amount_lcy, Number)                                                               \
  F(Initial_entry_due_date, Date_only)                                                       \
  F(Initial_entry_global_dim_1, Text)                                                        \
  F(Initial_entry_global_dim_2, Text)                                                        \
  F(Gen_bus_posting_group, Text)                                                             \
  F(Gen_prod_posting_group, Text)                                                            \
  F(Use_tax, Boolean)                                                                        \
  F(Vat_bus_posting_group, Text)                                                             \
  F(Vat_prod_posting_group, Text)                                                            \
  F(Initial_document_type, Text)                                                             \
  F(Applied_cust_ledger_entry_no, Integer)                                                   \
  F(Unapplied, Boolean)                                                                      \
  F(Unapplied_by_entry_no, Integer)                                                          \
  F(Remaining_pmt_disc_possible, Number)                                                     \
  F(Max_payment_tolerance, Number)                                                           \
  F(Tax_jurisdiction_code, Text)                                                             \
  F(Application_no, Integer)                                                                 \
  F(Ledger_entry_amount, Boolean)                                                            \
  F(Posting_group, Text)                                                                     \
  F(Exch_rate_adjmt_reg_no, Integer)                                                         \
  F(Bssi_dimension_set_id, Integer)                                                          \
  F(Bssi_report_amount, Number)

namespace bc2pg {
// The listing macro is passed by name, with no arguments, and the declaring macro supplies TABLE,
// F and K when it applies it. Bssi_report_amount is the only entry without a trailing backslash,
// so the listing ends there and this line is outside it. Because the invocation sits inside
// namespace bc2pg, everything it declares for Detailed_cust_ledg_entry is placed in that
// namespace.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DETAILED_CUST_LEDG_ENTRY)
}  // namespace bc2pg
