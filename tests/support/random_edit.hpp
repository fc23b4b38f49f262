// Random edits of a text, for the tests that check a reader against texts changed at random
// from ones it takes. Header only; the caller's generator decides the edits.
#pragma once

#include <random>
#include <string>
#include <string_view>

namespace bc2pg::testing {

// Changes `text` (not empty) at `fewest` to `most` random places: each time one byte is replaced
// by one of `bytes`, or one of `bytes` is put before it, or it is dropped.
inline void change_at_random(std::string& text, std::string_view bytes, int fewest, int most,
                             std::mt19937& rng) {
  for (int n = std::uniform_int_distribution<int>(fewest, most)(rng); n > 0 && !text.empty(); --n) {
    size_t at = std::uniform_int_distribution<size_t>(0, text.size() - 1)(rng);
    char b = bytes[std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(rng)];
    switch (std::uniform_int_distribution<int>(0, 2)(rng)) {
      case 0:
        text[at] = b;
        break;
      case 1:
        text.insert(at, 1, b);
        break;
      default:
        text.erase(at, 1);
        break;
    }
  }
}

}  // namespace bc2pg::testing
