// The reader of a fetched page's plain records: one pass over a record's JSON text, where it lies
// in the bytes as they arrive (or as the page scanner hands it over when it came in two pieces),
// straight into the page's COPY text, with the clean-up's rules applied on the way (texts decoded, "_xHHHH_"
// escapes undone, NUL characters dropped, a text left empty no member; numbers as the cleaned page writes
// them back).
//
// A record is plain when each of its names is given once, written without escapes in ASCII, and
// is a field's API key exactly (or no field's key in any case), and when each value is a text, a
// number within 64 bits, true, false or null that its field takes (a member that fills no field
// may hold any of these). Anything else (a repeated or case-variant name, a nested value, a lone
// surrogate, invalid UTF-8, a value its field refuses, text that is no JSON) is left to the tree
// reader, which gives the same outcome for all that both read and the error for what fails; the
// plain reader then leaves the page as it found it. The record's bytes are read where they lie,
// 16 at a time inside texts (page/blocks.hpp), and a text with bytes beyond ASCII is checked by
// simdjson's UTF-8 validation, whose kernel is picked for the processor at run time.
//
// One reader per page being read; one thread at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "page/key_index.hpp"
#include "page/page_text.hpp"
#include "page/table_def.hpp"

namespace bc2pg::page {

class Plain_reader {
 public:
  // `keys` is the table's lookup of names, which the reader uses for as long as it lives.
  Plain_reader(const Table_def& table, const Key_index& keys);

  // True: the record is the page's next record. False: the page is as it was, and the record is
  // the tree reader's.
  bool read(std::string_view record, Page_text& page);
  // The same for the record that `text` starts with, which may go on past it (a page's bytes
  // as they arrived): the bytes it took, or 0 when it did not read it (not plain, or not whole
  // within `text`).
  size_t read_first(std::string_view text, Page_text& page);

  // For the tests that compare the two readers: with `on`, every record goes to the tree reader
  // (for every reader of the process).
  static void send_all_to_tree(bool on);

 private:
  // `passed`: a lane for the most common values left the value to the general reading.
  enum class Value : uint8_t { added, dropped, not_plain, passed };

  // The members from after a record's '{' to its '}' (`p` after it), into `page`; false when the
  // record is not plain.
  bool read_members(const char*& p, const char* end, Page_text& page);
  // A member's name at `p` (after its opening quote) tried as the key expected at its place: the
  // field, with `p` after the name's closing quote (and its colon, then `after_colon`), or none.
  struct Expected;
  uint32_t expected_name(const Expected& e, const char*& p, const char* end, bool& after_colon);
  // The name searched for its end and looked up: `i` is its field or none, and it becomes the
  // name expected at `position`; false when the name is not plain.
  bool search_name(const char*& p, const char* end, size_t position, uint32_t next, uint32_t& i);
  // A member's value for the field `field`, by the JSON token it starts with.
  Value read_value(const char*& p, const char* end, uint32_t field, Page_text& page);
  Value read_text_value(const char*& p, const char* end, Field_kind kind, uint16_t field, Page_text& page);
  static Value read_short_text(const char*& p, const char* end, uint16_t field, Page_text& page);
  Value read_number_value(const char*& p, const char* end, Field_kind kind, uint16_t field, Page_text& page);
  // A member's value that no field takes, checked and passed over.
  bool skip_value(const char*& p, const char* end);
  // A text from its opening quote on, with the clean-up's rules applied; `plain` is set when it
  // is the JSON's own bytes, holding nothing that COPY escapes.
  bool read_text(const char*& p, const char* end, std::string_view& text, bool& plain);

  const Table_def& table_;
  const Key_index& keys_;
  std::string folded_;  // a name in lower case, as the lookup needs it
  // Per field, the number of the last record that named it: a name given twice is not plain.
  std::vector<uint32_t> named_in_;
  uint32_t record_number_ = 0;
  // By place in the last record, the field its member filled, whose key is tried first at the
  // same place in the next.
  struct Expected {
    uint32_t field = Key_index::none;
    // The key as a member of a page without blanks gives it, its closing quote and the colon
    // after it included, for a comparison 16 bytes at a time; `token_length` is 0 when it is
    // longer than `token`.
    uint32_t token_length = 0;
    alignas(16) char token[32] = {};
  };
  std::vector<Expected> expected_;
  std::string unescaped_, cleaned_;
  std::vector<uint8_t> bytes_;
};

}  // namespace bc2pg::page
