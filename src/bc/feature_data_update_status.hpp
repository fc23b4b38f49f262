// The feature_data_update_status table (BC table 2610): its record Feature_data_update_status and its copier,
// staged in q.bc_feature_data_update_status. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FEATURE_DATA_UPDATE_STATUS(TABLE, F, K)                                         \
  TABLE(Feature_data_update_status, feature_data_update_status, 2610, "feature_data_update_status") \
  F(Feature_key, Text)                                                                              \
  F(Company_name, Text)                                                                             \
  F(Data_update_required, Boolean)                                                                  \
  F(Feature_status, Text)                                                                           \
  F(Start_date_time, Date_time)                                                                     \
  F(Confirmed, Boolean)                                                                             \
  F(Task_id, Text)                                                                                  \
  F(Session_id, Integer)                                                                            \
  F(Server_instance_id, Integer)                                                                    \
  F(Background_task, Boolean)                                                                       \
  F(Use_default_price_lists, Boolean)                                                               \
  F(Shpfy_templates_migrate, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FEATURE_DATA_UPDATE_STATUS)
}  // namespace bc2pg
