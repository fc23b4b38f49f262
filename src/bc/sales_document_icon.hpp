// The sales_document_icon table (BC table 2100): its record Sales_document_icon and its copier, staged in
// q.bc_sales_document_icon. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SALES_DOCUMENT_ICON(TABLE, F, K)                           \
  TABLE(Sales_document_icon, sales_document_icon, 2100, "sales_document_icon") \
  F(Type, text)                                                                \
  F(Picture, text)                                                             \
  F(Media_resources_ref, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SALES_DOCUMENT_ICON)
}  // namespace bc2pg
