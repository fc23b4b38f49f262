// The posted_assemble_to_order_link table (BC table 914): its record Posted_assemble_to_order_link and its
// copier, staged in q.bc_posted_assemble_to_order_link. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// This list has twelve F columns and no K entries. Document_line_no and Order_line_no are integer,
// while Assembled_quantity and Assembled_quantity_base are number. All the other columns are text.
// Entries expand in listed order, and only the final Job_task_no line lacks a trailing backslash,
// which a column appended after it must add.
#define BC2PG_TABLE_POSTED_ASSEMBLE_TO_ORDER_LINK(TABLE, F, K)                                              \
  TABLE(Posted_assemble_to_order_link, posted_assemble_to_order_link, 914, "posted_assemble_to_order_link") \
  F(Assembly_document_type, text)                                                                           \
  F(Assembly_document_no, text)                                                                             \
  F(Document_type, text)                                                                                    \
  F(Document_no, text)                                                                                      \
  F(Document_line_no, integer)                                                                              \
  F(Assembled_quantity, number)                                                                             \
  F(Assembled_quantity_base, number)                                                                        \
  F(Assembly_order_no, text)                                                                                \
  F(Order_no, text)                                                                                         \
  F(Order_line_no, integer)                                                                                 \
  F(Job_no, text)                                                                                           \
  F(Job_task_no, text)

namespace bc2pg {
// The list goes in by name, and BC2PG_DECLARE_TABLE calls it with its own three macros.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_POSTED_ASSEMBLE_TO_ORDER_LINK)
}  // namespace bc2pg
