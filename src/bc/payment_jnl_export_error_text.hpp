// The payment_jnl_export_error_text table (BC table 1228): its record Payment_jnl_export_error_text and its
// copier, staged in q.bc_payment_jnl_export_error_text. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Journal_line_no and Line_no are the two integer columns here, and every other column is text.
// The F entries expand in the order written, so the order of everything built from this list
// follows this one. To add a column, append an F line and give the previous last line a trailing
// backslash.
#define BC2PG_TABLE_PAYMENT_JNL_EXPORT_ERROR_TEXT(TABLE, F, K)                                               \
  TABLE(Payment_jnl_export_error_text, payment_jnl_export_error_text, 1228, "payment_jnl_export_error_text") \
  F(Journal_template_name, text)                                                                             \
  F(Journal_batch_name, text)                                                                                \
  F(Journal_line_no, integer)                                                                                \
  F(Line_no, integer)                                                                                        \
  F(Error_text, text)                                                                                        \
  F(Document_no, text)                                                                                       \
  F(Additional_information, text)                                                                            \
  F(Support_url, text)

namespace bc2pg {
// The same macro name also goes to BC2PG_DEFINE_TABLE in the .cpp, so declaration and definition
// always expand the same columns.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PAYMENT_JNL_EXPORT_ERROR_TEXT)
}  // namespace bc2pg
