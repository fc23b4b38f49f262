#include "fetcher/clean.hpp"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/json_parser.hpp"
#include "platform/json_write.hpp"
#include "platform/utf8.hpp"

namespace bc2pg {

namespace {

namespace dom = simdjson::dom;

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code of the "_xHHHH_" starting at s[i], or -1.
int xml_escape_at(std::string_view s, size_t i) {
  if (i + 7 > s.size() || s[i] != '_' || s[i + 1] != 'x' || s[i + 6] != '_') return -1;
  int code = 0;
  for (size_t k = 2; k < 6; ++k) {
    int h = hex_value(s[k + i]);
    if (h < 0) return -1;
    code = code << 4 | h;
  }
  return code;
}

bool has_xml_escape(std::string_view s) {
  for (size_t i = s.find('_'); i != std::string_view::npos; i = s.find('_', i + 1))
    if (xml_escape_at(s, i) >= 0) return true;
  return false;
}

void append_utf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xc0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else {
    out += static_cast<char>(0xe0 | code >> 12);
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (code & 0x3f));
  }
}

void decode_xml_into(std::string_view s, std::string& out) {
  size_t copied = 0;
  for (size_t i = s.find('_'); i != std::string_view::npos;) {
    int code = xml_escape_at(s, i);
    if (code < 0) {
      i = s.find('_', i + 1);
      continue;
    }
    out.append(s.data() + copied, i - copied);
    if (code >= 0xd800 && code <= 0xdfff)
      out += "\xef\xbf\xbd";
    else if (code != 0)
      append_utf8(out, static_cast<unsigned>(code));
    copied = i + 7;
    i = s.find('_', copied);
  }
  out.append(s.data() + copied, s.size() - copied);
}

