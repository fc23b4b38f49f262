// The config_line table (BC table 8622): its record Config_line and its copier, staged in
// q.bc_config_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_LINE(TABLE, F, K)           \
  TABLE(Config_line, config_line, 8622, "config_line") \
  F(Line_no, Integer)                                  \
  F(Line_type, Text)                                   \
  F(Table_id, Integer)                                 \
  F(Name, Text)                                        \
  F(Company_filter, Text)                              \
  F(Company_filter_source_table, Text)                 \
  F(No_of_records, Integer)                            \
  F(No_of_records_source_table, Integer)               \
  F(Licensed_table, Boolean)                           \
  F(Promoted_table, Boolean)                           \
  F(Dimensions_as_columns, Boolean)                    \
  F(Copying_available, Boolean)                        \
  F(Page_id, Integer)                                  \
  F(Page_caption, Text)                                \
  F(Starting_date, Date_only)                          \
  F(Ending_date, Date_only)                            \
  F(Responsible_id, Text)                              \
  F(Status, Text)                                      \
  F(Vertical_sorting, Integer)                         \
  F(Data_origin, Text)                                 \
  F(Reference, Text)                                   \
  F(Licensed_page, Boolean)                            \
  F(No_of_question_groups, Integer)                    \
  F(Parent_line_no, Integer)                           \
  F(Package_code, Text)                                \
  F(Package_caption, Text)                             \
  F(Package_exists, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_LINE)
}  // namespace bc2pg
