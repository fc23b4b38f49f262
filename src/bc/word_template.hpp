// The word_template table (BC table 9988): its record Word_template and its copier, staged in
// q.bc_word_template. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_WORD_TEMPLATE(TABLE, F, K)               \
  TABLE(Word_template, word_template, 9988, "word_template") \
  F(Code, text)                                              \
  F(Name, text)                                              \
  F(Table_id, integer)                                       \
  F(Template, text)                                          \
  F(Table_caption, text)                                     \
  F(Language_code, text)                                     \
  F(Language_name, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WORD_TEMPLATE)
}  // namespace bc2pg
