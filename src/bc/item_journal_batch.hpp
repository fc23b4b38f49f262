// The item_journal_batch table (BC table 233): its record Item_journal_batch and its copier, staged in
// q.bc_item_journal_batch. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ITEM_JOURNAL_BATCH(TABLE, F, K)                        \
  TABLE(Item_journal_batch, item_journal_batch, 233, "item_journal_batch") \
  F(Journal_template_name, text)                                           \
  F(Name, text)                                                            \
  F(Description, text)                                                     \
  F(Reason_code, text)                                                     \
  F(No_series, text)                                                       \
  F(Posting_no_series, text)                                               \
  F(Template_type, text)                                                   \
  F(Recurring, boolean)                                                    \
  F(Item_tracking_on_lines, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ITEM_JOURNAL_BATCH)
}  // namespace bc2pg
