// The service_mgt_setup table (BC table 5911): its record Service_mgt_setup and its copier, staged in
// q.bc_service_mgt_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Seventy F entries, Primary_key through Contract_credit_memo_nos, each a field name and a type
// tag, emitted in this written order wherever the list is applied. Contract_serv_ord_max_days is
// the only integer field and Last_contract_service_date the only date_only one. The warranty
// percents, the three warning hour fields, Default_response_time_hours and Contract_value_percent
// take number. Tags follow each field rather than a naming pattern: Archive_quotes is text while
// Archive_orders is boolean, so check the tag instead of copying a neighbour's. Each line but the
// last ends in a backslash. Dropping one ends the #define early, and the F lines after it fall out
// of the list.
#define BC2PG_TABLE_SERVICE_MGT_SETUP(TABLE, F, K)                       \
  TABLE(Service_mgt_setup, service_mgt_setup, 5911, "service_mgt_setup") \
  F(Primary_key, text)                                                   \
  F(Fault_reporting_level, text)                                         \
  F(Link_service_to_service_item, boolean)                               \
  F(Salesperson_mandatory, boolean)                                      \
  F(Warranty_disc_percent_parts, number)                                 \
  F(Warranty_disc_percent_labor, number)                                 \
  F(Contract_rsp_time_mandatory, boolean)                                \
  F(Service_order_starting_fee, text)                                    \
  F(Register_contract_changes, boolean)                                  \
  F(Contract_inv_line_text_code, text)                                   \
  F(Contract_line_inv_text_code, text)                                   \
  F(Contract_inv_period_text_code, text)                                 \
  F(Contract_credit_line_text_code, text)                                \
  F(Send_first_warning_to, text)                                         \
  F(Send_second_warning_to, text)                                        \
  F(Send_third_warning_to, text)                                         \
  F(First_warning_within_hours, number)                                  \
  F(Second_warning_within_hours, number)                                 \
  F(Third_warning_within_hours, number)                                  \
  F(Next_service_calc_method, text)                                      \
  F(Service_order_type_mandatory, boolean)                               \
  F(Service_zones_option, text)                                          \
  F(Service_order_start_mandatory, boolean)                              \
  F(Service_order_finish_mandatory, boolean)                             \
  F(Resource_skills_option, text)                                        \
  F(One_service_item_line_order, boolean)                                \
  F(Unit_of_measure_mandatory, boolean)                                  \
  F(Fault_reason_code_mandatory, boolean)                                \
  F(Contract_serv_ord_max_days, integer)                                 \
  F(Last_contract_service_date, date_only)                               \
  F(Work_type_code_mandatory, boolean)                                   \
  F(Logo_position_on_documents, text)                                    \
  F(Use_contract_cancel_reason, boolean)                                 \
  F(Default_response_time_hours, number)                                 \
  F(Ext_doc_no_mandatory, boolean)                                       \
  F(Default_warranty_duration, text)                                     \
  F(Service_invoice_nos, text)                                           \
  F(Contract_invoice_nos, text)                                          \
  F(Service_item_nos, text)                                              \
  F(Service_order_nos, text)                                             \
  F(Service_contract_nos, text)                                          \
  F(Contract_template_nos, text)                                         \
  F(Troubleshooting_nos, text)                                           \
  F(Prepaid_posting_document_nos, text)                                  \
  F(Loaner_nos, text)                                                    \
  F(Serv_job_responsibility_code, text)                                  \
  F(Contract_value_calc_method, text)                                    \
  F(Contract_value_percent, number)                                      \
  F(Service_quote_nos, text)                                             \
  F(Posted_service_invoice_nos, text)                                    \
  F(Posted_serv_credit_memo_nos, text)                                   \
  F(Posted_service_shipment_nos, text)                                   \
  F(Shipment_on_invoice, boolean)                                        \
  F(Skip_manual_reservation, boolean)                                    \
  F(Copy_comments_order_to_invoice, boolean)                             \
  F(Copy_comments_order_to_shpt, boolean)                                \
  F(Service_credit_memo_nos, text)                                       \
  F(Allow_multiple_posting_groups, boolean)                              \
  F(Check_multiple_posting_groups, text)                                 \
  F(Archive_quotes, text)                                                \
  F(Archive_orders, boolean)                                             \
  F(Del_filed_cont_w_main_cont, boolean)                                 \
  F(Serv_inv_template_name, text)                                        \
  F(Serv_contr_inv_templ_name, text)                                     \
  F(Serv_contr_cr_m_templ_name, text)                                    \
  F(Serv_cr_memo_templ_name, text)                                       \
  F(Copy_line_descr_to_g_l_entry, boolean)                               \
  F(Copy_time_sheet_to_order, boolean)                                   \
  F(Base_calendar_code, text)                                            \
  F(Contract_credit_memo_nos, text)

namespace bc2pg {
// Passed as a bare identifier, the list is not expanded here. BC2PG_DECLARE_TABLE receives the
// name and can call it with its own TABLE, F and K. The call sits in namespace bc2pg, as does the
// BC2PG_DEFINE_TABLE call in service_mgt_setup.cpp. Both expand this one list, so an added or
// retagged field reaches the declaring and the defining expansion alike.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SERVICE_MGT_SETUP)
}  // namespace bc2pg
