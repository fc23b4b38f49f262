// The aad_application table (BC table 9012): its record Aad_application and its copier, staged in
// q.bc_aad_application. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_AAD_APPLICATION(TABLE, F, K)                   \
  TABLE(Aad_application, aad_application, 9012, "aad_application") \
  F(Client_id, text)                                               \
  F(State, text)                                                   \
  F(App_id, text)                                                  \
  F(App_name, text)                                                \
  F(Description, text)                                             \
  F(Contact_information, text)                                     \
  F(Permission_granted, boolean)                                   \
  F(User_id, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AAD_APPLICATION)
}  // namespace bc2pg
