// The user_1 table (BC table 2000000120): its record User and its copier, staged in
// q.bc_user_1. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_USER_1(TABLE, F, K)   \
  TABLE(User, user_1, 2000000120, "user") \
  F(User_security_id, text)               \
  F(User_name, text)                      \
  F(Full_name, text)                      \
  F(State, text)                          \
  F(Expiry_date, date_time)               \
  F(Windows_security_id, text)            \
  F(Change_password, boolean)             \
  F(License_type, text)                   \
  F(Authentication_email, text)           \
  F(Contact_email, text)                  \
  F(Exchange_identifier, text)            \
  F(Application_id, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_USER_1)

// The constructor follows the record's name, "user", while the staging table keeps user_1.
inline std::unique_ptr<User_copier> New_user_copier(pg::Pool_ptr db) {
  return New_user_1_copier(std::move(db));
}
}  // namespace bc2pg
