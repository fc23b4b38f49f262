// The job_queue_entry table (BC table 472): its record Job_queue_entry and its copier, staged in
// q.bc_job_queue_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_JOB_QUEUE_ENTRY(TABLE, F, K)                  \
  TABLE(Job_queue_entry, job_queue_entry, 472, "job_queue_entry") \
  F(Id, Text)                                                     \
  F(User_id, Text)                                                \
  F(Xml, Bytes)                                                   \
  F(Last_ready_state, Date_time)                                  \
  F(Expiration_date_time, Date_time)                              \
  F(Earliest_start_date_time, Date_time)                          \
  F(Object_type_to_run, Text)                                     \
  F(Object_id_to_run, Integer)                                    \
  F(Object_caption_to_run, Text)                                  \
  F(Report_output_type, Text)                                     \
  F(Maximum_no_of_attempts_to_run, Integer)                       \
  F(No_of_attempts_to_run, Integer)                               \
  F(Status, Text)                                                 \
  F(Record_id_to_process, Text)                                   \
  F(Parameter_string, Text)                                       \
  F(Recurring_job, Boolean)                                       \
  F(No_of_minutes_between_runs, Integer)                          \
  F(Run_on_mondays, Boolean)                                      \
  F(Run_on_tuesdays, Boolean)                                     \
  F(Run_on_wednesdays, Boolean)                                   \
  F(Run_on_thursdays, Boolean)                                    \
  F(Run_on_fridays, Boolean)                                      \
  F(Run_on_saturdays, Boolean)                                    \
  F(Run_on_sundays, Boolean)                                      \
  F(Starting_time, Time_only)                                     \
  F(Ending_time, Time_only)                                       \
  F(Reference_starting_time, Date_time)                           \
  F(Next_run_date_formula, Text)                                  \
  F(Description, Text)                                            \
  F(Run_in_user_session, Boolean)                                 \
  F(User_session_id, Integer)                                     \
  F(Job_queue_category_code, Text)                                \
  F(Error_message, Text)                                          \
  F(User_service_instance_id, Integer)                            \
  F(User_session_started, Date_time)                              \
  F(Notify_on_success, Boolean)                                   \
  F(User_language_id, Integer)                                    \
  F(Printer_name, Text)                                           \
  F(Report_request_page_options, Boolean)                         \
  F(Rerun_delay_sec, Integer)                                     \
  F(System_task_id, Text)                                         \
  F(Scheduled, Boolean)                                           \
  F(Manual_recurrence, Boolean)                                   \
  F(Inactivity_timeout_period, Integer)                           \
  F(Error_message_register_id, Text)                              \
  F(Job_timeout, Text)                                            \
  F(Entry_no, Integer)                                            \
  F(Priority_within_category, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_JOB_QUEUE_ENTRY)
}  // namespace bc2pg
