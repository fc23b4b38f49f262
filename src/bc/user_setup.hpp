// The user_setup table (BC table 91): its record User_setup and its copier, staged in
// q.bc_user_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Column list for BC table 91, expanded by BC2PG_DECLARE_TABLE and its DEFINE counterpart with
// their own TABLE and F macros; K goes unused. The date ranges come as date_only from/to pairs:
// posting, deferral posting, VAT date and FA posting. The approval limits are tagged integer, and
// their Unlimited_ switches are boolean. Fields reach F in listed order. When appending, the line
// before the new last line needs a trailing backslash.
#define BC2PG_TABLE_USER_SETUP(TABLE, F, K)       \
  TABLE(User_setup, user_setup, 91, "user_setup") \
  F(User_id, text)                                \
  F(Allow_posting_from, date_only)                \
  F(Allow_posting_to, date_only)                  \
  F(Register_time, boolean)                       \
  F(Allow_deferral_posting_from, date_only)       \
  F(Allow_deferral_posting_to, date_only)         \
  F(Salespers_purch_code, text)                   \
  F(Approver_id, text)                            \
  F(Sales_amount_approval_limit, integer)         \
  F(Purchase_amount_approval_limit, integer)      \
  F(Unlimited_sales_approval, boolean)            \
  F(Unlimited_purchase_approval, boolean)         \
  F(Substitute, text)                             \
  F(E_mail, text)                                 \
  F(Phone_no, text)                               \
  F(Request_amount_approval_limit, integer)       \
  F(Unlimited_request_approval, boolean)          \
  F(Approval_administrator, boolean)              \
  F(Allow_vat_date_from, date_only)               \
  F(Allow_vat_date_to, date_only)                 \
  F(License_type, text)                           \
  F(Sales_invoice_posting_policy, text)           \
  F(Purch_invoice_posting_policy, text)           \
  F(Time_sheet_admin, boolean)                    \
  F(Allow_fa_posting_from, date_only)             \
  F(Allow_fa_posting_to, date_only)               \
  F(Sales_resp_ctr_filter, text)                  \
  F(Purchase_resp_ctr_filter, text)               \
  F(Service_resp_ctr_filter, text)                \
  F(Service_invoice_posting_policy, text)         \
  F(Sustainability_manager, boolean)

namespace bc2pg {
// Declared inside bc2pg so the names it produces match those user_setup.cpp defines there.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_USER_SETUP)
}  // namespace bc2pg
