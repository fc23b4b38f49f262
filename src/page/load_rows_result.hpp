// What reading a page gives back, as the page reader gives it and a copier passes it on: a
// header of its own, so that the copier's interface names none of the reader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/error.hpp"

namespace bc2pg {

// What Load_rows gives back: on success the record count and the page's next link; on
// failure count 0, link "" and the error.
struct Load_rows_result {
  int64_t count = 0;
  std::string next_uri;
  std::optional<Error> error;
};

}  // namespace bc2pg
