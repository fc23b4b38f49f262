// The customer_posting_group table (BC table 92): its record Customer_posting_group and its copier, staged in
// q.bc_customer_posting_group. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for table 92, expanded in the order written: Code first, then the account fields, all
// text, then Description and View_all_accounts_on_lookup, the only boolean. There are no K
// entries, so no field carries its own quoted name.
#define BC2PG_TABLE_CUSTOMER_POSTING_GROUP(TABLE, F, K)                               \
  TABLE(Customer_posting_group, customer_posting_group, 92, "customer_posting_group") \
  F(Code, text)                                                                       \
  F(Receivables_account, text)                                                        \
  F(Service_charge_acc, text)                                                         \
  F(Payment_disc_debit_acc, text)                                                     \
  F(Invoice_rounding_account, text)                                                   \
  F(Additional_fee_account, text)                                                     \
  F(Interest_account, text)                                                           \
  F(Debit_curr_appln_rndg_acc, text)                                                  \
  F(Credit_curr_appln_rndg_acc, text)                                                 \
  F(Debit_rounding_account, text)                                                     \
  F(Credit_rounding_account, text)                                                    \
  F(Payment_disc_credit_acc, text)                                                    \
  F(Payment_tolerance_debit_acc, text)                                                \
  F(Payment_tolerance_credit_acc, text)                                               \
  F(Add_fee_per_line_account, text)                                                   \
  F(Description, text)                                                                \
  F(View_all_accounts_on_lookup, boolean)

namespace bc2pg {
// Binds TABLE, F and K in the declaring macro; because the list is passed by name, every expansion
// of BC2PG_TABLE_CUSTOMER_POSTING_GROUP sees the same fields in the same order.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CUSTOMER_POSTING_GROUP)
}  // namespace bc2pg
