// The bssi_mementity_payment_method table (BC table 70211063): its record Bssi_mementity_payment_method and
// its copier, staged in q.bc_bssi_mementity_payment_method. Declared once here; copier/table.hpp builds the
// rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_MEMENTITY_PAYMENT_METHOD(TABLE, F, K)                  \
  TABLE(Bssi_mementity_payment_method, bssi_mementity_payment_method, 70211063, \
        "bssi_mementity_payment_method")                                        \
  F(Bssi_entity_id, text)                                                       \
  F(Bssi_payment_method_code, text)                                             \
  K(Bssi_payment_method_description, text, "bssi_payment_method_descriptio")    \
  F(Bssi_entity_description, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_MEMENTITY_PAYMENT_METHOD)
}  // namespace bc2pg
