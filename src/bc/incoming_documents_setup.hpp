// The incoming_documents_setup table (BC table 131): its record Incoming_documents_setup and its copier,
// staged in q.bc_incoming_documents_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_INCOMING_DOCUMENTS_SETUP(TABLE, F, K)                                    \
  TABLE(Incoming_documents_setup, incoming_documents_setup, 131, "incoming_documents_setup") \
  F(Primary_key, text)                                                                       \
  F(General_journal_template_name, text)                                                     \
  F(General_journal_batch_name, text)                                                        \
  F(Require_approval_to_create, boolean)                                                     \
  F(Require_approval_to_post, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_INCOMING_DOCUMENTS_SETUP)
}  // namespace bc2pg
