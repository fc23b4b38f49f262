// The item_application_entry table (BC table 339): its record Item_application_entry and its copier, staged
// in q.bc_item_application_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ITEM_APPLICATION_ENTRY(TABLE, F, K)                                \
  TABLE(Item_application_entry, item_application_entry, 339, "item_application_entry") \
  F(Entry_no, Integer)                                                                 \
  F(Item_ledger_entry_no, Integer)                                                     \
  F(Inbound_item_entry_no, Integer)                                                    \
  F(Outbound_item_entry_no, Integer)                                                   \
  F(Quantity, Number)                                                                  \
  F(Item_register_no, Integer)                                                         \
  F(Posting_date, Date_only)                                                           \
  F(Transferred_from_entry_no, Integer)                                                \
  F(Creation_date, Date_time)                                                          \
  F(Created_by_user, Text)                                                             \
  F(Last_modified_date, Date_time)                                                     \
  F(Last_modified_by_user, Text)                                                       \
  F(Item_no, Text)                                                                     \
  F(Location_code, Text)                                                               \
  F(Variant_code, Text)                                                                \
  F(Latest_valuation_date, Date_only)                                                  \
  F(Cost_application, Boolean)                                                         \
  F(Output_completely_invd_date, Date_only)                                            \
  F(Outbound_entry_is_updated, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ITEM_APPLICATION_ENTRY)
}  // namespace bc2pg
