// The ic_setup table (BC table 443): its record Ic_setup and its copier, staged in
// q.bc_ic_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_IC_SETUP(TABLE, F, K)    \
  TABLE(Ic_setup, ic_setup, 443, "ic_setup") \
  F(Primary_key, text)                       \
  F(Ic_partner_code, text)                   \
  F(Ic_inbox_type, text)                     \
  F(Ic_inbox_details, text)                  \
  F(Auto_send_transactions, boolean)         \
  F(Default_ic_gen_jnl_template, text)       \
  F(Default_ic_gen_jnl_batch, text)          \
  F(Partner_code_for_acc_syn, text)          \
  F(Transaction_notifications, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_IC_SETUP)
}  // namespace bc2pg
