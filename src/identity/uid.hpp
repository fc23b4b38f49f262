// A unique identifier as the configuration carries it (tenant, client): a 36-byte text.
// A plain value; safe to copy and read from any thread.
#pragma once

#include <string>
#include <utility>

namespace bc2pg {

struct Uid {
  std::string uid;

  // True when the text is exactly 36 bytes long.
  bool Is_valid() const;
  // The text itself.
  const std::string& Value() const;
};

// The Uid holding `uid`, and whether it is valid.
std::pair<Uid, bool> New_uid(std::string uid);

}  // namespace bc2pg
