// The payment_method table (BC table 289): its record Payment_method and its copier, staged in
// q.bc_payment_method. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_PAYMENT_METHOD(TABLE, F, K)                \
  TABLE(Payment_method, payment_method, 289, "payment_method") \
  F(Code, text)                                                \
  F(Description, text)                                         \
  F(Bal_account_type, text)                                    \
  F(Bal_account_no, text)                                      \
  F(Direct_debit, boolean)                                     \
  F(Direct_debit_pmt_terms_code, text)                         \
  F(Pmt_export_line_definition, text)                          \
  F(Last_modified_date_time, date_time)                        \
  F(Amc_bank_pmt_type, text)                                   \
  F(Sat_payment_method_code, text)                             \
  F(Sat_method_of_payment, text)                               \
  F(Bssi_master_security, boolean)                             \
  F(Bssi_master_security_filter, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PAYMENT_METHOD)
}  // namespace bc2pg
