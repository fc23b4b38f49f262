// The JSON parser of the calling thread, shared by the page clean-up and the copiers' decoder.
// A thread parses one page at a time and each parse is done with before the next begins, so one
// parser, its buffers grown to the largest page the thread has seen, serves both.
#pragma once

#include <simdjson.h>

#include <algorithm>
#include <cstddef>

namespace bc2pg::json {

inline simdjson::dom::parser& thread_parser() {
  thread_local simdjson::dom::parser parser;
  return parser;
}

// Grows `parser` for a text of `size` bytes with a quarter to spare. The pages of a table differ a
// little in size; grown to each new largest page exactly, the parser would allocate its buffers
// afresh, and touch fresh memory, for most pages.
inline void make_room(simdjson::dom::parser& parser, size_t size) {
  if (parser.capacity() >= size && parser.doc.capacity() >= size) return;
  size_t room = std::min(size + size / 4, parser.max_capacity());
  if (room < size) return;  // the parse reports the text as too large
  if (parser.capacity() < size && parser.allocate(room, parser.max_depth()) != simdjson::SUCCESS) return;
  // A failed allocation here leaves the parse to allocate, and to report the failure, itself.
  if (parser.doc.capacity() < size && parser.doc.allocate(room) != simdjson::SUCCESS) return;
}

}  // namespace bc2pg::json