// The cleaned page is written through a raw cursor into a string sized ahead: the page is
// written one small piece at a time, and a checked append per piece would cost more than the
// parse itself.
class Writer {
 public:
  explicit Writer(std::string& out, size_t expected) : out_(out) {
    size_t start = out.size();
    resize_uninitialized(start + expected + 1024);
    p_ = out_.data() + start;
  }
  ~Writer() { out_.resize(static_cast<size_t>(p_ - out_.data())); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // Room for `n` more bytes.
  [[gnu::always_inline]] void reserve(size_t n) {
    if (static_cast<size_t>(end_ - p_) < n) grow(n);
  }
  void put(char c) { *p_++ = c; }
  void put(const char* data, size_t n) {
    std::memcpy(p_, data, n);
    p_ += n;
  }
  // Where the next byte goes, as an offset, which stays valid when the buffer grows.
  size_t position() const { return static_cast<size_t>(p_ - out_.data()); }
  void rewind(size_t position) { p_ = out_.data() + position; }
  // The cursor itself, for loops that keep it in a register (after reserve), and its return.
  char* take() { return p_; }
  void give(char* p) { p_ = p; }

 private:
  [[gnu::noinline]] void grow(size_t n) {
    size_t used = position();
    resize_uninitialized(std::max(out_.size() * 2, used + n + 1024));
    p_ = out_.data() + used;
  }
  // Every byte up to the cursor is written before it is read, so the new room need not be cleared.
  void resize_uninitialized(size_t n) {
    out_.resize_and_overwrite(n, [](char*, size_t size) { return size; });
    end_ = out_.data() + out_.size();
  }

  std::string& out_;
  char* p_;
  char* end_;
};

// What a JSON string literal must escape (quote, backslash, control characters), and, for
// member texts, what sends a text to the slow path: '_' (a possible "_xHHHH_") and NUL.
constexpr std::array<char, 256> escape_table = [] {
  std::array<char, 256> t{};
  for (int c = 0; c < 0x20; ++c) t[c] = 'u';
  t['\b'] = 'b';
  t['\f'] = 'f';
  t['\n'] = 'n';
  t['\r'] = 'r';
  t['\t'] = 't';
  t['"'] = '"';
  t['\\'] = '\\';
  return t;
}();

constexpr uint64_t ones = 0x0101010101010101ULL;
constexpr uint64_t highs = 0x8080808080808080ULL;

// The bytes of `w` that are control characters, quotes or backslashes (or, with `underscore`,
// '_' or NUL, which send a member text to the slow path), as high bits; the lowest set bit is
// always exact, so it marks the first such byte.
template <bool underscore>
uint64_t care_mask(uint64_t w) {
  auto has_byte = [w](unsigned char b) {
    uint64_t x = w ^ (ones * b);
    return (x - ones) & ~x & highs;
  };
  uint64_t any = ((w - ones * 0x20) & ~w & highs) | has_byte('"') | has_byte('\\');
  if constexpr (underscore) any |= has_byte('_');
  return any;
}

char* put_escaped(char* o, unsigned char c) {
  char e = escape_table[c];
  o[0] = '\\';
  if (e == 'u') {
    static const char hex[] = "0123456789abcdef";
    o[1] = 'u';
    o[2] = '0';
    o[3] = '0';
    o[4] = hex[c >> 4];
    o[5] = hex[c & 0xf];
    return o + 6;
  }
  o[1] = e;
  return o + 2;
}

// Writes `v` (valid UTF-8) as a JSON string literal, eight bytes at a time where none needs
// care. As a member text (`member`) it gives up, writing nothing, when the text holds an
// escape match or a NUL, which only the slow path handles; otherwise it always succeeds.
template <bool member>
[[gnu::always_inline]] inline bool put_text(Writer& w, std::string_view v) {
  w.reserve(v.size() * 6 + 2);
  char* const begin = w.take();
  char* o = begin;
  *o++ = '"';
  const char* p = v.data();
  const char* const end = p + v.size();
  // Handles the byte at p, which needs care; false sends the text to the slow path.
  auto careful = [&]() {
    unsigned char c = static_cast<unsigned char>(*p);
    if constexpr (member) {
      if (c == '\0' || (c == '_' && xml_escape_at(v, static_cast<size_t>(p - v.data())) >= 0)) return false;
    }
    if (escape_table[c])
      o = put_escaped(o, c);
    else
      *o++ = static_cast<char>(c);
    ++p;
    return true;
  };
  while (end - p >= 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    uint64_t mask = care_mask<member>(word);
    // Eight bytes are copied either way; only those before the first one needing care count.
    std::memcpy(o, p, 8);
    if (mask == 0) {
      o += 8;
      p += 8;
      continue;
    }
    int plain = std::countr_zero(mask) >> 3;
    o += plain;
    p += plain;
    if (!careful()) {
      w.give(begin);
      return false;
    }
  }
  while (p < end) {
    if (!escape_table[static_cast<unsigned char>(*p)] && (!member || (*p != '_' && *p != '\0'))) {
      *o++ = *p++;
    } else if (!careful()) {
      w.give(begin);
      return false;
    }
  }
  *o++ = '"';
  w.give(o);
  return true;
}

[[gnu::always_inline]] inline void put_key(Writer& w, bool& first, std::string_view key) {
  w.reserve(1);
  if (!first) w.put(',');
  first = false;
  put_text<false>(w, key);
  w.reserve(1);
  w.put(':');
}

void put_literal(Writer& w, std::string_view text) {
  w.reserve(text.size());
  w.put(text.data(), text.size());
}

void put_object(Writer& w, const dom::object& object);
void put_array(Writer& w, const dom::array& array);

// Writes a value that no text rule touches (numbers, booleans, null, texts inside arrays);
// objects and arrays are walked for the objects they hold.
void put_plain(Writer& w, const dom::element& e) {
  char buf[json::double_buffer_size];
  switch (e.type()) {
    case dom::element_type::OBJECT:
      put_object(w, dom::object(e));
      break;
    case dom::element_type::ARRAY:
      put_array(w, dom::array(e));
      break;
    case dom::element_type::STRING:
      put_text<false>(w, std::string_view(e));
      break;
    case dom::element_type::INT64:
      put_literal(w, std::string_view(buf, std::to_chars(buf, buf + sizeof buf, int64_t(e)).ptr));
      break;
    case dom::element_type::UINT64:
      put_literal(w, std::string_view(buf, std::to_chars(buf, buf + sizeof buf, uint64_t(e)).ptr));
      break;
    case dom::element_type::DOUBLE: {
      put_literal(w, std::string_view(buf, json::write_double(buf, double(e))));
      break;
    }
    case dom::element_type::BOOL:
      put_literal(w, bool(e) ? "true" : "false");
      break;
    case dom::element_type::NULL_VALUE:
      put_literal(w, "null");
      break;
  }
}

void put_array(Writer& w, const dom::array& array) {
  w.reserve(1);
  w.put('[');
  bool first = true;
  for (dom::element e : array) {
    if (!first) {
      w.reserve(1);
      w.put(',');
    }
    first = false;
    put_plain(w, e);
  }
  w.reserve(1);
  w.put(']');
}

// The text of a member after decoding and sanitizing, in `scratch`. Texts from the parser are
// valid UTF-8 already and decoding only adds valid UTF-8, so only NUL characters remain to be
// dropped.
std::string_view clean_text(std::string_view text, std::string& scratch) {
  scratch.clear();
  if (has_xml_escape(text))
    decode_xml_into(text, scratch);
  else
    scratch.assign(text);
  std::erase(scratch, '\0');
  return scratch;
}

// The positions of the members that a later member of the same name replaces, in order: a
// page is read as a map from names to values, in which a name holds the last value given for
// it. Empty, without allocating, when every name is given once.
std::vector<uint32_t> replaced_members(const dom::object& object) {
  // The records of a page give the same names in the same order: the names of the last object
  // found without a duplicate are kept (each as its length and its bytes), and an object that
  // gives exactly those needs no search.
  thread_local std::string known;
  size_t at = 0;
  bool same = true;
  for (dom::key_value_pair member : object) {
    std::string_view key = member.key;
    uint32_t length = static_cast<uint32_t>(key.size());
    if (at + sizeof length + length > known.size() ||
        std::memcmp(known.data() + at, &length, sizeof length) != 0 ||
        std::memcmp(known.data() + at + sizeof length, key.data(), length) != 0) {
      same = false;
      break;
    }
    at += sizeof length + length;
  }
  std::vector<uint32_t> replaced;
  if (same && at == known.size()) return replaced;

  thread_local std::vector<std::string_view> keys;
  thread_local std::vector<uint32_t> slots;
  keys.clear();
  for (dom::key_value_pair member : object) keys.push_back(member.key);
  auto remember = [&] {
    known.clear();
    for (std::string_view key : keys) {
      uint32_t length = static_cast<uint32_t>(key.size());
      known.append(reinterpret_cast<const char*>(&length), sizeof length);
      known.append(key);
    }
  };
  if (keys.size() < 2) {
    remember();
    return replaced;
  }
  size_t size = 16;
  while (size < keys.size() * 2) size *= 2;
  slots.assign(size, 0);
  const size_t mask = size - 1;
  for (uint32_t i = 0; i < keys.size(); ++i) {
    size_t h = std::hash<std::string_view>{}(keys[i]) & mask;
    while (slots[h] != 0 && keys[slots[h] - 1] != keys[i]) h = (h + 1) & mask;
    if (slots[h] != 0) replaced.push_back(slots[h] - 1);
    slots[h] = i + 1;
  }
  if (replaced.empty()) remember();
  std::sort(replaced.begin(), replaced.end());
  return replaced;
}

void put_object(Writer& w, const dom::object& object) {
  w.reserve(1);
  w.put('{');
  bool first = true;
  const std::vector<uint32_t> replaced = replaced_members(object);
  auto next_replaced = replaced.begin();
  uint32_t position = 0;
  for (dom::key_value_pair member : object) {
    if (next_replaced != replaced.end() && *next_replaced == position++) {
      ++next_replaced;
      continue;
    }
    const dom::element& value = member.value;
    switch (value.type()) {
      case dom::element_type::STRING: {
        std::string_view text(value);
        if (text.empty()) break;
        size_t before = w.position();
        bool was_first = first;
        put_key(w, first, member.key);
        if (put_text<true>(w, text)) break;
        // The slow path: decode, drop NULs, and leave the member out when nothing is left.
        thread_local std::string scratch;
        std::string_view cleaned = clean_text(text, scratch);
        if (cleaned.empty()) {
          w.rewind(before);
          first = was_first;
          break;
        }
        put_text<false>(w, cleaned);
        break;
      }
      case dom::element_type::OBJECT:
        put_key(w, first, member.key);
        put_object(w, dom::object(value));
        break;
      case dom::element_type::ARRAY:
        put_key(w, first, member.key);
        put_array(w, dom::array(value));
        break;
      default:
        put_key(w, first, member.key);
        put_plain(w, value);
    }
  }
  w.reserve(1);
  w.put('}');
}

// Integer literals beyond the 64-bit range that the parser refuses; a generic JSON reader
// reads them as doubles, and so do we after the repair.
bool integer_out_of_range(std::string_view token) {
  bool negative = !token.empty() && token[0] == '-';
  std::string_view digits = token.substr(negative ? 1 : 0);
  std::string_view limit = negative ? "9223372036854775808" : "18446744073709551615";
  if (digits.size() != limit.size()) return digits.size() > limit.size();
  return digits > limit;
}

// Rewrites what the parser refuses but a page may still hold: invalid UTF-8 inside texts
// (dropped), lone surrogate escapes (read as U+FFFD) and integers beyond 64 bits (read as
// doubles). Returns nothing when there was nothing to rewrite.
std::optional<std::string> repair_json_text(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 16);
  bool changed = false;
  bool in_text = false;
  size_t i = 0;
  auto hex4 = [&](size_t at) -> int {
    if (at + 4 > s.size()) return -1;
    int v = 0;
    for (size_t k = 0; k < 4; ++k) {
      int h = hex_value(s[at + k]);
      if (h < 0) return -1;
      v = v << 4 | h;
    }
    return v;
  };
  while (i < s.size()) {
    char c = s[i];
    if (!in_text) {
      if (c == '"') {
        in_text = true;
        out += c;
        ++i;
      } else if (c == '-' || (c >= '0' && c <= '9')) {
        size_t end = i + 1;
        bool integral = true;
        while (end < s.size() && (std::isdigit(static_cast<unsigned char>(s[end])) || s[end] == '.' ||
                                  s[end] == 'e' || s[end] == 'E' || s[end] == '+' || s[end] == '-')) {
          if (!std::isdigit(static_cast<unsigned char>(s[end]))) integral = false;
          ++end;
        }
        std::string_view token = s.substr(i, end - i);
        out += token;
        if (integral && integer_out_of_range(token)) {
          out += ".0";
          changed = true;
        }
        i = end;
      } else {
        out += c;
        ++i;
      }
      continue;
    }
    if (c == '"') {
      in_text = false;
      out += c;
      ++i;
    } else if (c == '\\' && i + 1 < s.size() && s[i + 1] == 'u') {
      int code = hex4(i + 2);
      if (code >= 0xd800 && code <= 0xdbff && i + 11 < s.size() && s[i + 6] == '\\' && s[i + 7] == 'u' &&
          hex4(i + 8) >= 0xdc00 && hex4(i + 8) <= 0xdfff) {
        out.append(s.data() + i, 12);
        i += 12;
      } else if (code >= 0xd800 && code <= 0xdfff) {
        out += "\\ufffd";
        changed = true;
        i += 6;
      } else {
        out.append(s.data() + i, 2);
        i += 2;
      }
    } else if (c == '\\' && i + 1 < s.size()) {
      out.append(s.data() + i, 2);
      i += 2;
    } else {
      size_t n = utf8::sequence_length(s, i);
      if (n == 0) {
        changed = true;
        ++i;
      } else {
        out.append(s.data() + i, n);
        i += n;
      }
    }
  }
  if (!changed) return std::nullopt;
  return out;
}

