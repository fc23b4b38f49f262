// The vendor_bank_account table (BC table 288): its record Vendor_bank_account and its copier, staged in
// q.bc_vendor_bank_account. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_VENDOR_BANK_ACCOUNT(TABLE, F, K)                          \
  TABLE(Vendor_bank_account, vendor_bank_account, 288, "vendor_bank_account") \
  F(Vendor_no, Text)                                                          \
  F(Code, Text)                                                               \
  F(Name, Text)                                                               \
  F(Name_2, Text)                                                             \
  F(Address, Text)                                                            \
  F(Address_2, Text)                                                          \
  F(City, Text)                                                               \
  F(Post_code, Text)                                                          \
  F(Contact, Text)                                                            \
  F(Phone_no, Text)                                                           \
  F(Telex_no, Text)                                                           \
  F(Bank_branch_no, Text)                                                     \
  F(Bank_account_no, Text)                                                    \
  F(Transit_no, Text)                                                         \
  F(Currency_code, Text)                                                      \
  F(Country_region_code, Text)                                                \
  F(County, Text)                                                             \
  F(Fax_no, Text)                                                             \
  F(Telex_answer_back, Text)                                                  \
  F(Language_code, Text)                                                      \
  F(E_mail, Text)                                                             \
  F(Home_page, Text)                                                          \
  F(Iban, Text)                                                               \
  F(Swift_code, Text)                                                         \
  F(Bank_clearing_code, Text)                                                 \
  F(Bank_clearing_standard, Text)                                             \
  F(Use_for_electronic_payments, Boolean)                                     \
  F(Bank_code, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VENDOR_BANK_ACCOUNT)
}  // namespace bc2pg
