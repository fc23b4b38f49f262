// The config_package_table table (BC table 8613): its record Config_package_table and its copier, staged in
// q.bc_config_package_table. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list of F entries only, led by Package_code and Table_id. Imported_date_and_time,
// Exported_date_and_time and Created_date_and_time are date_time. Seven flags are boolean, from
// Dimensions_as_columns through Cross_column_filter. Eleven fields are integer: the table and page
// ids, the record, error and field counts, Processing_report_id and both ordering fields.
// Package_processing_order and Processing_order are separate integer entries. Comments, the
// captions and the two user-id fields are text.
#define BC2PG_TABLE_CONFIG_PACKAGE_TABLE(TABLE, F, K)                             \
  TABLE(Config_package_table, config_package_table, 8613, "config_package_table") \
  F(Package_code, text)                                                           \
  F(Table_id, integer)                                                            \
  F(Table_name, text)                                                             \
  F(No_of_package_records, integer)                                               \
  F(No_of_package_errors, integer)                                                \
  F(Imported_date_and_time, date_time)                                            \
  F(Exported_date_and_time, date_time)                                            \
  F(Comments, text)                                                               \
  F(Created_date_and_time, date_time)                                             \
  F(Company_filter_source_table, text)                                            \
  F(Table_caption, text)                                                          \
  F(Data_template, text)                                                          \
  F(Package_processing_order, integer)                                            \
  F(Page_id, integer)                                                             \
  F(Processing_order, integer)                                                    \
  F(No_of_fields_included, integer)                                               \
  F(No_of_fields_available, integer)                                              \
  F(No_of_fields_to_validate, integer)                                            \
  F(Package_caption, text)                                                        \
  F(Imported_by_user_id, text)                                                    \
  F(Created_by_user_id, text)                                                     \
  F(Dimensions_as_columns, boolean)                                               \
  F(Filtered, boolean)                                                            \
  F(Skip_table_triggers, boolean)                                                 \
  F(Delete_recs_before_processing, boolean)                                       \
  F(Processing_report_id, integer)                                                \
  F(Parent_table_id, integer)                                                     \
  F(Validated, boolean)                                                           \
  F(Delayed_insert, boolean)                                                      \
  F(Cross_column_filter, boolean)

namespace bc2pg {
// Declared by name inside bc2pg; config_package_table.cpp passes the same name to
// BC2PG_DEFINE_TABLE in the same namespace. Whatever the two macros produce from this list
// therefore matches entry for entry, and a change to the list reaches both at once.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_PACKAGE_TABLE)
}  // namespace bc2pg
