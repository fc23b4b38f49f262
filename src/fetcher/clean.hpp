// The page clean-up between the BC API and the table copiers: empty texts go, "_xHHHH_" escapes
// are decoded, NUL characters and invalid UTF-8 are dropped, and the page is written back as
// compact JSON with integers kept digit for digit. The sync does not call it: the page reader
// (page/page_reader.hpp) applies the same rules while it reads a page as it arrives, so that a
// page is neither held whole nor parsed and written twice. It stays as those rules written out
// for a whole page, the reference that the tests of the page reader compare it against, and
// what Fetch_clean_json_data gives. Pure functions, safe from any thread (each thread parses
// with a parser of its own).
#pragma once

#include <string>
#include <string_view>

#include "platform/error.hpp"

namespace bc2pg {

// The room the JSON parser needs after a text's end to parse it where it lies.
constexpr size_t page_padding = 64;

// The cleaned page, "null" for the literal null, or the JSON reader's error when the body is
// not JSON or its top level is not an object.
Result<std::string> clean_removing_json_elements(std::string_view body);
// The same for a fetched page, parsed where it lies, leaving the cleaned page in `page`'s own buffer (the
// parser keeps nothing of the text it parsed, so the cleaned page is written over it) with the parser's
// padding as spare capacity, so that the decoder parses it where it lies.
Status clean_page_reusing_buffer(std::string& page);

// `text` with each "_xHHHH_" (left to right, no overlap) replaced by its character: 0000 by
// nothing, D800 to DFFF by U+FFFD.
std::string decode_xml(std::string_view text);

// `text` without NUL characters, then without the bytes that are not valid UTF-8 once those
// are gone.
std::string sanitize_json_string(std::string_view text);

}  // namespace bc2pg
