// The fa_journal_template table (BC table 5619): its record Fa_journal_template and its copier, staged in
// q.bc_fa_journal_template. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for BC table 5619, written as a macro that takes TABLE, F and K as parameters, so
// each consumer supplies its own three macros and sees the entries in the listed order. Every
// field name here is 30 characters or fewer when lowercased, so every entry uses F and none needs
// a K column string. Each line except the last must end in a backslash. A field added after
// Increment_batch_name needs a backslash added to the line above it.
#define BC2PG_TABLE_FA_JOURNAL_TEMPLATE(TABLE, F, K)                           \
  TABLE(Fa_journal_template, fa_journal_template, 5619, "fa_journal_template") \
  F(Name, text)                                                                \
  F(Description, text)                                                         \
  F(Test_report_id, integer)                                                   \
  F(Page_id, integer)                                                          \
  F(Posting_report_id, integer)                                                \
  F(Force_posting_report, boolean)                                             \
  F(Source_code, text)                                                         \
  F(Reason_code, text)                                                         \
  F(Recurring, boolean)                                                        \
  F(Test_report_caption, text)                                                 \
  F(Page_caption, text)                                                        \
  F(Posting_report_caption, text)                                              \
  F(Maint_posting_report_id, integer)                                          \
  F(Maint_posting_report_caption, text)                                        \
  F(No_series, text)                                                           \
  F(Posting_no_series, text)                                                   \
  F(Increment_batch_name, boolean)

namespace bc2pg {
// Passes the list macro by name rather than expanding it, so the declaring macro can call it with
// its own TABLE, F and K. Everything it produces lands in namespace bc2pg.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_JOURNAL_TEMPLATE)
}  // namespace bc2pg
