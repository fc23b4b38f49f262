// The salesperson_purchaser table (BC table 13): its record Salesperson_purchaser and its copier, staged in
// q.bc_salesperson_purchaser. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SALESPERSON_PURCHASER(TABLE, F, K)                             \
  TABLE(Salesperson_purchaser, salesperson_purchaser, 13, "salesperson_purchaser") \
  F(Code, Text)                                                                    \
  F(Name, Text)                                                                    \
  F(Commission_percent, Number)                                                    \
  K(Image, Text, "image_1")                                                        \
  F(Privacy_blocked, Boolean)                                                      \
  F(Coupled_to_crm, Boolean)                                                       \
  F(Coupled_to_dataverse, Boolean)                                                 \
  F(Global_dimension_1_code, Text)                                                 \
  F(Global_dimension_2_code, Text)                                                 \
  F(E_mail, Text)                                                                  \
  F(Phone_no, Text)                                                                \
  F(Next_task_date, Date_only)                                                     \
  F(No_of_opportunities, Integer)                                                  \
  F(Estimated_value_lcy, Number)                                                   \
  F(Calcd_current_value_lcy, Number)                                               \
  F(Date_filter, Date_only)                                                        \
  F(No_of_interactions, Integer)                                                   \
  F(Cost_lcy, Number)                                                              \
  F(Duration_min, Number)                                                          \
  F(Job_title, Text)                                                               \
  F(Action_taken_filter, Text)                                                     \
  F(Sales_cycle_filter, Text)                                                      \
  F(Sales_cycle_stage_filter, Integer)                                             \
  F(Probability_percent_filter, Number)                                            \
  F(Completed_percent_filter, Number)                                              \
  F(Avg_estimated_value_lcy, Number)                                               \
  F(Avg_calcd_current_value_lcy, Number)                                           \
  F(Contact_filter, Text)                                                          \
  F(Contact_company_filter, Text)                                                  \
  F(Campaign_filter, Text)                                                         \
  F(Estimated_value_filter, Number)                                                \
  F(Calcd_current_value_filter, Number)                                            \
  K(Chances_of_success_percent_filter, Number, "chances_of_success_percent_fil")   \
  F(Task_status_filter, Text)                                                      \
  F(Closed_task_filter, Boolean)                                                   \
  F(Priority_filter, Text)                                                         \
  F(Team_filter, Text)                                                             \
  F(Opportunity_entry_exists, Boolean)                                             \
  F(Task_entry_exists, Boolean)                                                    \
  F(Close_opportunity_filter, Text)                                                \
  F(Search_e_mail, Text)                                                           \
  F(E_mail_2, Text)                                                                \
  F(Blocked, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SALESPERSON_PURCHASER)
}  // namespace bc2pg
