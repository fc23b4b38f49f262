// The credit_transfer_register table (BC table 1205): its record Credit_transfer_register and its copier,
// staged in q.bc_credit_transfer_register. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CREDIT_TRANSFER_REGISTER(TABLE, F, K)                                     \
  TABLE(Credit_transfer_register, credit_transfer_register, 1205, "credit_transfer_register") \
  F(No, Integer)                                                                              \
  F(Identifier, Text)                                                                         \
  F(Created_date_time, Date_time)                                                             \
  F(Created_by_user, Text)                                                                    \
  F(Status, Text)                                                                             \
  F(No_of_transfers, Integer)                                                                 \
  F(From_bank_account_no, Text)                                                               \
  F(From_bank_account_name, Text)                                                             \
  F(Exported_file, Bytes)                                                                     \
  F(Data_exch_entry_no, Integer)                                                              \
  F(Amc_bank_xtl_journal, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CREDIT_TRANSFER_REGISTER)
}  // namespace bc2pg
