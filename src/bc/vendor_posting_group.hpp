// The vendor_posting_group table (BC table 93): its record Vendor_posting_group and its copier, staged in
// q.bc_vendor_posting_group. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_VENDOR_POSTING_GROUP(TABLE, F, K)                           \
  TABLE(Vendor_posting_group, vendor_posting_group, 93, "vendor_posting_group") \
  F(Code, Text)                                                                 \
  F(Payables_account, Text)                                                     \
  F(Service_charge_acc, Text)                                                   \
  F(Payment_disc_debit_acc, Text)                                               \
  F(Invoice_rounding_account, Text)                                             \
  F(Debit_curr_appln_rndg_acc, Text)                                            \
  F(Credit_curr_appln_rndg_acc, Text)                                           \
  F(Debit_rounding_account, Text)                                               \
  F(Credit_rounding_account, Text)                                              \
  F(Payment_disc_credit_acc, Text)                                              \
  F(Payment_tolerance_debit_acc, Text)                                          \
  F(Payment_tolerance_credit_acc, Text)                                         \
  F(Description, Text)                                                          \
  F(View_all_accounts_on_lookup, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VENDOR_POSTING_GROUP)
}  // namespace bc2pg
