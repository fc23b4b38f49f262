/*
 * Instantiates the bank_acc_rec_match_buffer table by passing its field list to
 * BC2PG_DEFINE_TABLE.
 */
#include "bc/bank_acc_rec_match_buffer.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BANK_ACC_REC_MATCH_BUFFER)
}  // namespace bc2pg
