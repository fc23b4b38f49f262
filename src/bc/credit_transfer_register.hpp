// The credit_transfer_register table (BC table 1205): its record Credit_transfer_register and its copier,
// staged in q.bc_credit_transfer_register. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list read by BC2PG_DECLARE_TABLE below and by BC2PG_DEFINE_TABLE in
// credit_transfer_register.cpp. No is integer here, while No in contact and cost_type is text.
// Created_date_time is date_time, Exported_file is bytes, No_of_transfers and Data_exch_entry_no
// are integer, and the rest are text. No row uses K.
#define BC2PG_TABLE_CREDIT_TRANSFER_REGISTER(TABLE, F, K)                                     \
  TABLE(Credit_transfer_register, credit_transfer_register, 1205, "credit_transfer_register") \
  F(No, integer)                                                                              \
  F(Identifier, text)                                                                         \
  F(Created_date_time, date_time)                                                             \
  F(Created_by_user, text)                                                                    \
  F(Status, text)                                                                             \
  F(No_of_transfers, integer)                                                                 \
  F(From_bank_account_no, text)                                                               \
  F(From_bank_account_name, text)                                                             \
  F(Exported_file, bytes)                                                                     \
  F(Data_exch_entry_no, integer)                                                              \
  F(Amc_bank_xtl_journal, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CREDIT_TRANSFER_REGISTER)
}  // namespace bc2pg
