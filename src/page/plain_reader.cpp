#include "page/plain_reader.hpp"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#include "page/blocks.hpp"
#include "page/copy_text.hpp"
#include "page/page_rules.hpp"
#include "platform/base64.hpp"
#include "platform/time.hpp"

namespace bc2pg::page {

namespace {

std::atomic<bool> tree_only{false};

bool is_blank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether `c` may be a blank: pages come without blanks between their tokens as a rule, which
// this one comparison tells.
bool is_space_or_below(char c) { return static_cast<unsigned char>(c) <= ' '; }

void skip_blanks(const char*& p, const char* end) {
  while (p < end && is_space_or_below(*p) && is_blank(*p)) ++p;
}

// What a text's bytes hold, found while its closing quote is searched.
struct Text_scan {
  const char* close = nullptr;  // the closing quote, nullptr when the text is not plain to scan
  bool escaped = false;         // a backslash before `close`: the bytes from `escape` on need decoding
  const char* escape = nullptr;
  bool wide = false;        // bytes of 0x80 and above, to be checked as UTF-8
  bool underscore = false;  // a '_', which may start an "_xHHHH_" escape
};

// Scans a text from the byte after its opening quote to its closing quote, stopping at the first
// backslash (the caller decodes from there) or control character (not plain).
Text_scan scan_text(const char* p, const char* end) {
  Text_scan s;
  for (; end - p >= 16; p += Block::size) {
    const Block b = Block::load(p);
    const uint32_t stop = string_stops(b).mask();
    const uint32_t wide = b.wide().mask();
    const uint32_t under = b.equal('_').mask();
    if (stop != 0) {
      const uint32_t before = (stop & (0u - stop)) - 1;  // the bytes before the first stop
      s.wide |= (wide & before) != 0;
      s.underscore |= (under & before) != 0;
      p += std::countr_zero(stop);
      break;
    }
    s.wide |= wide != 0;
    s.underscore |= under != 0;
  }
  for (; p < end; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c == '"' || c == '\\' || c < 0x20) break;
    s.wide |= c >= 0x80;
    s.underscore |= c == '_';
  }
  if (p == end || static_cast<unsigned char>(*p) < 0x20) return s;
  if (*p == '"') {
    s.close = p;
    return s;
  }
  s.escaped = true;
  s.escape = p;
  return s;
}

// Decodes a text's escapes from `p` (a backslash) to its closing quote into `out`, which holds
// the bytes before; false when the text is not plain (a bad escape, a lone surrogate, a control
// character, no closing quote). `p` ends after the closing quote.
bool decode_escapes(const char*& p, const char* end, std::string& out, bool& wide, bool& nul) {
  while (p < end) {
    const char c = *p;
    if (c == '"') {
      ++p;
      return true;
    }
    if (static_cast<unsigned char>(c) < 0x20) return false;
    if (c != '\\') {
      wide |= static_cast<unsigned char>(c) >= 0x80;
      out += c;
      ++p;
      continue;
    }
    if (end - p < 2) return false;
    if (const int byte = page_rules::escaped_byte(p[1]); byte >= 0) {
      out += static_cast<char>(byte);
      p += 2;
      continue;
    }
    if (p[1] != 'u') return false;
    const std::string_view rest(p, static_cast<size_t>(end - p));
    const int code = page_rules::hex4_at(rest, 2);
    if (code < 0) return false;
    if (code >= 0xd800 && code <= 0xdbff) {
      // Only a pair is plain; a lone surrogate is the repair's to replace.
      if (end - p < 12 || p[6] != '\\' || p[7] != 'u') return false;
      const int low = page_rules::hex4_at(rest, 8);
      if (low < 0xdc00 || low > 0xdfff) return false;
      page_rules::append_utf8(out, 0x10000 + ((static_cast<uint32_t>(code) - 0xd800) << 10) +
                                       (static_cast<uint32_t>(low) - 0xdc00));
      p += 12;
      continue;
    }
    if (code >= 0xdc00 && code <= 0xdfff) return false;
    nul |= code == 0;
    page_rules::append_utf8(out, static_cast<uint32_t>(code));
    p += 6;
  }
  return false;
}

template <class T>
T load(const char* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// memcmp for the short names of a record, without a call.
bool same_bytes(const char* a, const char* b, size_t n) {
  if (n >= 8) {
    for (size_t k = 0; k + 8 < n; k += 8)
      if (load<uint64_t>(a + k) != load<uint64_t>(b + k)) return false;
    return load<uint64_t>(a + n - 8) == load<uint64_t>(b + n - 8);
  }
  if (n >= 4)
    return load<uint32_t>(a) == load<uint32_t>(b) && load<uint32_t>(a + n - 4) == load<uint32_t>(b + n - 4);
  for (size_t k = 0; k < n; ++k)
    if (a[k] != b[k]) return false;
  return true;
}

// Whether a number literal is an integer within 64 signed bits as COPY takes it: no leading zero,
// not "-0", at most 18 digits.
bool is_plain_integer_text(std::string_view s) {
  size_t i = s.size() > 0 && s[0] == '-' ? 1 : 0;
  const size_t digits = s.size() - i;
  if (digits == 0 || digits > 18 || s[i] == '0') return digits == 1 && i == 0;  // "0" alone
  for (; i < s.size(); ++i)
    if (!is_digit(s[i])) return false;
  return true;
}

// The powers of ten that a double holds exactly.
constexpr double exact_powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A JSON number as the parser reads it: an integer within 64 signed bits, or a double.
struct Number {
  bool integral = false;
  int64_t i = 0;
  double d = 0;
};

// Reads a number from `p`; false when it is no JSON number, or one the plain reader leaves to
// the tree reader (an integer beyond 64 signed bits, a double out of range).
bool read_number(const char*& p, const char* end, Number& n) {
  const char* start = p;
  const char* q = p;
  const bool negative = q < end && *q == '-';
  if (negative) ++q;
  if (q == end) return false;
  // The digits, as one integer while it fits (19 digits always do), and how many there were.
  uint64_t digits = 0;
  int count = 0;
  if (*q == '0') {
    ++q;
    count = 1;
  } else if (*q >= '1' && *q <= '9') {
    for (; q < end && is_digit(*q); ++q, ++count)
      if (count < 19) digits = digits * 10 + static_cast<uint64_t>(*q - '0');
  } else {
    return false;
  }
  int int_count = count;
  int fraction = 0;
  bool integral = true;
  if (q < end && *q == '.') {
    integral = false;
    ++q;
    if (q == end || !is_digit(*q)) return false;
    for (; q < end && is_digit(*q); ++q, ++fraction, ++count)
      if (count < 19) digits = digits * 10 + static_cast<uint64_t>(*q - '0');
  }
  int exponent = 0;
  bool exponent_given = false;
  if (q < end && (*q == 'e' || *q == 'E')) {
    integral = false;
    exponent_given = true;
    ++q;
    bool minus = false;
    if (q < end && (*q == '+' || *q == '-')) minus = *q++ == '-';
    if (q == end || !is_digit(*q)) return false;
    for (; q < end && is_digit(*q); ++q)
      if (exponent < 10000) exponent = exponent * 10 + (*q - '0');
    if (minus) exponent = -exponent;
  }
  if (q == end || !(is_blank(*q) || *q == ',' || *q == '}')) return false;
  n.integral = integral;
  if (integral) {
    if (int_count < 19) {
      n.i = negative ? -static_cast<int64_t>(digits) : static_cast<int64_t>(digits);
    } else if (std::from_chars(start, q, n.i).ec != std::errc()) {
      return false;
    }
    p = q;
    return true;
  }
  // A significand of up to 53 bits scaled by an exact power of ten is one correctly rounded
  // operation away from the nearest double; other numbers take the general conversion.
  const int scale = (exponent_given ? exponent : 0) - fraction;
  if (count <= 19 && digits <= (uint64_t{1} << 53) && scale >= -22 && scale <= 22) {
    double d = static_cast<double>(digits);
    d = scale < 0 ? d / exact_powers_of_ten[-scale] : d * exact_powers_of_ten[scale];
    n.d = negative ? -d : d;
  } else if (std::from_chars(start, q, n.d).ec != std::errc() || !std::isfinite(n.d)) {
    return false;
  }
  p = q;
  return true;
}

// The longest text that the fast lane of plain texts writes.
constexpr size_t plain_run_limit = 64;

bool ends_value(char c) { return is_blank(c) || c == ',' || c == '}'; }

// Per byte, whether a number literal may hold it: digits, signs, points and exponent letters.
constexpr std::array<bool, 256> number_bytes = [] {
  std::array<bool, 256> in{};
  for (char c : std::string_view("0123456789.-+eE")) in[static_cast<unsigned char>(c)] = true;
  return in;
}();

// The end of the number literal's bytes from `p` on; a literal is short, and most are found in
// one step of 16 bytes.
const char* number_end(const char* p, const char* end) {
  if (end - p >= 16) {
    const uint32_t in = number_literal(Block::load(p)).mask();
    if (in != 0xffff) return p + std::countr_one(in);
    p += Block::size;
  }
  while (p < end && number_bytes[static_cast<unsigned char>(*p)]) ++p;
  return p;
}

// Writes the field's `n` bytes at `from` as its COPY text, then its tab; `readable` bytes may be
// read from `from` on.
[[gnu::always_inline]] inline void add_short(Page_text& page, uint16_t field, const char* from, size_t n,
                                             size_t readable) {
  if (n < Block::size && readable >= Block::size) {
    // One block's move, of which the bytes past the text are overwritten by what follows it.
    char* out = page.room(Block::size + 1);
    Block::load(from).store(out);
    out[n] = '\t';
    page.add_written(field, out + n + 1);
    return;
  }
  page.add_plain_text(field, std::string_view(from, n));
}

// A point in time given in UTC as its COPY text writes it is that text: true when it was, and
// written so (`p` after its closing quote).
bool utc_time_as_written(const char*& p, const char* end, uint16_t field, Page_text& page) {
  const char* close = static_cast<const char*>(
      std::memchr(p + 1, '"', std::min<size_t>(static_cast<size_t>(end - p - 1), 31)));
  if (!close || !Timestamp::is_utc_rfc3339(std::string_view(p + 1, static_cast<size_t>(close - p - 1))))
    return false;
  page.add_plain_text(field, std::string_view(p + 1, static_cast<size_t>(close - p - 1)));
  p = close + 1;
  return true;
}

bool read_literal(const char*& p, const char* end, std::string_view word) {
  if (static_cast<size_t>(end - p) <= word.size() || std::memcmp(p, word.data(), word.size()) != 0)
    return false;
  const char after = p[word.size()];
  if (!(is_blank(after) || after == ',' || after == '}')) return false;
  p += word.size();
  return true;
}

}  // namespace

// Most texts are short, plain ASCII: they are found and written a block at a time, up to the
// length of an identifier and some. `p` is on the text's opening quote; `passed` leaves it there
// for the general reading.
[[gnu::always_inline]] inline Plain_reader::Value Plain_reader::read_short_text(const char*& p,
                                                                                const char* end,
                                                                                uint16_t field,
                                                                                Page_text& page) {
  const char* from = p + 1;
  char* out = page.room(plain_run_limit + 1);
  for (size_t at = 0; at < plain_run_limit && end - from - static_cast<std::ptrdiff_t>(at) >= 16;
       at += Block::size) {
    const Block b = Block::load(from + at);
    b.store(out + at);
    const uint32_t quote = b.equal('"').mask();
    const uint32_t other = (b.equal('\\') | b.equal('_') | controls(b) | b.wide()).mask();
    if (quote == 0) {
      if (other != 0) break;
      continue;
    }
    if ((other & ((quote & (0u - quote)) - 1)) != 0) break;
    const size_t n = at + static_cast<size_t>(std::countr_zero(quote));
    p = from + n + 1;
    if (n == 0) return Value::dropped;  // no member once cleaned
    out[n] = '\t';
    page.add_written(field, out + n + 1);
    return Value::added;
  }
  return Value::passed;
}

void Plain_reader::send_all_to_tree(bool on) { tree_only.store(on, std::memory_order_relaxed); }

Plain_reader::Plain_reader(const Table_def& table, const Key_index& keys)
    : table_(table), keys_(keys), named_in_(table.fields.size(), 0) {}

bool Plain_reader::read_text(const char*& p, const char* end, std::string_view& text, bool& plain) {
  const char* open = p + 1;
  Text_scan s = scan_text(open, end);
  bool nul = false;
  if (s.escaped) {
    unescaped_.assign(open, s.escape);
    p = s.escape;
    if (!decode_escapes(p, end, unescaped_, s.wide, nul)) return false;
    text = unescaped_;
    s.underscore = true;  // an escape may have given one
  } else {
    if (!s.close) return false;
    text = std::string_view(open, static_cast<size_t>(s.close - open));
    p = s.close + 1;
  }
  if (s.wide && !simdjson::validate_utf8(text.data(), text.size())) return false;
  plain = !s.escaped;
  if (s.underscore || nul) {
    cleaned_.clear();
    std::string_view before = text;
    text = page_rules::clean_text(text, cleaned_);
    if (text.data() != before.data()) plain = false;  // "_x0009_" gives a tab
  }
  return true;
}

// A field's index is below 0xFFFF (Page_text::record_end), as a page's fields are kept in 16
// bits: no table comes near, the widest having a few hundred fields.
[[gnu::always_inline]] inline Plain_reader::Value Plain_reader::read_value(const char*& p, const char* end,
                                                                           uint32_t i, Page_text& page) {
  const Field_def& f = table_.fields[i];
  const auto field = static_cast<uint16_t>(i);
  const char c = *p;
  if (c == '"') return read_text_value(p, end, f.kind, field, page);
  if (c == '-' || is_digit(c)) return read_number_value(p, end, f.kind, field, page);
  if (c == 'n') return read_literal(p, end, "null") ? Value::dropped : Value::not_plain;
  if (f.kind != Field_kind::boolean) return Value::not_plain;
  if (read_literal(p, end, "true")) {
    page.add_boolean(field, true);
    return Value::added;
  }
  if (read_literal(p, end, "false")) {
    page.add_boolean(field, false);
    return Value::added;
  }
  return Value::not_plain;
}

[[gnu::always_inline]] inline Plain_reader::Value Plain_reader::read_text_value(
    const char*& p, const char* end, Field_kind kind, uint16_t field, Page_text& page) {
  const bool text_kind = kind == Field_kind::text || kind == Field_kind::date_only ||
                         kind == Field_kind::time_only || kind == Field_kind::common_text;
  if (text_kind) {
    const Value v = read_short_text(p, end, field, page);
    if (v != Value::passed) return v;
  }
  const bool time_kind = kind == Field_kind::date_time || kind == Field_kind::common_date_time;
  if (time_kind && utc_time_as_written(p, end, field, page)) return Value::added;
  std::string_view text;
  bool plain = false;
  if (!read_text(p, end, text, plain)) return Value::not_plain;
  if (text.empty()) return Value::dropped;  // no member once cleaned
  if (text_kind) {
    if (plain)
      page.add_plain_text(field, text);
    else
      page.add_text(field, text);
    return Value::added;
  }
  if (time_kind) {
    auto t = Timestamp::parse_rfc3339(text);
    if (!t) return Value::not_plain;
    page.add_time(field, *t);
    return Value::added;
  }
  if (kind != Field_kind::bytes || !base64::decode_lines(text, bytes_)) return Value::not_plain;
  page.add_bytes(field, std::string_view(reinterpret_cast<const char*>(bytes_.data()), bytes_.size()));
  return Value::added;
}

[[gnu::always_inline]] inline Plain_reader::Value Plain_reader::read_number_value(
    const char*& p, const char* end, Field_kind kind, uint16_t field, Page_text& page) {
  // A literal that is its own COPY text is written as it stands, without being converted.
  if (kind == Field_kind::number || kind == Field_kind::integer) {
    const char* literal_end = number_end(p, end);
    const std::string_view literal(p, static_cast<size_t>(literal_end - p));
    if (literal_end < end && ends_value(*literal_end) &&
        (kind == Field_kind::number ? is_shortest_double_text(literal) : is_plain_integer_text(literal))) {
      add_short(page, field, p, literal.size(), static_cast<size_t>(end - p));
      p = literal_end;
      return Value::added;
    }
  }
  Number n;
  const char* literal = p;
  if (!read_number(p, end, n)) return Value::not_plain;
  if (kind == Field_kind::number) {
    // The double as parsed; "-0" is the double -0, not the integer 0.
    const bool minus_zero = n.integral && n.i == 0 && *literal == '-';
    page.add_number(field, minus_zero ? -0.0 : n.integral ? static_cast<double>(n.i) : n.d);
    return Value::added;
  }
  if (kind != Field_kind::integer) return Value::not_plain;
  if (n.integral) {
    // An integer literal within 64 bits is the text COPY takes, as JSON allows no leading
    // zero; only "-0" reads otherwise.
    if (n.i == 0)
      page.add_integer(field, 0);
    else
      page.add_plain_text(field, std::string_view(literal, static_cast<size_t>(p - literal)));
    return Value::added;
  }
  // "5.0" or "1e3" reads as an integer once the clean-up wrote it back.
  page_rules::Reread_number r = page_rules::reread_double(n.d);
  if (r.kind != page_rules::Reread_number::Int64) return Value::not_plain;
  page.add_integer(field, r.i);
  return Value::added;
}

bool Plain_reader::skip_value(const char*& p, const char* end) {
  const char c = *p;
  if (c == '"') {
    std::string_view text;
    bool plain = false;
    return read_text(p, end, text, plain);
  }
  if (c == '-' || is_digit(c)) {
    Number n;
    return read_number(p, end, n);
  }
  return read_literal(p, end, "null") || read_literal(p, end, "true") || read_literal(p, end, "false");
}

bool Plain_reader::read(std::string_view record, Page_text& page) {
  const char* p = record.data();
  const char* end = p + record.size();
  skip_blanks(p, end);
  const Page_text::Mark mark = page.mark();
  size_t taken = read_first(std::string_view(p, static_cast<size_t>(end - p)), page);
  if (taken == 0) return false;
  p += taken;
  skip_blanks(p, end);
  if (p == end) return true;
  page.drop_after(mark);
  return false;
}

[[gnu::always_inline]] inline uint32_t Plain_reader::expected_name(const Expected& e, const char*& p,
                                                                   const char* end, bool& after_colon) {
  if (e.token_length != 0 && end - p >= 32) {
    const auto lanes = [&](size_t at) {
      return Block::load(p + at).equal(Block::load_aligned(e.token + at)).mask();
    };
    const uint32_t want = e.token_length == 32 ? ~0u : (1u << e.token_length) - 1;
    if (((lanes(0) | lanes(16) << 16) & want) == want) {
      p += e.token_length;
      after_colon = true;
      return e.field;
    }
  }
  if (e.field != Key_index::none) {
    const std::string_view k = keys_.keys[e.field];
    if (static_cast<size_t>(end - p) > k.size() && p[k.size()] == '"' && same_bytes(p, k.data(), k.size())) {
      p += k.size() + 1;
      return e.field;
    }
  }
  return Key_index::none;
}

bool Plain_reader::search_name(const char*& p, const char* end, size_t position, uint32_t next, uint32_t& i) {
  const char* key_start = p;
  Text_scan name = scan_text(key_start, end);
  if (!name.close || name.wide) return false;
  const std::string_view key(key_start, static_cast<size_t>(name.close - key_start));
  p = name.close + 1;
  bool exact = true;
  i = keys_.find(key, next, folded_, exact);
  if (!exact && i != Key_index::none) return false;  // a case variant of a key
  if (expected_.size() <= position) expected_.resize(position + 1);
  // A name that fills no field is not expected: it is searched for each time.
  Expected& e = expected_[position];
  e = Expected{};
  if (i != Key_index::none) {
    const std::string_view k = keys_.keys[i];
    e.field = i;
    if (k.size() + 2 <= sizeof e.token) {
      std::memcpy(e.token, k.data(), k.size());
      e.token[k.size()] = '"';
      e.token[k.size() + 1] = ':';
      e.token_length = static_cast<uint32_t>(k.size() + 2);
    }
  }
  return true;
}

// Each false is a record that is not plain (plain_reader.hpp): read_first drops what it added and
// leaves the record to the tree reader.
[[gnu::always_inline]] inline bool Plain_reader::read_members(const char*& p, const char* end,
                                                              Page_text& page) {
  skip_blanks(p, end);
  if (p < end && *p == '}') {
    ++p;
    return true;
  }
  uint32_t next = 0;
  for (size_t position = 0;; ++position) {
    if (p == end || *p != '"') return false;
    ++p;
    // The records of a page give their members in one order: the name at this place in the last
    // record is tried first, where it lies, before the name is searched for its end.
    uint32_t i = Key_index::none;
    bool after_colon = false;
    if (position < expected_.size()) i = expected_name(expected_[position], p, end, after_colon);
    if (i == Key_index::none && !search_name(p, end, position, next, i)) return false;
    if (!after_colon) {
      skip_blanks(p, end);
      if (p == end || *p != ':') return false;
      ++p;
    }
    if (p == end) return false;
    if (is_space_or_below(*p)) {
      skip_blanks(p, end);
      if (p == end) return false;
    }
    if (i == Key_index::none) {
      if (!skip_value(p, end)) return false;
    } else {
      if (named_in_[i] == record_number_) return false;
      named_in_[i] = record_number_;
      next = i + 1;
      if (read_value(p, end, i, page) == Value::not_plain) return false;
    }
    if (p == end) return false;
    if (is_space_or_below(*p)) {
      skip_blanks(p, end);
      if (p == end) return false;
    }
    if (*p == ',') {
      ++p;
      if (p < end && is_space_or_below(*p)) skip_blanks(p, end);
      continue;
    }
    if (*p != '}') return false;
    ++p;
    return true;
  }
}

size_t Plain_reader::read_first(std::string_view text, Page_text& page) {
  if (!keys_.unique || !keys_.as_written || tree_only.load(std::memory_order_relaxed)) return 0;
  const char* const start = text.data();
  const char* p = start;
  const char* end = p + text.size();
  if (p == end || *p != '{') return 0;
  ++p;
  if (++record_number_ == 0) {
    std::fill(named_in_.begin(), named_in_.end(), 0);
    record_number_ = 1;
  }
  const Page_text::Mark mark = page.mark();
  if (!read_members(p, end, page)) {
    page.drop_after(mark);
    return 0;
  }
  page.end_record();
  return static_cast<size_t>(p - start);
}

}  // namespace bc2pg::page
