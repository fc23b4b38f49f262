// The insurance_journal_template table (BC table 5633): its record Insurance_journal_template and its copier,
// staged in q.bc_insurance_journal_template. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// TABLE(Insurance_journal_template, insurance_journal_template, 5633,
// "insurance_journal_template") gives the record type, the lower-case name, the BC table number
// and the quoted name. The 14 F lines after it each pass a member name and a kind token to
// whatever F the expanding macro defines. They go in the listed order, from Name to
// Increment_batch_name.
#define BC2PG_TABLE_INSURANCE_JOURNAL_TEMPLATE(TABLE, F, K)                                         \
  TABLE(Insurance_journal_template, insurance_journal_template, 5633, "insurance_journal_template") \
  F(Name, Text)                                                                                     \
  F(Description, Text)                                                                              \
  F(Test_report_id, Integer)                                                                        \
  F(Page_id, Integer)                                                                               \
  F(Posting_report_id, Integer)                                                                     \
  F(Force_posting_report, Boolean)                                                                  \
  F(Source_code, Text)                                                                              \
  F(Reason_code, Text)                                                                              \
  F(Test_report_caption, Text)                                                                      \
  F(Page_caption, Text)                                                                             \
  F(Posting_report_caption, Text)                                                                   \
  F(No_series, Text)                                                                                \
  F(Posting_no_series, Text)                                                                        \
  F(Increment_batch_name, Boolean)

namespace bc2pg {
// Expands the list inside bc2pg with BC2PG_DECLARE_TABLE's own TABLE, F and K. As no line calls K,
// only TABLE and F take part.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_INSURANCE_JOURNAL_TEMPLATE)
}  // namespace bc2pg
