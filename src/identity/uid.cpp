/*
 * Holds identifier text and judges it valid by length alone: exactly 36 bytes, whatever they are.
 */
#include "identity/uid.hpp"

namespace bc2pg {

bool Uid::Is_valid() const { return uid.size() == 36; }

const std::string& Uid::Value() const { return uid; }

std::pair<Uid, bool> New_uid(std::string uid) {
  Uid value{std::move(uid)};
  bool valid = value.Is_valid();
  return {std::move(value), valid};
}

}  // namespace bc2pg
