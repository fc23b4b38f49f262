// The job_queue_entry table (BC table 472): its record Job_queue_entry and its copier, staged in
// q.bc_job_queue_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for table 472, with 48 F entries, each pairing a field with a type tag in the order
// written. The tags mix text, bytes, date_time, time_only, integer and boolean. Starting_time and
// Ending_time are time_only while Reference_starting_time is date_time, and Rerun_delay_sec is
// integer while Job_timeout is text. Id is text and Xml is bytes. The seven Run_on_ flags are
// separate booleans, one per weekday. No name needs K: the longest, Maximum_no_of_attempts_to_run,
// is 29 characters lowercased, under the 30 past which the manufacturing_cue list switches to K.
#define BC2PG_TABLE_JOB_QUEUE_ENTRY(TABLE, F, K)                  \
  TABLE(Job_queue_entry, job_queue_entry, 472, "job_queue_entry") \
  F(Id, text)                                                     \
  F(User_id, text)                                                \
  F(Xml, bytes)                                                   \
  F(Last_ready_state, date_time)                                  \
  F(Expiration_date_time, date_time)                              \
  F(Earliest_start_date_time, date_time)                          \
  F(Object_type_to_run, text)                                     \
  F(Object_id_to_run, integer)                                    \
  F(Object_caption_to_run, text)                                  \
  F(Report_output_type, text)                                     \
  F(Maximum_no_of_attempts_to_run, integer)                       \
  F(No_of_attempts_to_run, integer)                               \
  F(Status, text)                                                 \
  F(Record_id_to_process, text)                                   \
  F(Parameter_string, text)                                       \
  F(Recurring_job, boolean)                                       \
  F(No_of_minutes_between_runs, integer)                          \
  F(Run_on_mondays, boolean)                                      \
  F(Run_on_tuesdays, boolean)                                     \
  F(Run_on_wednesdays, boolean)                                   \
  F(Run_on_thursdays, boolean)                                    \
  F(Run_on_fridays, boolean)                                      \
  F(Run_on_saturdays, boolean)                                    \
  F(Run_on_sundays, boolean)                                      \
  F(Starting_time, time_only)                                     \
  F(Ending_time, time_only)                                       \
  F(Reference_starting_time, date_time)                           \
  F(Next_run_date_formula, text)                                  \
  F(Description, text)                                            \
  F(Run_in_user_session, boolean)                                 \
  F(User_session_id, integer)                                     \
  F(Job_queue_category_code, text)                                \
  F(Error_message, text)                                          \
  F(User_service_instance_id, integer)                            \
  F(User_session_started, date_time)                              \
  F(Notify_on_success, boolean)                                   \
  F(User_language_id, integer)                                    \
  F(Printer_name, text)                                           \
  F(Report_request_page_options, boolean)                         \
  F(Rerun_delay_sec, integer)                                     \
  F(System_task_id, text)                                         \
  F(Scheduled, boolean)                                           \
  F(Manual_recurrence, boolean)                                   \
  F(Inactivity_timeout_period, integer)                           \
  F(Error_message_register_id, text)                              \
  F(Job_timeout, text)                                            \
  F(Entry_no, integer)                                            \
  F(Priority_within_category, text)

namespace bc2pg {
// Expands the list with BC2PG_DECLARE_TABLE inside bc2pg. job_queue_entry.cpp passes the same list
// name to BC2PG_DEFINE_TABLE, so a field added, removed or retagged above reaches both the
// declaration and the definition.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_JOB_QUEUE_ENTRY)
}  // namespace bc2pg
