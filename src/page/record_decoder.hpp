// The tree reader of a page's records: one record, parsed by simdjson's tree (DOM), into its
// present values (Record_values). Each member is matched to a field by its exact API key, else
// case-insensitively, and decoded as its field's kind says. For a page as fetched, the clean-up's
// rules apply while it is read, so that the outcome is what decoding the cleaned page gives: the
// last of equal names counts, texts are decoded and sanitized and a text left empty is no member,
// and numbers read as the cleaned page writes them. A page already cleaned is read as it is.
// Used by the page reader for every record that the plain reader does not take. One decoder per
// value list being read; one thread at a time.
#pragma once

#include <simdjson.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "page/key_index.hpp"
#include "page/page_text.hpp"
#include "page/record_values.hpp"
#include "page/table_def.hpp"

namespace bc2pg::page {

// The name of a JSON value's type in the decoder's messages: "array", "object", "number",
// "string", "boolean" or "null".
const char* json_type_name(simdjson::dom::element_type type);

// Appends the record of `values` to `out` in COPY's text form.
void append_copy_record(Page_text& out, const Table_def& table, const Record_values& values);

// One member of an object as the decoder sees it; `text` is the string's text after the
// clean-up's rules where they apply.
struct Member {
  std::string_view key;
  simdjson::dom::element value;
  std::string_view text;
};

// The members of `object` in order: all of them, or with `clean` those that survive the
// clean-up, each at the place of the last of its name, and texts cleaned.
class Member_reader {
 public:
  // Views into `object` and into this reader, valid until the next read.
  const std::vector<Member>& read(simdjson::dom::object object, bool clean);

 private:
  const std::vector<Member>& read_cleaned(simdjson::dom::object object);

  std::vector<Member> members_;
  std::vector<std::string_view> keys_;
  std::string scratch_;
  std::vector<std::pair<size_t, size_t>> in_scratch_;  // (member, offset in scratch_)
};

class Record_decoder {
 public:
  // `clean`: the records are of a page as fetched, read as the clean-up leaves them; else of a
  // page already cleaned, read as they are. A record's decode error goes to `error`.
  Record_decoder(const Table_def& table, const Key_index& keys, bool clean, std::string& error);

  // Decodes `object` into `values`, whose entries become the record's: true when it decoded,
  // else false with the error set and `values` as it was. `minus_zero_mended`: the record's text
  // had its numbers "-0" written "-0.0" for the parser to keep their sign.
  bool decode(simdjson::dom::object object, Record_values& values, bool minus_zero_mended = false);
  // A record with every field absent (the literal null).
  void decode_empty(Record_values& values);

 private:
  // Per field, what this record's members did to it.
  static constexpr uint8_t filled_exactly = 1;  // a member under its exact key filled it
  static constexpr uint8_t named_exactly = 2;   // a member under its exact key was met
  static constexpr uint8_t named_folded = 4;    // a case variant of its key was met

  void mark(uint32_t i, uint8_t what) {
    if (marks_[i] == 0) touched_.push_back(i);
    marks_[i] |= what;
  }
  void clear_marks() {
    for (uint32_t i : touched_) marks_[i] = 0;
    touched_.clear();
  }

  bool decode_members(simdjson::dom::object object, Record_values& values);
  bool decode_in_one_pass(simdjson::dom::object object, Record_values& values);

  std::string mismatch_text(simdjson::dom::element value, const Field_def& f, std::string_view what) const;
  bool mismatch(simdjson::dom::element value, const Field_def& f, std::string_view what = {}) {
    error_ = mismatch_text(value, f, what);
    return false;
  }

  void put(uint32_t i, uint32_t size, uint64_t value) { pending_.push_back({i, size, value}); }
  void put_text(uint32_t i, Record_values& values, std::string_view text) {
    put(i, static_cast<uint32_t>(text.size()), values.put_bytes(text));
  }

  bool decode_value(const Member& member, uint32_t i, Record_values& values);
  bool decode_number(simdjson::dom::element value, uint32_t i);
  bool decode_integer(simdjson::dom::element value, uint32_t i);
  bool decode_time(const Member& member, uint32_t i, Record_values& values);
  bool decode_bytes(const Member& member, uint32_t i, Record_values& values);

  const Table_def& table_;
  const Key_index& keys_;
  const bool clean_;
  bool minus_zero_mended_ = false;  // of the record being decoded
  std::string& error_;
  std::vector<uint8_t> marks_;     // per field, filled_exactly, named_exactly, named_folded
  std::vector<uint32_t> touched_;  // the fields whose marks are set
  std::string scratch_;            // a text cleaned in the one pass
  std::vector<Record_values::Entry> pending_;
  Member_reader members_;
  std::string folded_;
  std::vector<uint8_t> bytes_;
};

}  // namespace bc2pg::page
