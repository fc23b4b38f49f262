// The privacy_notice_approval table (BC table 2000000238): its record Privacy_notice_approval and its copier,
// staged in q.bc_privacy_notice_approval. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_PRIVACY_NOTICE_APPROVAL(TABLE, F, K)                                         \
  TABLE(Privacy_notice_approval, privacy_notice_approval, 2000000238, "privacy_notice_approval") \
  F(Id, text)                                                                                    \
  F(User_sid, text)                                                                              \
  F(Approver_user_sid, text)                                                                     \
  F(Approved, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PRIVACY_NOTICE_APPROVAL)
}  // namespace bc2pg
