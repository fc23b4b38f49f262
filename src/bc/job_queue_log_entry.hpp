// The job_queue_log_entry table (BC table 474): its record Job_queue_log_entry and its copier, staged in
// q.bc_job_queue_log_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for table 474, with 19 F entries starting with Entry_no. The job_queue_entry list
// starts with Id and puts Entry_no near its end. Every name this list shares with job_queue_entry,
// such as Id, Xml, Object_id_to_run and User_session_id, carries the same tag in both lists. A tag
// changed in one list therefore stays matched only if it is changed in the other as well.
// Error_call_stack and Xml are the two bytes fields.
#define BC2PG_TABLE_JOB_QUEUE_LOG_ENTRY(TABLE, F, K)                          \
  TABLE(Job_queue_log_entry, job_queue_log_entry, 474, "job_queue_log_entry") \
  F(Entry_no, integer)                                                        \
  F(Id, text)                                                                 \
  F(User_id, text)                                                            \
  F(Start_date_time, date_time)                                               \
  F(End_date_time, date_time)                                                 \
  F(Object_type_to_run, text)                                                 \
  F(Object_id_to_run, integer)                                                \
  F(Object_caption_to_run, text)                                              \
  F(Status, text)                                                             \
  F(Description, text)                                                        \
  F(Error_message, text)                                                      \
  F(Job_queue_category_code, text)                                            \
  F(Error_call_stack, bytes)                                                  \
  F(Parameter_string, text)                                                   \
  F(Error_message_register_id, text)                                          \
  F(Xml, bytes)                                                               \
  F(System_task_id, text)                                                     \
  F(User_session_id, integer)                                                 \
  F(User_service_instance_id, integer)

namespace bc2pg {
// Expands the list with BC2PG_DECLARE_TABLE inside bc2pg, so what it declares for this table lives
// in that namespace.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_JOB_QUEUE_LOG_ENTRY)
}  // namespace bc2pg
