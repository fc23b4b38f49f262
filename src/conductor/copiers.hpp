// The copier registry: one new table copier for every BC table the system copies, in the fixed
// registry order that the default copier set queues and `restart_at` cuts. Stateless: every call
// builds a new list, so lists never share a copier. Called on the main thread before workers start.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "copier/pg_copier.hpp"
#include "pg/pg.hpp"

namespace bc2pg {

// 487 new copiers in registry order, each holding `db`; logs "Available copiers" with `count`.
// Never fails and never touches `db`, which may be null.
std::vector<std::unique_ptr<Pg_copier_interface>> available_copiers(const pg::Pool_ptr& db);

// The API names of the minimal copier set, in the order in which it queues them.
extern const std::array<std::string_view, 51> Minimal_copier_names;

}  // namespace bc2pg
