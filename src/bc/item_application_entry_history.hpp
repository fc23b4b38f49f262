// The item_application_entry_history table (BC table 343): its record Item_application_entry_history and its
// copier, staged in q.bc_item_application_entry_history. Declared once here; copier/table.hpp builds the
// rest.
#pragma once

#include "copier/table.hpp"

// The TABLE entry spans two lines through a backslash inside its argument list, which the
// preprocessor joins before reading the arguments. This list is separate from
// item_application_entry's. It adds Primary_entry_no, Deleted_date and Deleted_by_user, and it
// lacks Item_register_no, Item_no, Location_code, Variant_code, Latest_valuation_date and
// Outbound_entry_is_updated, so a field added to one table does not reach the other.
#define BC2PG_TABLE_ITEM_APPLICATION_ENTRY_HISTORY(TABLE, F, K)              \
  TABLE(Item_application_entry_history, item_application_entry_history, 343, \
        "item_application_entry_history")                                    \
  F(Entry_no, integer)                                                       \
  F(Item_ledger_entry_no, integer)                                           \
  F(Inbound_item_entry_no, integer)                                          \
  F(Outbound_item_entry_no, integer)                                         \
  F(Primary_entry_no, integer)                                               \
  F(Quantity, number)                                                        \
  F(Posting_date, date_only)                                                 \
  F(Transferred_from_entry_no, integer)                                      \
  F(Creation_date, date_time)                                                \
  F(Created_by_user, text)                                                   \
  F(Last_modified_date, date_time)                                           \
  F(Last_modified_by_user, text)                                             \
  F(Deleted_date, date_time)                                                 \
  F(Deleted_by_user, text)                                                   \
  F(Cost_application, boolean)                                               \
  F(Output_completely_invd_date, date_only)

namespace bc2pg {
// Expands the list into declarations in bc2pg; item_application_entry_history.cpp expands the same
// list through BC2PG_DEFINE_TABLE.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ITEM_APPLICATION_ENTRY_HISTORY)
}  // namespace bc2pg
