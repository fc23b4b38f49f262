// The word_template table (BC table 9988): its record Word_template and its copier, staged in
// q.bc_word_template. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_WORD_TEMPLATE(TABLE, F, K)               \
  TABLE(Word_template, word_template, 9988, "word_template") \
  F(Code, Text)                                              \
  F(Name, Text)                                              \
  F(Table_id, Integer)                                       \
  F(Template, Text)                                          \
  F(Table_caption, Text)                                     \
  F(Language_code, Text)                                     \
  F(Language_name, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WORD_TEMPLATE)
}  // namespace bc2pg
