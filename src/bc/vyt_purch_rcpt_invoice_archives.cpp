/*
 * Expands the archives field list from its header through BC2PG_DEFINE_TABLE.
 */
#include "bc/vyt_purch_rcpt_invoice_archives.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_VYT_PURCH_RCPT_INVOICE_ARCHIVES)
}  // namespace bc2pg
