// The interaction_template_setup table (BC table 5122): its record Interaction_template_setup and its copier,
// staged in q.bc_interaction_template_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_INTERACTION_TEMPLATE_SETUP(TABLE, F, K)                                         \
  TABLE(Interaction_template_setup, interaction_template_setup, 5122, "interaction_template_setup") \
  F(Primary_key, Text)                                                                              \
  F(Sales_invoices, Text)                                                                           \
  F(Sales_cr_memo, Text)                                                                            \
  F(Sales_ord_cnfrmn, Text)                                                                         \
  F(Sales_quotes, Text)                                                                             \
  F(Purch_invoices, Text)                                                                           \
  F(Purch_cr_memos, Text)                                                                           \
  F(Purch_orders, Text)                                                                             \
  F(Purch_quotes, Text)                                                                             \
  F(E_mails, Text)                                                                                  \
  F(Cover_sheets, Text)                                                                             \
  F(Outg_calls, Text)                                                                               \
  F(Sales_blnkt_ord, Text)                                                                          \
  F(Serv_ord_post, Text)                                                                            \
  F(Sales_shpt_note, Text)                                                                          \
  F(Sales_statement, Text)                                                                          \
  F(Sales_rmdr, Text)                                                                               \
  F(Serv_ord_create, Text)                                                                          \
  F(Purch_blnkt_ord, Text)                                                                          \
  F(Purch_rcpt, Text)                                                                               \
  F(Sales_return_order, Text)                                                                       \
  F(Sales_return_receipt, Text)                                                                     \
  F(Sales_finance_charge_memo, Text)                                                                \
  F(Purch_return_shipment, Text)                                                                    \
  F(Purch_return_ord_cnfrmn, Text)                                                                  \
  F(Service_contract, Text)                                                                         \
  F(Service_contract_quote, Text)                                                                   \
  F(Service_quote, Text)                                                                            \
  F(Meeting_invitation, Text)                                                                       \
  F(E_mail_draft, Text)                                                                             \
  F(Sales_draft_invoices, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_INTERACTION_TEMPLATE_SETUP)
}  // namespace bc2pg
