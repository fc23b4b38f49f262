// The interaction_template_setup table (BC table 5122): its record Interaction_template_setup and its copier,
// staged in q.bc_interaction_template_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// TABLE(Interaction_template_setup, interaction_template_setup, 5122,
// "interaction_template_setup") gives the record type, the lower-case name, the BC table number
// and the quoted name. All 31 F lines use the text kind: Primary_key comes first, then 30 more
// such as Sales_invoices, Purch_orders and E_mail_draft. Every F call in this expansion therefore
// sees the same kind, and only the member name differs. The expansions receive the fields in the
// written order, so adding one in the middle changes the position of each field after it.
#define BC2PG_TABLE_INTERACTION_TEMPLATE_SETUP(TABLE, F, K)                                         \
  TABLE(Interaction_template_setup, interaction_template_setup, 5122, "interaction_template_setup") \
  F(Primary_key, text)                                                                              \
  F(Sales_invoices, text)                                                                           \
  F(Sales_cr_memo, text)                                                                            \
  F(Sales_ord_cnfrmn, text)                                                                         \
  F(Sales_quotes, text)                                                                             \
  F(Purch_invoices, text)                                                                           \
  F(Purch_cr_memos, text)                                                                           \
  F(Purch_orders, text)                                                                             \
  F(Purch_quotes, text)                                                                             \
  F(E_mails, text)                                                                                  \
  F(Cover_sheets, text)                                                                             \
  F(Outg_calls, text)                                                                               \
  F(Sales_blnkt_ord, text)                                                                          \
  F(Serv_ord_post, text)                                                                            \
  F(Sales_shpt_note, text)                                                                          \
  F(Sales_statement, text)                                                                          \
  F(Sales_rmdr, text)                                                                               \
  F(Serv_ord_create, text)                                                                          \
  F(Purch_blnkt_ord, text)                                                                          \
  F(Purch_rcpt, text)                                                                               \
  F(Sales_return_order, text)                                                                       \
  F(Sales_return_receipt, text)                                                                     \
  F(Sales_finance_charge_memo, text)                                                                \
  F(Purch_return_shipment, text)                                                                    \
  F(Purch_return_ord_cnfrmn, text)                                                                  \
  F(Service_contract, text)                                                                         \
  F(Service_contract_quote, text)                                                                   \
  F(Service_quote, text)                                                                            \
  F(Meeting_invitation, text)                                                                       \
  F(E_mail_draft, text)                                                                             \
  F(Sales_draft_invoices, text)

namespace bc2pg {
// BC2PG_DECLARE_TABLE expands the list inside bc2pg with its own TABLE, F and K, and K is never
// called here. The last entry, Sales_draft_invoices, carries no backslash. A field appended after
// it needs one added to that line, or the new line lands outside the macro and the header fails to
// compile.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_INTERACTION_TEMPLATE_SETUP)
}  // namespace bc2pg
