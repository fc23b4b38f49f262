// The payment_method table (BC table 289): its record Payment_method and its copier, staged in
// q.bc_payment_method. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_PAYMENT_METHOD(TABLE, F, K)                \
  TABLE(Payment_method, payment_method, 289, "payment_method") \
  F(Code, Text)                                                \
  F(Description, Text)                                         \
  F(Bal_account_type, Text)                                    \
  F(Bal_account_no, Text)                                      \
  F(Direct_debit, Boolean)                                     \
  F(Direct_debit_pmt_terms_code, Text)                         \
  F(Pmt_export_line_definition, Text)                          \
  F(Last_modified_date_time, Date_time)                        \
  F(Amc_bank_pmt_type, Text)                                   \
  F(Sat_payment_method_code, Text)                             \
  F(Sat_method_of_payment, Text)                               \
  F(Bssi_master_security, Boolean)                             \
  F(Bssi_master_security_filter, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PAYMENT_METHOD)
}  // namespace bc2pg