const char* kind_name(dom::element_type t) {
  switch (t) {
    case dom::element_type::ARRAY:
      return "array";
    case dom::element_type::STRING:
      return "string";
    case dom::element_type::BOOL:
      return "bool";
    default:
      return "number";
  }
}

dom::parser& thread_parser() { return json::thread_parser(); }

}  // namespace

void remove_blank_json_elements_and_decode_xml(const dom::object& object, std::string& out) {
  Writer w(out, 0);
  put_object(w, object);
}

namespace {

// Parses and cleans into `out` (emptied first), which may be the body's own buffer: the parse
// keeps nothing of the text. `padded` says the body's buffer has the parser's padding after its
// end.
Status parse_and_clean_into(std::string_view body, bool padded, std::string& out) {
  dom::parser& parser = thread_parser();
  json::make_room(parser, body.size());
  dom::element root;
  auto error = parser.parse(body.data(), body.size(), !padded).get(root);
  std::optional<std::string> repaired;
  if (error) {
    if (error != simdjson::UTF8_ERROR && error != simdjson::STRING_ERROR && error != simdjson::NUMBER_ERROR)
      return fail(simdjson::error_message(error));
    repaired = repair_json_text(body);
    if (!repaired) return fail(simdjson::error_message(error));
    error = parser.parse(repaired->data(), repaired->size(), true).get(root);
    if (error) return fail(simdjson::error_message(error));
  }
  size_t hint = repaired ? repaired->size() : body.size();
  out.clear();
  // The writer asks for the page's size plus a little; a reused buffer keeps room for a page a
  // bit larger than this one, so that it is not moved for the next.
  if (out.capacity() < hint + 1024) out.reserve(hint + hint / 4 + 1024);
  if (root.is_null()) {
    out = "null";
    return {};
  }
  if (!root.is_object())
    return fail(std::string("json: cannot unmarshal ") + kind_name(root.type()) + " into a JSON object");
  Writer w(out, hint);
  put_object(w, dom::object(root));
  return {};
}

}  // namespace

Result<std::string> clean_removing_json_elements(std::string_view body) {
  std::string out;
  if (auto st = parse_and_clean_into(body, false, out); !st) return fail(st.error());
  return out;
}

static_assert(page_padding == simdjson::SIMDJSON_PADDING);

Status clean_page_reusing_buffer(std::string& page) {
  if (page.capacity() - page.size() < simdjson::SIMDJSON_PADDING)
    page.reserve(page.size() + simdjson::SIMDJSON_PADDING);
  if (auto st = parse_and_clean_into(page, true, page); !st) return st;
  if (page.capacity() - page.size() < simdjson::SIMDJSON_PADDING)
    page.reserve(page.size() + simdjson::SIMDJSON_PADDING);
  return {};
}

std::string decode_xml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  decode_xml_into(text, out);
  return out;
}

std::string sanitize_json_string(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '\0') {
      ++i;
      continue;
    }
    size_t n = utf8::sequence_length(text, i);
    if (n == 0) {
      ++i;
      continue;
    }
    out.append(text.data() + i, n);
    i += n;
  }
  return out;
}

}  // namespace bc2pg
