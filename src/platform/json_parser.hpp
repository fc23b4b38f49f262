// The JSON parser of the calling thread, shared by the page clean-up and the copiers' decoder.
// A thread parses one page at a time and each parse is done with before the next begins, so one
// parser, its buffers grown to the largest page the thread has seen, serves both.
#pragma once

#include <simdjson.h>

namespace bc2pg::json {

inline simdjson::dom::parser& thread_parser() {
  thread_local simdjson::dom::parser parser;
  return parser;
}

}  // namespace bc2pg::json
