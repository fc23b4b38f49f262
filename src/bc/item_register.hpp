// The item_register table (BC table 46): its record Item_register and its copier, staged in
// q.bc_item_register. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Creation_date is date_only and Creation_time is time_only, the one time_only field in these
// lists, so the date and time of creation travel as two separate fields. All of the From_ and To_
// pairs are integer. Cost_adjustment_run_guid is carried as text.
#define BC2PG_TABLE_ITEM_REGISTER(TABLE, F, K)             \
  TABLE(Item_register, item_register, 46, "item_register") \
  F(No, integer)                                           \
  F(From_entry_no, integer)                                \
  F(To_entry_no, integer)                                  \
  F(Creation_date, date_only)                              \
  F(Source_code, text)                                     \
  F(User_id, text)                                         \
  F(Journal_batch_name, text)                              \
  F(Creation_time, time_only)                              \
  F(From_phys_inventory_entry_no, integer)                 \
  F(To_phys_inventory_entry_no, integer)                   \
  F(From_value_entry_no, integer)                          \
  F(To_value_entry_no, integer)                            \
  F(From_capacity_entry_no, integer)                       \
  F(To_capacity_entry_no, integer)                         \
  F(Cost_adjustment_run_guid, text)

namespace bc2pg {
// Expands the list into declarations in bc2pg; item_register.cpp passes the same list to
// BC2PG_DEFINE_TABLE.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ITEM_REGISTER)
}  // namespace bc2pg
