#include "copier/page_values.hpp"

#include <algorithm>

namespace bc2pg {

void Page_values::end_record(std::vector<Entry>& pending) {
  auto by_field = [](const Entry& a, const Entry& b) { return a.field < b.field; };
  // Members come in field order as a rule; the order they came in decides among equals.
  if (!std::is_sorted(pending.begin(), pending.end(), by_field))
    std::stable_sort(pending.begin(), pending.end(), by_field);
  for (size_t i = 0; i < pending.size(); ++i) {
    if (i + 1 < pending.size() && pending[i + 1].field == pending[i].field) continue;
    if (pending[i].size == absent) continue;
    entries_.push_back(pending[i]);
  }
  ends_.push_back(entries_.size());
  pending.clear();
}

}  // namespace bc2pg
