// The user_setup table (BC table 91): its record User_setup and its copier, staged in
// q.bc_user_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_USER_SETUP(TABLE, F, K)       \
  TABLE(User_setup, user_setup, 91, "user_setup") \
  F(User_id, Text)                                \
  F(Allow_posting_from, Date_only)                \
  F(Allow_posting_to, Date_only)                  \
  F(Register_time, Boolean)                       \
  F(Allow_deferral_posting_from, Date_only)       \
  F(Allow_deferral_posting_to, Date_only)         \
  F(Salespers_purch_code, Text)                   \
  F(Approver_id, Text)                            \
  F(Sales_amount_approval_limit, Integer)         \
  F(Purchase_amount_approval_limit, Integer)      \
  F(Unlimited_sales_approval, Boolean)            \
  F(Unlimited_purchase_approval, Boolean)         \
  F(Substitute, Text)                             \
  F(E_mail, Text)                                 \
  F(Phone_no, Text)                               \
  F(Request_amount_approval_limit, Integer)       \
  F(Unlimited_request_approval, Boolean)          \
  F(Approval_administrator, Boolean)              \
  F(Allow_vat_date_from, Date_only)               \
  F(Allow_vat_date_to, Date_only)                 \
  F(License_type, Text)                           \
  F(Sales_invoice_posting_policy, Text)           \
  F(Purch_invoice_posting_policy, Text)           \
  F(Time_sheet_admin, Boolean)                    \
  F(Allow_fa_posting_from, Date_only)             \
  F(Allow_fa_posting_to, Date_only)               \
  F(Sales_resp_ctr_filter, Text)                  \
  F(Purchase_resp_ctr_filter, Text)               \
  F(Service_resp_ctr_filter, Text)                \
  F(Service_invoice_posting_policy, Text)         \
  F(Sustainability_manager, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_USER_SETUP)
}  // namespace bc2pg
