// The ic_setup table (BC table 443): its record Ic_setup and its copier, staged in
// q.bc_ic_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_IC_SETUP(TABLE, F, K)    \
  TABLE(Ic_setup, ic_setup, 443, "ic_setup") \
  F(Primary_key, Text)                       \
  F(Ic_partner_code, Text)                   \
  F(Ic_inbox_type, Text)                     \
  F(Ic_inbox_details, Text)                  \
  F(Auto_send_transactions, Boolean)         \
  F(Default_ic_gen_jnl_template, Text)       \
  F(Default_ic_gen_jnl_batch, Text)          \
  F(Partner_code_for_acc_syn, Text)          \
  F(Transaction_notifications, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_IC_SETUP)
}  // namespace bc2pg
