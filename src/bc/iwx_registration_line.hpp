// The iwx_registration_line table (BC table 23044547): its record Iwx_registration_line and its copier,
// staged in q.bc_iwx_registration_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for table 23044547, read by whichever macros the expander passes as TABLE, F and K.
// Its 12 F lines mix text, date_only and integer tags. License_data is tagged text here, while the
// iwx_reg_registration_line list tags its own License_data as bytes, so each list's tag has to be
// set on its own.
#define BC2PG_TABLE_IWX_REGISTRATION_LINE(TABLE, F, K)                                   \
  TABLE(Iwx_registration_line, iwx_registration_line, 23044547, "iwx_registration_line") \
  F(Client_id, text)                                                                     \
  F(Name, text)                                                                          \
  F(App_id, text)                                                                        \
  F(Status, text)                                                                        \
  F(Expiry_date, date_only)                                                              \
  F(Status_updated, date_only)                                                           \
  F(Allowed_devices, integer)                                                            \
  F(Allowed_users, integer)                                                              \
  F(Company_filter, text)                                                                \
  F(Logo, text)                                                                          \
  F(Connection_threshold, integer)                                                       \
  F(License_data, text)

namespace bc2pg {
// Declares the table in bc2pg from the same list that iwx_registration_line.cpp hands to
// BC2PG_DEFINE_TABLE, so the declaration and the definition cannot drift apart.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_IWX_REGISTRATION_LINE)
}  // namespace bc2pg
