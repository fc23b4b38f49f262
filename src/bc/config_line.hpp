// The config_line table (BC table 8622): its record Config_line and its copier, staged in
// q.bc_config_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list handed to the declare and define macros. It uses only F entries but still names the K
// parameter. The expanding macros pass three arguments, and a function-like macro must receive
// exactly as many as it declares. Starting_date and Ending_date are date_only. Line_no,
// Parent_line_no, Table_id and Page_id are integer, as are the counts No_of_records,
// No_of_records_source_table and No_of_question_groups.
#define BC2PG_TABLE_CONFIG_LINE(TABLE, F, K)           \
  TABLE(Config_line, config_line, 8622, "config_line") \
  F(Line_no, integer)                                  \
  F(Line_type, text)                                   \
  F(Table_id, integer)                                 \
  F(Name, text)                                        \
  F(Company_filter, text)                              \
  F(Company_filter_source_table, text)                 \
  F(No_of_records, integer)                            \
  F(No_of_records_source_table, integer)               \
  F(Licensed_table, boolean)                           \
  F(Promoted_table, boolean)                           \
  F(Dimensions_as_columns, boolean)                    \
  F(Copying_available, boolean)                        \
  F(Page_id, integer)                                  \
  F(Page_caption, text)                                \
  F(Starting_date, date_only)                          \
  F(Ending_date, date_only)                            \
  F(Responsible_id, text)                              \
  F(Status, text)                                      \
  F(Vertical_sorting, integer)                         \
  F(Data_origin, text)                                 \
  F(Reference, text)                                   \
  F(Licensed_page, boolean)                            \
  F(No_of_question_groups, integer)                    \
  F(Parent_line_no, integer)                           \
  F(Package_code, text)                                \
  F(Package_caption, text)                             \
  F(Package_exists, boolean)

namespace bc2pg {
// Passed by name, unexpanded, so BC2PG_DECLARE_TABLE supplies the TABLE, F and K it needs.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_LINE)
}  // namespace bc2pg
