// The vendor_bank_account table (BC table 288): its record Vendor_bank_account and its copier, staged in
// q.bc_vendor_bank_account. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Column list for BC table 288 that BC2PG_DECLARE_TABLE expands with its TABLE and F macros; K is
// unused. Every field is tagged text except Use_for_electronic_payments, which is boolean. So
// Bank_account_no, Iban, Post_code and Phone_no are carried as text, not integer. Fields reach F
// in listed order. Appending after Bank_code needs a backslash added to that line.
#define BC2PG_TABLE_VENDOR_BANK_ACCOUNT(TABLE, F, K)                          \
  TABLE(Vendor_bank_account, vendor_bank_account, 288, "vendor_bank_account") \
  F(Vendor_no, text)                                                          \
  F(Code, text)                                                               \
  F(Name, text)                                                               \
  F(Name_2, text)                                                             \
  F(Address, text)                                                            \
  F(Address_2, text)                                                          \
  F(City, text)                                                               \
  F(Post_code, text)                                                          \
  F(Contact, text)                                                            \
  F(Phone_no, text)                                                           \
  F(Telex_no, text)                                                           \
  F(Bank_branch_no, text)                                                     \
  F(Bank_account_no, text)                                                    \
  F(Transit_no, text)                                                         \
  F(Currency_code, text)                                                      \
  F(Country_region_code, text)                                                \
  F(County, text)                                                             \
  F(Fax_no, text)                                                             \
  F(Telex_answer_back, text)                                                  \
  F(Language_code, text)                                                      \
  F(E_mail, text)                                                             \
  F(Home_page, text)                                                          \
  F(Iban, text)                                                               \
  F(Swift_code, text)                                                         \
  F(Bank_clearing_code, text)                                                 \
  F(Bank_clearing_standard, text)                                             \
  F(Use_for_electronic_payments, boolean)                                     \
  F(Bank_code, text)

namespace bc2pg {
// Expanded in bc2pg. By the user_1.hpp pattern, where TABLE(User, user_1, ...) gives
// New_user_1_copier and User_copier, this gives New_vendor_bank_account_copier and
// Vendor_bank_account_copier.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VENDOR_BANK_ACCOUNT)
}  // namespace bc2pg
