// The aad_application table (BC table 9012): its record Aad_application and its copier, staged in
// q.bc_aad_application. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_AAD_APPLICATION(TABLE, F, K)                   \
  TABLE(Aad_application, aad_application, 9012, "aad_application") \
  F(Client_id, Text)                                               \
  F(State, Text)                                                   \
  F(App_id, Text)                                                  \
  F(App_name, Text)                                                \
  F(Description, Text)                                             \
  F(Contact_information, Text)                                     \
  F(Permission_granted, Boolean)                                   \
  F(User_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AAD_APPLICATION)
}  // namespace bc2pg
