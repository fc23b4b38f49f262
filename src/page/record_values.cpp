#include "page/record_values.hpp"

#include <algorithm>
#include <bit>

namespace bc2pg {

void Record_values::set_entries(std::vector<Entry>& pending) {
  entries_.clear();
  auto by_field = [](const Entry& a, const Entry& b) { return a.field < b.field; };
  if (std::is_sorted(pending.begin(), pending.end(), by_field)) {
    // Members come in field order as a rule; the order they came in decides among equals.
    for (size_t i = 0; i < pending.size(); ++i) {
      if (i + 1 < pending.size() && pending[i + 1].field == pending[i].field) continue;
      if (pending[i].size == absent) continue;
      entries_.push_back(pending[i]);
    }
  } else {
    // Each field's last entry is found through its slot, and the fields given are read off a
    // bit set in field order: a stable sort of the entries took a buffer of its own for every
    // record, and the members of a page as fetched come out of field order (the system fields
    // last).
    for (uint32_t i = 0; i < pending.size(); ++i) {
      uint32_t f = pending[i].field;
      if (f >= last_of_.size()) {
        last_of_.resize(f + 1);
        given_.resize(f / 64 + 1);
      }
      last_of_[f] = i;
      given_[f / 64] |= uint64_t{1} << (f % 64);
    }
    for (size_t w = 0; w < given_.size(); ++w) {
      for (uint64_t bits = given_[w]; bits != 0; bits &= bits - 1) {
        const Entry& e = pending[last_of_[w * 64 + static_cast<size_t>(std::countr_zero(bits))]];
        if (e.size != absent) entries_.push_back(e);
      }
      given_[w] = 0;
    }
  }
  pending.clear();
}

}  // namespace bc2pg
