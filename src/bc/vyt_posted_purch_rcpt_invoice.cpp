/*
 * Runs BC2PG_DEFINE_TABLE over the field list from vyt_posted_purch_rcpt_invoice.hpp.
 */
#include "bc/vyt_posted_purch_rcpt_invoice.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_VYT_POSTED_PURCH_RCPT_INVOICE)
}  // namespace bc2pg
