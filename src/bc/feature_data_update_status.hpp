// The feature_data_update_status table (BC table 2610): its record Feature_data_update_status and its copier,
// staged in q.bc_feature_data_update_status. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for BC table 2610. Start_date_time carries the date_time tag rather than date_only.
// Task_id is text, while Session_id and Server_instance_id are integer. All names lowercase to 30
// characters or fewer, so only F is used and no K column string is needed. Each line except the
// last ends in a backslash; Shpfy_templates_migrate, as the last entry, has none.
#define BC2PG_TABLE_FEATURE_DATA_UPDATE_STATUS(TABLE, F, K)                                         \
  TABLE(Feature_data_update_status, feature_data_update_status, 2610, "feature_data_update_status") \
  F(Feature_key, text)                                                                              \
  F(Company_name, text)                                                                             \
  F(Data_update_required, boolean)                                                                  \
  F(Feature_status, text)                                                                           \
  F(Start_date_time, date_time)                                                                     \
  F(Confirmed, boolean)                                                                             \
  F(Task_id, text)                                                                                  \
  F(Session_id, integer)                                                                            \
  F(Server_instance_id, integer)                                                                    \
  F(Background_task, boolean)                                                                       \
  F(Use_default_price_lists, boolean)                                                               \
  F(Shpfy_templates_migrate, boolean)

namespace bc2pg {
// Hands the list macro by name to the declaring macro, which expands it with its own TABLE, F and
// K inside namespace bc2pg.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FEATURE_DATA_UPDATE_STATUS)
}  // namespace bc2pg
