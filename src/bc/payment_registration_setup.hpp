// The payment_registration_setup table (BC table 980): its record Payment_registration_setup and its copier,
// staged in q.bc_payment_registration_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_PAYMENT_REGISTRATION_SETUP(TABLE, F, K)                                        \
  TABLE(Payment_registration_setup, payment_registration_setup, 980, "payment_registration_setup") \
  F(User_id, text)                                                                                 \
  F(Journal_template_name, text)                                                                   \
  F(Journal_batch_name, text)                                                                      \
  F(Bal_account_type, text)                                                                        \
  F(Bal_account_no, text)                                                                          \
  F(Use_this_account_as_def, boolean)                                                              \
  F(Auto_fill_date_received, boolean)                                                              \
  F(Bssi_entity_id, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PAYMENT_REGISTRATION_SETUP)
}  // namespace bc2pg
