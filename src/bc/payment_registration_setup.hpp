// The payment_registration_setup table (BC table 980): its record Payment_registration_setup and its copier,
// staged in q.bc_payment_registration_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_PAYMENT_REGISTRATION_SETUP(TABLE, F, K)                                        \
  TABLE(Payment_registration_setup, payment_registration_setup, 980, "payment_registration_setup") \
  F(User_id, Text)                                                                                 \
  F(Journal_template_name, Text)                                                                   \
  F(Journal_batch_name, Text)                                                                      \
  F(Bal_account_type, Text)                                                                        \
  F(Bal_account_no, Text)                                                                          \
  F(Use_this_account_as_def, Boolean)                                                              \
  F(Auto_fill_date_received, Boolean)                                                              \
  F(Bssi_entity_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PAYMENT_REGISTRATION_SETUP)
}  // namespace bc2pg
