// The service_mgt_setup table (BC table 5911): its record Service_mgt_setup and its copier, staged in
// q.bc_service_mgt_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SERVICE_MGT_SETUP(TABLE, F, K)                       \
  TABLE(Service_mgt_setup, service_mgt_setup, 5911, "service_mgt_setup") \
  F(Primary_key, Text)                                                   \
  F(Fault_reporting_level, Text)                                         \
  F(Link_service_to_service_item, Boolean)                               \
  F(Salesperson_mandatory, Boolean)                                      \
  F(Warranty_disc_percent_parts, Number)                                 \
  F(Warranty_disc_percent_labor, Number)                                 \
  F(Contract_rsp_time_mandatory, Boolean)                                \
  F(Service_order_starting_fee, Text)                                    \
  F(Register_contract_changes, Boolean)                                  \
  F(Contract_inv_line_text_code, Text)                                   \
  F(Contract_line_inv_text_code, Text)                                   \
  F(Contract_inv_period_text_code, Text)                                 \
  F(Contract_credit_line_text_code, Text)                                \
  F(Send_first_warning_to, Text)                                         \
  F(Send_second_warning_to, Text)                                        \
  F(Send_third_warning_to, Text)                                         \
  F(First_warning_within_hours, Number)                                  \
  F(Second_warning_within_hours, Number)                                 \
  F(Third_warning_within_hours, Number)                                  \
  F(Next_service_calc_method, Text)                                      \
  F(Service_order_type_mandatory, Boolean)                               \
  F(Service_zones_option, Text)                                          \
  F(Service_order_start_mandatory, Boolean)                              \
  F(Service_order_finish_mandatory, Boolean)                             \
  F(Resource_skills_option, Text)                                        \
  F(One_service_item_line_order, Boolean)                                \
  F(Unit_of_measure_mandatory, Boolean)                                  \
  F(Fault_reason_code_mandatory, Boolean)                                \
  F(Contract_serv_ord_max_days, Integer)                                 \
  F(Last_contract_service_date, Date_only)                               \
  F(Work_type_code_mandatory, Boolean)                                   \
  F(Logo_position_on_documents, Text)                                    \
  F(Use_contract_cancel_reason, Boolean)                                 \
  F(Default_response_time_hours, Number)                                 \
  F(Ext_doc_no_mandatory, Boolean)                                       \
  F(Default_warranty_duration, Text)                                     \
  F(Service_invoice_nos, Text)                                           \
  F(Contract_invoice_nos, Text)                                          \
  F(Service_item_nos, Text)                                              \
  F(Service_order_nos, Text)                                             \
  F(Service_contract_nos, Text)                                          \
  F(Contract_template_nos, Text)                                         \
  F(Troubleshooting_nos, Text)                                           \
  F(Prepaid_posting_document_nos, Text)                                  \
  F(Loaner_nos, Text)                                                    \
  F(Serv_job_responsibility_code, Text)                                  \
  F(Contract_value_calc_method, Text)                                    \
  F(Contract_value_percent, Number)                                      \
  F(Service_quote_nos, Text)                                             \
  F(Posted_service_invoice_nos, Text)                                    \
  F(Posted_serv_credit_memo_nos, Text)                                   \
  F(Posted_service_shipment_nos, Text)                                   \
  F(Shipment_on_invoice, Boolean)                                        \
  F(Skip_manual_reservation, Boolean)                                    \
  F(Copy_comments_order_to_invoice, Boolean)                             \
  F(Copy_comments_order_to_shpt, Boolean)                                \
  F(Service_credit_memo_nos, Text)                                       \
  F(Allow_multiple_posting_groups, Boolean)                              \
  F(Check_multiple_posting_groups, Text)                                 \
  F(Archive_quotes, Text)                                                \
  F(Archive_orders, Boolean)                                             \
  F(Del_filed_cont_w_main_cont, Boolean)                                 \
  F(Serv_inv_template_name, Text)                                        \
  F(Serv_contr_inv_templ_name, Text)                                     \
  F(Serv_contr_cr_m_templ_name, Text)                                    \
  F(Serv_cr_memo_templ_name, Text)                                       \
  F(Copy_line_descr_to_g_l_entry, Boolean)                               \
  F(Copy_time_sheet_to_order, Boolean)                                   \
  F(Base_calendar_code, Text)                                            \
  F(Contract_credit_memo_nos, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SERVICE_MGT_SETUP)
}  // namespace bc2pg
