// The iwx_reg_registration_header table (BC table 23067865): its record Iwx_reg_registration_header and its
// copier, staged in q.bc_iwx_reg_registration_header. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_IWX_REG_REGISTRATION_HEADER(TABLE, F, K)                                               \
  TABLE(Iwx_reg_registration_header, iwx_reg_registration_header, 23067865, "iwx_reg_registration_header") \
  F(Code, text)                                                                                            \
  F(License_id, text)                                                                                      \
  F(Contact_name, text)                                                                                    \
  F(Contact_e_mail, text)                                                                                  \
  F(Contact_phone, text)                                                                                   \
  F(Account_id, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_IWX_REG_REGISTRATION_HEADER)
}  // namespace bc2pg
