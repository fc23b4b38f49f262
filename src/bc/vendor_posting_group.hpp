// The vendor_posting_group table (BC table 93): its record Vendor_posting_group and its copier, staged in
// q.bc_vendor_posting_group. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// An X-macro list: this #define does nothing until BC2PG_DECLARE_TABLE or BC2PG_DEFINE_TABLE
// passes in its own TABLE, F and K macros and invokes it. TABLE supplies the record type, the
// snake-case name, the BC table number and a quoted name. Each F pairs one field with a type
// token. All 14 entries here use F: thirteen are typed text and View_all_accounts_on_lookup is
// boolean.
#define BC2PG_TABLE_VENDOR_POSTING_GROUP(TABLE, F, K)                           \
  TABLE(Vendor_posting_group, vendor_posting_group, 93, "vendor_posting_group") \
  F(Code, text)                                                                 \
  F(Payables_account, text)                                                     \
  F(Service_charge_acc, text)                                                   \
  F(Payment_disc_debit_acc, text)                                               \
  F(Invoice_rounding_account, text)                                             \
  F(Debit_curr_appln_rndg_acc, text)                                            \
  F(Credit_curr_appln_rndg_acc, text)                                           \
  F(Debit_rounding_account, text)                                               \
  F(Credit_rounding_account, text)                                              \
  F(Payment_disc_credit_acc, text)                                              \
  F(Payment_tolerance_debit_acc, text)                                          \
  F(Payment_tolerance_credit_acc, text)                                         \
  F(Description, text)                                                          \
  F(View_all_accounts_on_lookup, boolean)

namespace bc2pg {
// The list macro is passed by name rather than called, which lets the declaring macro apply its
// own callbacks to it. The #define above must come before this line.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VENDOR_POSTING_GROUP)
}  // namespace bc2pg
