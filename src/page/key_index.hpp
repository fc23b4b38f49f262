// The lookup from a page's member names to a table's fields that both readers of a page use:
// by the exact API key, else by the key in lower case. Built once per table's page reader;
// immutable after, safe to read from the thread that reads the table's pages.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "page/table_def.hpp"
#include "platform/text.hpp"

namespace bc2pg::page {

struct Key_index {
  static constexpr uint32_t none = UINT32_MAX;

  std::vector<std::string> keys;    // per field, its API key
  std::vector<std::string> folded;  // per field, its API key in lower case
  std::unordered_map<std::string_view, uint32_t> by_key;
  std::unordered_map<std::string_view, uint32_t> by_folded_key;
  bool unique = false;  // no two fields share an API key
  // Each key is written in a page as it reads (ASCII, no escapes): its bytes can be matched
  // against a page's bytes where they lie.
  bool as_written = true;

  explicit Key_index(const Table_def& table) {
    for (const Field_def& f : table.fields) {
      keys.push_back(f.api_key());
      assign_ascii_lower(folded.emplace_back(), keys.back());
    }
    for (uint32_t i = 0; i < keys.size(); ++i) {
      by_key.emplace(keys[i], i);
      by_folded_key.emplace(folded[i], i);  // the first of two fields that fold alike keeps the key
    }
    unique = by_key.size() == keys.size();
    for (const std::string& key : keys)
      for (char c : key)
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20 ||
            static_cast<unsigned char>(c) >= 0x80)
          as_written = false;
  }

  // The field a member's key names, searched from field `next` on, or `none`; `exact` is
  // cleared when only the key folded to lower case matches. `buffer` holds the folded key.
  uint32_t find(std::string_view key, uint32_t next, std::string& buffer, bool& exact) const {
    // Members usually come in field order, with gaps where the clean-up dropped empty texts: try
    // the next few fields before the hash lookup. With keys that are not unique, only the next
    // field, as the lookup would not find the later of two alike.
    size_t end = std::min(keys.size(), size_t{next} + (unique ? 8 : 1));
    for (uint32_t i = next; i < end; ++i)
      if (keys[i] == key) return i;
    if (auto it = by_key.find(key); it != by_key.end()) return it->second;
    exact = false;
    assign_ascii_lower(buffer, key);
    if (auto it = by_folded_key.find(buffer); it != by_folded_key.end()) return it->second;
    return none;
  }
};

}  // namespace bc2pg::page
