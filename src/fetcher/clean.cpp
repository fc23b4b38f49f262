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

#include "page/json_parser.hpp"
#include "page/page_rules.hpp"
#include "platform/json_write.hpp"

namespace bc2pg {

namespace {

namespace dom = simdjson::dom;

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
  for (size_t c = 0; c < 0x20; ++c) t[c] = 'u';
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
      if (c == '\0' || (c == '_' && page_rules::xml_escape_at(v, static_cast<size_t>(p - v.data())) >= 0))
        return false;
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
      put_literal(w, std::string_view(buf, page_rules::write_cleaned_double(buf, double(e))));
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

void put_object(Writer& w, const dom::object& object) {
  w.reserve(1);
  w.put('{');
  bool first = true;
  thread_local std::vector<std::string_view> keys;
  keys.clear();
  for (dom::key_value_pair member : object) keys.push_back(member.key);
  const std::vector<uint32_t> replaced = page_rules::replaced_members(keys);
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
        scratch.clear();
        std::string_view cleaned = page_rules::clean_text(text, scratch);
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

// Parses and cleans into `out` (emptied first), which may be the body's own buffer: the parse
// keeps nothing of the text. `padded` says the body's buffer has the parser's padding after its
// end.
Status parse_and_clean_into(std::string_view body, bool padded, std::string& out) {
  dom::parser& parser = thread_parser();
  // "-0" is the double -0, which the parser would read as the integer 0.
  std::optional<std::string> mended = page_rules::mend_minus_zero(body);
  if (mended) {
    body = *mended;
    padded = false;
  }
  json::make_room(parser, body.size());
  dom::element root;
  auto error = parser.parse(body.data(), body.size(), !padded).get(root);
  std::optional<std::string> repaired;
  if (error) {
    if (error != simdjson::UTF8_ERROR && error != simdjson::STRING_ERROR && error != simdjson::NUMBER_ERROR)
      return fail(simdjson::error_message(error));
    repaired = page_rules::repair_json_text(body, page_rules::Repair::document);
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
  page_rules::decode_xml_into(text, out);
  return out;
}

std::string sanitize_json_string(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  page_rules::sanitize_into(text, out);
  return out;
}

}  // namespace bc2pg
