// The bank_account table (BC table 270): its record Bank_account and its copier, staged in
// q.bc_bank_account. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BANK_ACCOUNT(TABLE, F, K)                                  \
  TABLE(Bank_account, bank_account, 270, "bank_account")                       \
  F(No, Text)                                                                  \
  F(Name, Text)                                                                \
  F(Search_name, Text)                                                         \
  F(Name_2, Text)                                                              \
  F(Address, Text)                                                             \
  F(Address_2, Text)                                                           \
  F(City, Text)                                                                \
  F(Contact, Text)                                                             \
  F(Phone_no, Text)                                                            \
  F(Telex_no, Text)                                                            \
  F(Bank_account_no, Text)                                                     \
  F(Transit_no, Text)                                                          \
  F(Territory_code, Text)                                                      \
  F(Global_dimension_1_code, Text)                                             \
  F(Global_dimension_2_code, Text)                                             \
  F(Chain_name, Text)                                                          \
  F(Min_balance, Number)                                                       \
  F(Bank_acc_posting_group, Text)                                              \
  F(Currency_code, Text)                                                       \
  F(Language_code, Text)                                                       \
  F(Format_region, Text)                                                       \
  F(Statistics_group, Integer)                                                 \
  F(Our_contact_code, Text)                                                    \
  F(Country_region_code, Text)                                                 \
  F(Amount, Number)                                                            \
  F(Comment, Boolean)                                                          \
  F(Blocked, Boolean)                                                          \
  F(Last_statement_no, Text)                                                   \
  F(Last_payment_statement_no, Text)                                           \
  F(Pmt_rec_no_series, Text)                                                   \
  F(Last_date_modified, Date_only)                                             \
  F(Date_filter, Date_only)                                                    \
  F(Global_dimension_1_filter, Text)                                           \
  F(Global_dimension_2_filter, Text)                                           \
  F(Balance, Number)                                                           \
  F(Balance_lcy, Number)                                                       \
  F(Net_change, Number)                                                        \
  F(Net_change_lcy, Number)                                                    \
  F(Total_on_checks, Number)                                                   \
  F(Use_as_default_for_currency, Boolean)                                      \
  F(Fax_no, Text)                                                              \
  F(Telex_answer_back, Text)                                                   \
  F(Post_code, Text)                                                           \
  F(County, Text)                                                              \
  F(Last_check_no, Text)                                                       \
  F(Balance_last_statement, Number)                                            \
  F(Balance_at_date, Number)                                                   \
  F(Balance_at_date_lcy, Number)                                               \
  F(Debit_amount, Number)                                                      \
  F(Credit_amount, Number)                                                     \
  F(Debit_amount_lcy, Number)                                                  \
  F(Credit_amount_lcy, Number)                                                 \
  F(Bank_branch_no, Text)                                                      \
  F(E_mail, Text)                                                              \
  F(Home_page, Text)                                                           \
  F(No_series, Text)                                                           \
  F(Check_report_id, Integer)                                                  \
  F(Check_report_name, Text)                                                   \
  F(Iban, Text)                                                                \
  F(Swift_code, Text)                                                          \
  F(Bank_statement_import_format, Text)                                        \
  F(Credit_transfer_msg_nos, Text)                                             \
  F(Direct_debit_msg_nos, Text)                                                \
  F(Sepa_direct_debit_exp_format, Text)                                        \
  F(Bank_stmt_service_record_id, Text)                                         \
  F(Transaction_import_timespan, Integer)                                      \
  F(Automatic_stmt_import_enabled, Boolean)                                    \
  F(Intercompany_enable, Boolean)                                              \
  K(Image, Text, "image_1")                                                    \
  F(Creditor_no, Text)                                                         \
  F(Payment_export_format, Text)                                               \
  F(Bank_clearing_code, Text)                                                  \
  F(Bank_clearing_standard, Text)                                              \
  F(Match_tolerance_type, Text)                                                \
  F(Match_tolerance_value, Number)                                             \
  F(Disable_automatic_pmt_matching, Boolean)                                   \
  F(Disable_bank_rec_optimization, Boolean)                                    \
  F(Positive_pay_export_code, Text)                                            \
  F(Check_transmitted, Boolean)                                                \
  F(Mobile_phone_no, Text)                                                     \
  F(E_pay_export_file_path, Text)                                              \
  F(Last_e_pay_export_file_name, Text)                                         \
  F(E_pay_trans_program_path, Text)                                            \
  F(E_pay_trans_program_command, Text)                                         \
  F(Last_ach_file_id_modifier, Text)                                           \
  F(Last_remittance_advice_no, Text)                                           \
  F(Export_format, Text)                                                       \
  F(Last_e_pay_file_creation_no, Integer)                                      \
  F(Client_no, Text)                                                           \
  F(Client_name, Text)                                                         \
  F(Input_qualifier, Text)                                                     \
  F(Bank_communication, Text)                                                  \
  F(Check_date_format, Text)                                                   \
  F(Check_date_separator, Text)                                                \
  F(Eft_export_code, Text)                                                     \
  F(Amc_bank_name, Text)                                                       \
  F(Amc_bank_file_name, Text)                                                  \
  F(Bank_code, Text)                                                           \
  F(Bssi_master_security, Boolean)                                             \
  F(Bssi_master_security_filter, Text)                                         \
  K(Bssi_mempayment_processing_method, Text, "bssi_mempayment_processing_met") \
  F(Bssi_mempmt_entity_filter_txt, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BANK_ACCOUNT)
}  // namespace bc2pg
