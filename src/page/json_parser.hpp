// The JSON parser of the calling thread, shared by the page clean-up and the page reader. A
// thread parses one text at a time (a page, or one record of a page read as it arrives) and each
// parse is done with before the next begins, so one parser, its buffers grown to the largest
// text the thread has seen, serves every one.
#pragma once

#include <simdjson.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/memory.hpp"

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
  // A failed allocation here leaves the parse to allocate, and to report the failure, itself.
  // The sizes given to the advice are lower bounds of what the parser allocates for `room`: 4
  // bytes of structural index, 8 bytes of tape and at least 1 byte of string buffer per byte.
  if (parser.capacity() < size) {
    if (parser.allocate(room, parser.max_depth()) != simdjson::SUCCESS) return;
    advise_huge_pages(parser.implementation->structural_indexes.get(), room * sizeof(uint32_t));
  }
  if (parser.doc.capacity() < size) {
    if (parser.doc.allocate(room) != simdjson::SUCCESS) return;
    advise_huge_pages(parser.doc.tape.get(), room * sizeof(uint64_t));
    advise_huge_pages(parser.doc.string_buf.get(), room);
  }
}

}  // namespace bc2pg::json
