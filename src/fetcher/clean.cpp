#include "fetcher/clean.hpp"

#include <simdjson.h>

#include <array>
#include <charconv>
#include <cstring>
#include <optional>

#include "platform/json_write.hpp"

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

// Length of the valid UTF-8 sequence at s[i] (1 for ASCII), or 0 when the byte there does not
// start one.
size_t utf8_length_at(std::string_view s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return 1;
  size_t n;
  unsigned min;
  if (c >= 0xc2 && c <= 0xdf) {
    n = 2;
    min = 0x80;
  } else if (c >= 0xe0 && c <= 0xef) {
    n = 3;
    min = 0x800;
  } else if (c >= 0xf0 && c <= 0xf4) {
    n = 4;
    min = 0x10000;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  unsigned cp = c & (0xff >> (n + 1));
  for (size_t k = 1; k < n; ++k) {
    unsigned char cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xc0) != 0x80) return 0;
    cp = cp << 6 | (cc & 0x3f);
  }
  if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
  return n;
}

// What a JSON string literal must escape: quote, backslash and the control characters.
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

// Appends `v`, known to be valid UTF-8, as a JSON string literal; plain runs are copied whole.
void append_text(std::string& out, std::string_view v) {
  out += '"';
  const char* p = v.data();
  const char* end = p + v.size();
  const char* run = p;
  for (; p < end; ++p) {
    char e = escape_table[static_cast<unsigned char>(*p)];
    if (!e) continue;
    out.append(run, p - run);
    run = p + 1;
    if (e == 'u') {
      static const char hex[] = "0123456789abcdef";
      unsigned char c = static_cast<unsigned char>(*p);
      char u[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xf]};
      out.append(u, 6);
    } else {
      char two[2] = {'\\', e};
      out.append(two, 2);
    }
  }
  out.append(run, end - run);
  out += '"';
}

void append_key(std::string& out, bool& first, std::string_view key) {
  if (!first) out += ',';
  first = false;
  append_text(out, key);
  out += ':';
}

void append_array(const dom::array& array, std::string& out);

// Writes a value that no cleaning rule touches (numbers, booleans, null, texts inside arrays).
void append_plain(const dom::element& e, std::string& out) {
  switch (e.type()) {
    case dom::element_type::OBJECT:
      remove_blank_json_elements_and_decode_xml(dom::object(e), out);
      break;
    case dom::element_type::ARRAY:
      append_array(dom::array(e), out);
      break;
    case dom::element_type::STRING:
      append_text(out, std::string_view(e));
      break;
    case dom::element_type::INT64:
      json::append_int(out, int64_t(e));
      break;
    case dom::element_type::UINT64: {
      char buf[24];
      auto r = std::to_chars(buf, buf + sizeof buf, uint64_t(e));
      out.append(buf, r.ptr);
      break;
    }
    case dom::element_type::DOUBLE:
      json::append_double(out, double(e));
      break;
    case dom::element_type::BOOL:
      out += bool(e) ? "true" : "false";
      break;
    case dom::element_type::NULL_VALUE:
      out += "null";
      break;
  }
}

void append_array(const dom::array& array, std::string& out) {
  out += '[';
  bool first = true;
  for (dom::element e : array) {
    if (!first) out += ',';
    first = false;
    append_plain(e, out);
  }
  out += ']';
}

// The text of a member after decoding and sanitizing; `scratch` holds it when it changed.
// Texts from the parser are valid UTF-8 already and decoding only adds valid UTF-8, so only
// NUL characters remain to be dropped.
std::string_view clean_text(std::string_view text, std::string& scratch) {
  if (has_xml_escape(text)) {
    scratch.clear();
    decode_xml_into(text, scratch);
    text = scratch;
  }
  if (std::memchr(text.data(), 0, text.size()) == nullptr) return text;
  std::string without_nul;
  without_nul.reserve(text.size());
  for (char c : text)
    if (c != '\0') without_nul += c;
  scratch = std::move(without_nul);
  return scratch;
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
      size_t n = utf8_length_at(s, i);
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

Result<std::string> write_clean(const dom::element& root, size_t size_hint) {
  if (root.is_null()) return std::string("null");
  if (!root.is_object())
    return fail(std::string("json: cannot unmarshal ") + kind_name(root.type()) + " into a JSON object");
  std::string out;
  out.reserve(size_hint + 64);
  remove_blank_json_elements_and_decode_xml(dom::object(root), out);
  return out;
}

dom::parser& thread_parser() {
  // One parser per thread: its buffers grow to the largest page the thread has seen and are
  // reused for every page after it.
  thread_local dom::parser parser;
  return parser;
}

}  // namespace

void remove_blank_json_elements_and_decode_xml(const dom::object& object, std::string& out) {
  thread_local std::string scratch;
  out += '{';
  bool first = true;
  for (dom::key_value_pair member : object) {
    const dom::element& value = member.value;
    switch (value.type()) {
      case dom::element_type::STRING: {
        std::string_view text(value);
        if (text.empty()) break;
        text = clean_text(text, scratch);
        if (text.empty()) break;
        append_key(out, first, member.key);
        append_text(out, text);
        break;
      }
      case dom::element_type::OBJECT:
        append_key(out, first, member.key);
        remove_blank_json_elements_and_decode_xml(dom::object(value), out);
        break;
      case dom::element_type::ARRAY:
        append_key(out, first, member.key);
        append_array(dom::array(value), out);
        break;
      default:
        append_key(out, first, member.key);
        append_plain(value, out);
    }
  }
  out += '}';
}

Result<std::string> clean_removing_json_elements(std::string_view body) {
  dom::parser& parser = thread_parser();
  dom::element root;
  auto error = parser.parse(body.data(), body.size(), true).get(root);
  if (!error) return write_clean(root, body.size());
  if (error != simdjson::UTF8_ERROR && error != simdjson::STRING_ERROR && error != simdjson::NUMBER_ERROR)
    return fail(simdjson::error_message(error));
  auto repaired = repair_json_text(body);
  if (!repaired) return fail(simdjson::error_message(error));
  error = parser.parse(repaired->data(), repaired->size(), true).get(root);
  if (error) return fail(simdjson::error_message(error));
  return write_clean(root, repaired->size());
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
    size_t n = utf8_length_at(text, i);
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
