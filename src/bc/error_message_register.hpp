// The error_message_register table (BC table 701): its record Error_message_register and its copier, staged
// in q.bc_error_message_register. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ERROR_MESSAGE_REGISTER(TABLE, F, K)                                \
  TABLE(Error_message_register, error_message_register, 701, "error_message_register") \
  F(Id, text)                                                                          \
  F(Created_on, date_time)                                                             \
  F(User_id, text)                                                                     \
  F(Description, text)                                                                 \
  F(Errors, integer)                                                                   \
  F(Warnings, integer)                                                                 \
  F(Information, integer)                                                              \
  K(Message, text, "message_1")

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ERROR_MESSAGE_REGISTER)
}  // namespace bc2pg
