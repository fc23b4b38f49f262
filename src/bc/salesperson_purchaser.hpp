// The salesperson_purchaser table (BC table 13): its record Salesperson_purchaser and its copier, staged in
// q.bc_salesperson_purchaser. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// X-macro for BC table 13: TABLE gives record Salesperson_purchaser, its lowercase name and the
// quoted name, and the entries expand in the order shown. Two fields use K, whose third argument
// is a name spelled differently from the lowercased field. Image maps to "image_1", and
// Chances_of_success_percent_filter maps to "chances_of_success_percent_fil", which drops the
// final "ter". A new field needing such a name must use K, since F takes only field and type. The
// filter fields keep their listed types, for example Date_filter as date_only and
// Sales_cycle_stage_filter as integer.
#define BC2PG_TABLE_SALESPERSON_PURCHASER(TABLE, F, K)                             \
  TABLE(Salesperson_purchaser, salesperson_purchaser, 13, "salesperson_purchaser") \
  F(Code, text)                                                                    \
  F(Name, text)                                                                    \
  F(Commission_percent, number)                                                    \
  K(Image, text, "image_1")                                                        \
  F(Privacy_blocked, boolean)                                                      \
  F(Coupled_to_crm, boolean)                                                       \
  F(Coupled_to_dataverse, boolean)                                                 \
  F(Global_dimension_1_code, text)                                                 \
  F(Global_dimension_2_code, text)                                                 \
  F(E_mail, text)                                                                  \
  F(Phone_no, text)                                                                \
  F(Next_task_date, date_only)                                                     \
  F(No_of_opportunities, integer)                                                  \
  F(Estimated_value_lcy, number)                                                   \
  F(Calcd_current_value_lcy, number)                                               \
  F(Date_filter, date_only)                                                        \
  F(No_of_interactions, integer)                                                   \
  F(Cost_lcy, number)                                                              \
  F(Duration_min, number)                                                          \
  F(Job_title, text)                                                               \
  F(Action_taken_filter, text)                                                     \
  F(Sales_cycle_filter, text)                                                      \
  F(Sales_cycle_stage_filter, integer)                                             \
  F(Probability_percent_filter, number)                                            \
  F(Completed_percent_filter, number)                                              \
  F(Avg_estimated_value_lcy, number)                                               \
  F(Avg_calcd_current_value_lcy, number)                                           \
  F(Contact_filter, text)                                                          \
  F(Contact_company_filter, text)                                                  \
  F(Campaign_filter, text)                                                         \
  F(Estimated_value_filter, number)                                                \
  F(Calcd_current_value_filter, number)                                            \
  K(Chances_of_success_percent_filter, number, "chances_of_success_percent_fil")   \
  F(Task_status_filter, text)                                                      \
  F(Closed_task_filter, boolean)                                                   \
  F(Priority_filter, text)                                                         \
  F(Team_filter, text)                                                             \
  F(Opportunity_entry_exists, boolean)                                             \
  F(Task_entry_exists, boolean)                                                    \
  F(Close_opportunity_filter, text)                                                \
  F(Search_e_mail, text)                                                           \
  F(E_mail_2, text)                                                                \
  F(Blocked, boolean)

namespace bc2pg {
// Passes the list macro's name to BC2PG_DECLARE_TABLE, which invokes it with its own TABLE, F and
// K. salesperson_purchaser.cpp gives the same list to BC2PG_DEFINE_TABLE in the same namespace, so
// both expansions stay in step. Every entry except the last, Blocked, ends in a backslash. A field
// added after Blocked needs one appended to that line.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SALESPERSON_PURCHASER)
}  // namespace bc2pg
