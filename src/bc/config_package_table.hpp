// The config_package_table table (BC table 8613): its record Config_package_table and its copier, staged in
// q.bc_config_package_table. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_PACKAGE_TABLE(TABLE, F, K)                             \
  TABLE(Config_package_table, config_package_table, 8613, "config_package_table") \
  F(Package_code, Text)                                                           \
  F(Table_id, Integer)                                                            \
  F(Table_name, Text)                                                             \
  F(No_of_package_records, Integer)                                               \
  F(No_of_package_errors, Integer)                                                \
  F(Imported_date_and_time, Date_time)                                            \
  F(Exported_date_and_time, Date_time)                                            \
  F(Comments, Text)                                                               \
  F(Created_date_and_time, Date_time)                                             \
  F(Company_filter_source_table, Text)                                            \
  F(Table_caption, Text)                                                          \
  F(Data_template, Text)                                                          \
  F(Package_processing_order, Integer)                                            \
  F(Page_id, Integer)                                                             \
  F(Processing_order, Integer)                                                    \
  F(No_of_fields_included, Integer)                                               \
  F(No_of_fields_available, Integer)                                              \
  F(No_of_fields_to_validate, Integer)                                            \
  F(Package_caption, Text)                                                        \
  F(Imported_by_user_id, Text)                                                    \
  F(Created_by_user_id, Text)                                                     \
  F(Dimensions_as_columns, Boolean)                                               \
  F(Filtered, Boolean)                                                            \
  F(Skip_table_triggers, Boolean)                                                 \
  F(Delete_recs_before_processing, Boolean)                                       \
  F(Processing_report_id, Integer)                                                \
  F(Parent_table_id, Integer)                                                     \
  F(Validated, Boolean)                                                           \
  F(Delayed_insert, Boolean)                                                      \
  F(Cross_column_filter, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_PACKAGE_TABLE)
}  // namespace bc2pg
