// The job_queue_log_entry table (BC table 474): its record Job_queue_log_entry and its copier, staged in
// q.bc_job_queue_log_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_JOB_QUEUE_LOG_ENTRY(TABLE, F, K)                          \
  TABLE(Job_queue_log_entry, job_queue_log_entry, 474, "job_queue_log_entry") \
  F(Entry_no, Integer)                                                        \
  F(Id, Text)                                                                 \
  F(User_id, Text)                                                            \
  F(Start_date_time, Date_time)                                               \
  F(End_date_time, Date_time)                                                 \
  F(Object_type_to_run, Text)                                                 \
  F(Object_id_to_run, Integer)                                                \
  F(Object_caption_to_run, Text)                                              \
  F(Status, Text)                                                             \
  F(Description, Text)                                                        \
  F(Error_message, Text)                                                      \
  F(Job_queue_category_code, Text)                                            \
  F(Error_call_stack, Bytes)                                                  \
  F(Parameter_string, Text)                                                   \
  F(Error_message_register_id, Text)                                          \
  F(Xml, Bytes)                                                               \
  F(System_task_id, Text)                                                     \
  F(User_session_id, Integer)                                                 \
  F(User_service_instance_id, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_JOB_QUEUE_LOG_ENTRY)
}  // namespace bc2pg
