// The bank_export_import_setup table (BC table 1200): its record Bank_export_import_setup and its copier,
// staged in q.bc_bank_export_import_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Each object reference appears as an integer id followed by a text name: Processing_codeunit_id,
// Processing_xmlport_id and Check_export_codeunit. These are independent fields, so nothing in the
// list keeps a name in step with its id. Preserve_non_latin_characters is the only boolean.
// Appending a field needs a backslash on the Check_export_codeunit_name line.
#define BC2PG_TABLE_BANK_EXPORT_IMPORT_SETUP(TABLE, F, K)                                     \
  TABLE(Bank_export_import_setup, bank_export_import_setup, 1200, "bank_export_import_setup") \
  F(Code, text)                                                                               \
  F(Name, text)                                                                               \
  F(Direction, text)                                                                          \
  F(Processing_codeunit_id, integer)                                                          \
  F(Processing_codeunit_name, text)                                                           \
  F(Processing_xmlport_id, integer)                                                           \
  F(Processing_xmlport_name, text)                                                            \
  F(Data_exch_def_code, text)                                                                 \
  F(Data_exch_def_name, text)                                                                 \
  F(Preserve_non_latin_characters, boolean)                                                   \
  F(Check_export_codeunit, integer)                                                           \
  F(Check_export_codeunit_name, text)

namespace bc2pg {
// BC2PG_DECLARE_TABLE receives the list macro unexpanded and supplies TABLE, F and K when it calls
// it, matching bank_export_import_setup.cpp.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BANK_EXPORT_IMPORT_SETUP)
}  // namespace bc2pg
