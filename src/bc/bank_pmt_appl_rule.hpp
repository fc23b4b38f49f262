// The bank_pmt_appl_rule table (BC table 1252): its record Bank_pmt_appl_rule and its copier, staged in
// q.bc_bank_pmt_appl_rule. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BANK_PMT_APPL_RULE(TABLE, F, K)                         \
  TABLE(Bank_pmt_appl_rule, bank_pmt_appl_rule, 1252, "bank_pmt_appl_rule") \
  F(Match_confidence, text)                                                 \
  F(Priority, integer)                                                      \
  F(Related_party_matched, text)                                            \
  F(Doc_no_ext_doc_no_matched, text)                                        \
  F(Amount_incl_tolerance_matched, text)                                    \
  F(Direct_debit_collect_matched, text)                                     \
  F(Score, integer)                                                         \
  F(Review_required, boolean)                                               \
  F(Apply_immediatelly, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BANK_PMT_APPL_RULE)
}  // namespace bc2pg
