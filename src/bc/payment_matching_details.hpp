// The payment_matching_details table (BC table 1299): its record Payment_matching_details and its copier,
// staged in q.bc_payment_matching_details. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_PAYMENT_MATCHING_DETAILS(TABLE, F, K)                                     \
  TABLE(Payment_matching_details, payment_matching_details, 1299, "payment_matching_details") \
  F(Bank_account_no, text)                                                                    \
  F(Statement_no, text)                                                                       \
  F(Statement_line_no, integer)                                                               \
  F(Statement_type, text)                                                                     \
  F(Line_no, integer)                                                                         \
  K(Message, text, "message_1")

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PAYMENT_MATCHING_DETAILS)
}  // namespace bc2pg
