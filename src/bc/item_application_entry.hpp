// The item_application_entry table (BC table 339): its record Item_application_entry and its copier, staged
// in q.bc_item_application_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// The field list is an X-macro: whoever expands it supplies TABLE, F and K, and the entries come
// out in the order written. TABLE comes first, with the type name, the lower-case name, the table
// number and the quoted name. Then comes one F per field, with its name and kind. No entry here
// goes through K, yet the parameter stays so this list has the same three-argument shape as every
// other table list. Each line but the last ends in a backslash; losing one cuts the macro short
// and leaves the later F lines as stray code.
#define BC2PG_TABLE_ITEM_APPLICATION_ENTRY(TABLE, F, K)                                \
  TABLE(Item_application_entry, item_application_entry, 339, "item_application_entry") \
  F(Entry_no, integer)                                                                 \
  F(Item_ledger_entry_no, integer)                                                     \
  F(Inbound_item_entry_no, integer)                                                    \
  F(Outbound_item_entry_no, integer)                                                   \
  F(Quantity, number)                                                                  \
  F(Item_register_no, integer)                                                         \
  F(Posting_date, date_only)                                                           \
  F(Transferred_from_entry_no, integer)                                                \
  F(Creation_date, date_time)                                                          \
  F(Created_by_user, text)                                                             \
  F(Last_modified_date, date_time)                                                     \
  F(Last_modified_by_user, text)                                                       \
  F(Item_no, text)                                                                     \
  F(Location_code, text)                                                               \
  F(Variant_code, text)                                                                \
  F(Latest_valuation_date, date_only)                                                  \
  F(Cost_application, boolean)                                                         \
  F(Output_completely_invd_date, date_only)                                            \
  F(Outbound_entry_is_updated, boolean)

namespace bc2pg {
// Expands the list above inside bc2pg. item_application_entry.cpp hands the same list to
// BC2PG_DEFINE_TABLE, so declarations and definitions come from one set of fields.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ITEM_APPLICATION_ENTRY)
}  // namespace bc2pg
