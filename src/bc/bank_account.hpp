// The bank_account table (BC table 270): its record Bank_account and its copier, staged in
// q.bc_bank_account. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Two entries go through K instead of F. For Image, the string "image_1" is the lower-cased name
// with a suffix added. For Bssi_mempayment_processing_method, the string is the lower-cased name
// cut to 30 of its 33 characters, the same pair the bank_acc_reconciliation_line list uses. Every
// other entry passes only a name and a type tag to F. Comment is tagged boolean and Date_filter
// date_only, while the two dimension filters are text. Entries are visited top to bottom, and
// appending one needs a backslash added to the Bssi_mempmt_entity_filter_txt line.
#define BC2PG_TABLE_BANK_ACCOUNT(TABLE, F, K)                                  \
  TABLE(Bank_account, bank_account, 270, "bank_account")                       \
  F(No, text)                                                                  \
  F(Name, text)                                                                \
  F(Search_name, text)                                                         \
  F(Name_2, text)                                                              \
  F(Address, text)                                                             \
  F(Address_2, text)                                                           \
  F(City, text)                                                                \
  F(Contact, text)                                                             \
  F(Phone_no, text)                                                            \
  F(Telex_no, text)                                                            \
  F(Bank_account_no, text)                                                     \
  F(Transit_no, text)                                                          \
  F(Territory_code, text)                                                      \
  F(Global_dimension_1_code, text)                                             \
  F(Global_dimension_2_code, text)                                             \
  F(Chain_name, text)                                                          \
  F(Min_balance, number)                                                       \
  F(Bank_acc_posting_group, text)                                              \
  F(Currency_code, text)                                                       \
  F(Language_code, text)                                                       \
  F(Format_region, text)                                                       \
  F(Statistics_group, integer)                                                 \
  F(Our_contact_code, text)                                                    \
  F(Country_region_code, text)                                                 \
  F(Amount, number)                                                            \
  F(Comment, boolean)                                                          \
  F(Blocked, boolean)                                                          \
  F(Last_statement_no, text)                                                   \
  F(Last_payment_statement_no, text)                                           \
  F(Pmt_rec_no_series, text)                                                   \
  F(Last_date_modified, date_only)                                             \
  F(Date_filter, date_only)                                                    \
  F(Global_dimension_1_filter, text)                                           \
  F(Global_dimension_2_filter, text)                                           \
  F(Balance, number)                                                           \
  F(Balance_lcy, number)                                                       \
  F(Net_change, number)                                                        \
  F(Net_change_lcy, number)                                                    \
  F(Total_on_checks, number)                                                   \
  F(Use_as_default_for_currency, boolean)                                      \
  F(Fax_no, text)                                                              \
  F(Telex_answer_back, text)                                                   \
  F(Post_code, text)                                                           \
  F(County, text)                                                              \
  F(Last_check_no, text)                                                       \
  F(Balance_last_statement, number)                                            \
  F(Balance_at_date, number)                                                   \
  F(Balance_at_date_lcy, number)                                               \
  F(Debit_amount, number)                                                      \
  F(Credit_amount, number)                                                     \
  F(Debit_amount_lcy, number)                                                  \
  F(Credit_amount_lcy, number)                                                 \
  F(Bank_branch_no, text)                                                      \
  F(E_mail, text)                                                              \
  F(Home_page, text)                                                           \
  F(No_series, text)                                                           \
  F(Check_report_id, integer)                                                  \
  F(Check_report_name, text)                                                   \
  F(Iban, text)                                                                \
  F(Swift_code, text)                                                          \
  F(Bank_statement_import_format, text)                                        \
  F(Credit_transfer_msg_nos, text)                                             \
  F(Direct_debit_msg_nos, text)                                                \
  F(Sepa_direct_debit_exp_format, text)                                        \
  F(Bank_stmt_service_record_id, text)                                         \
  F(Transaction_import_timespan, integer)                                      \
  F(Automatic_stmt_import_enabled, boolean)                                    \
  F(Intercompany_enable, boolean)                                              \
  K(Image, text, "image_1")                                                    \
  F(Creditor_no, text)                                                         \
  F(Payment_export_format, text)                                               \
  F(Bank_clearing_code, text)                                                  \
  F(Bank_clearing_standard, text)                                              \
  F(Match_tolerance_type, text)                                                \
  F(Match_tolerance_value, number)                                             \
  F(Disable_automatic_pmt_matching, boolean)                                   \
  F(Disable_bank_rec_optimization, boolean)                                    \
  F(Positive_pay_export_code, text)                                            \
  F(Check_transmitted, boolean)                                                \
  F(Mobile_phone_no, text)                                                     \
  F(E_pay_export_file_path, text)                                              \
  F(Last_e_pay_export_file_name, text)                                         \
  F(E_pay_trans_program_path, text)                                            \
  F(E_pay_trans_program_command, text)                                         \
  F(Last_ach_file_id_modifier, text)                                           \
  F(Last_remittance_advice_no, text)                                           \
  F(Export_format, text)                                                       \
  F(Last_e_pay_file_creation_no, integer)                                      \
  F(Client_no, text)                                                           \
  F(Client_name, text)                                                         \
  F(Input_qualifier, text)                                                     \
  F(Bank_communication, text)                                                  \
  F(Check_date_format, text)                                                   \
  F(Check_date_separator, text)                                                \
  F(Eft_export_code, text)                                                     \
  F(Amc_bank_name, text)                                                       \
  F(Amc_bank_file_name, text)                                                  \
  F(Bank_code, text)                                                           \
  F(Bssi_master_security, boolean)                                             \
  F(Bssi_master_security_filter, text)                                         \
  K(Bssi_mempayment_processing_method, text, "bssi_mempayment_processing_met") \
  F(Bssi_mempmt_entity_filter_txt, text)

namespace bc2pg {
// BC2PG_DECLARE_TABLE gets the list macro by name, unexpanded, and supplies its own TABLE, F and K
// when it calls it. bank_account.cpp passes the identical name to BC2PG_DEFINE_TABLE, also in
// bc2pg, so both expansions see the same field list.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BANK_ACCOUNT)
}  // namespace bc2pg
