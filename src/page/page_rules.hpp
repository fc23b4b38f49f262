// The clean-up's rules for the texts and numbers of a fetched page, in one place for the two
// readers that apply them: the clean-up, which writes the page back as JSON, and the page
// decoder, which applies them while it reads. Pure functions, safe from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bc2pg::page_rules {

// Appends the UTF-8 form of the character `code` (not a surrogate, at most U+10FFFF).
void append_utf8(std::string& out, uint32_t code);
// The same written at `out`, which has room for four bytes; its end.
char* write_utf8(char* out, uint32_t code);

// The value of the four hex digits at s[at], or -1 when they are not four hex digits.
int hex4_at(std::string_view s, size_t at);
// The code of the "_xHHHH_" starting at s[i], or -1.
int xml_escape_at(std::string_view s, size_t i);
// The byte that a JSON escape of one letter ("\\n": 'n') stands for, or -1 ("\\u" among them).
inline int escaped_byte(char c) {
  switch (c) {
    case '"':
    case '\\':
    case '/':
      return c;
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    default:
      return -1;
  }
}
// Appends `s` to `out` with each "_xHHHH_" (left to right, no overlap) replaced by its
// character: 0000 by nothing, D800 to DFFF by U+FFFD.
void decode_xml_into(std::string_view s, std::string& out);
// Appends `s` to `out` without its NUL characters and then, of what is left, without the bytes
// that are not valid UTF-8: a NUL inside a character ("\xc3\0\xa9") leaves the character whole.
void sanitize_into(std::string_view s, std::string& out);

// A member's text after the clean-up: escapes decoded and NUL characters dropped (texts from
// the parser are valid UTF-8, and decoding adds only valid UTF-8). The text itself when no rule
// touches it, else a view of `scratch`, whose earlier content is kept. Empty: the member goes.
std::string_view clean_text(std::string_view text, std::string& scratch);

// What the top of a text given to the repair is, which decides how its strings are mended:
// a member's name is never cleaned, a member's text is cleaned by the clean-up's rules in their
// order, and any other text only loses what makes it no JSON.
enum class Repair : uint8_t {
  numbers,      // a page already cleaned: only integers beyond 64 bits are mended
  document,     // an object or a page: each string by its place in it
  member_text,  // the value of one member
  name,         // one member's name, as its quoted token
};

// What a page may hold that the parser refuses, rewritten so that it parses: integers beyond
// the 64-bit range get ".0" (they read as the doubles a generic reader makes of them) and,
// unless `what` is Repair::numbers, texts with invalid UTF-8 or a lone surrogate escape are
// mended: a name's invalid byte and any lone surrogate read as U+FFFD, so that a name that is
// not a field's key fills no field; a member's text is decoded, then loses its NUL characters,
// then its invalid bytes, and is written so that clean_text gives it back unchanged (a NUL between
// each "_" and an "x" that follows it once those are gone, which clean_text drops only after it
// decoded); a text in an array loses its invalid bytes. Nothing when there was nothing to rewrite.
std::optional<std::string> repair_json_text(std::string_view s, Repair what);

// Whether `s` may hold the number "-0", which the parser reads as the integer 0: a double, as
// the clean-up and a number field take it, keeps its sign. Cheap, and true for many texts that
// hold none (a date's "-0" before a digit is told apart, a text's "-0," is not).
bool may_hold_minus_zero(std::string_view s);
// `s` with each number "-0" outside the texts written "-0.0", so that the parser reads the
// double -0; nothing when it holds none.
std::optional<std::string> mend_minus_zero(std::string_view s);

// The positions of the members that a later member of the same name replaces, in order: a
// page is read as a map from names to values, in which a name holds the last value given for
// it. Empty, without allocating, when every name is given once. Reuses the calling thread's
// memory of the last names seen, as the records of a page give the same names in turn.
std::vector<uint32_t> replaced_members(std::span<const std::string_view> keys);

// How a number that the parser read as a double reads after the clean-up wrote it back: the
// writer gives integral values below 1e21 as plain digits, which read back as integers.
struct Reread_number {
  enum Kind : uint8_t { Int64, Uint64, Double } kind;
  int64_t i = 0;
  uint64_t u = 0;
  double d = 0;
};
Reread_number reread_double(double v);
// A double as the clean-up writes it back: as json::write_double writes it, but for -2^63,
// whose shortest digits and zeros ("-9223372036854776000") lie beyond the 64-bit range. It is
// written as the 64-bit minimum it is, so that an integer field takes it; every other double
// within the range, and 2^63, keeps its form. `buf` holds json::double_buffer_size bytes.
char* write_cleaned_double(char* buf, double v);

}  // namespace bc2pg::page_rules
