// The payment_terms table (BC table 3): its record Payment_terms and its copier, staged in
// q.bc_payment_terms. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_PAYMENT_TERMS(TABLE, F, K)            \
  TABLE(Payment_terms, payment_terms, 3, "payment_terms") \
  F(Code, text)                                           \
  F(Due_date_calculation, text)                           \
  F(Discount_date_calculation, text)                      \
  F(Discount_percent, number)                             \
  F(Description, text)                                    \
  F(Calc_pmt_disc_on_cr_memos, boolean)                   \
  F(Last_modified_date_time, date_time)                   \
  F(Coupled_to_crm, boolean)                              \
  F(Sat_payment_term, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PAYMENT_TERMS)
}  // namespace bc2pg
