// The vyt_generator table (BC table 51005): its record Vyt_generator and its copier, staged in
// q.bc_vyt_generator. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_VYT_GENERATOR(TABLE, F, K)                \
  TABLE(Vyt_generator, vyt_generator, 51005, "vyt_generator") \
  F(Generator, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VYT_GENERATOR)
}  // namespace bc2pg
