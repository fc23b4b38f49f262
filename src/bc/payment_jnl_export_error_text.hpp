// The payment_jnl_export_error_text table (BC table 1228): its record Payment_jnl_export_error_text and its
// copier, staged in q.bc_payment_jnl_export_error_text. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_PAYMENT_JNL_EXPORT_ERROR_TEXT(TABLE, F, K)                                               \
  TABLE(Payment_jnl_export_error_text, payment_jnl_export_error_text, 1228, "payment_jnl_export_error_text") \
  F(Journal_template_name, Text)                                                                             \
  F(Journal_batch_name, Text)                                                                                \
  F(Journal_line_no, Integer)                                                                                \
  F(Line_no, Integer)                                                                                        \
  F(Error_text, Text)                                                                                        \
  F(Document_no, Text)                                                                                       \
  F(Additional_information, Text)                                                                            \
  F(Support_url, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PAYMENT_JNL_EXPORT_ERROR_TEXT)
}  // namespace bc2pg
