#include "page/page_rules.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/json_write.hpp"
#include "platform/utf8.hpp"

namespace bc2pg::page_rules {

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Integer literals beyond the 64-bit range, which the parser refuses.
bool integer_out_of_range(std::string_view token) {
  bool negative = !token.empty() && token[0] == '-';
  std::string_view digits = token.substr(negative ? 1 : 0);
  std::string_view limit = negative ? "9223372036854775808" : "18446744073709551615";
  if (digits.size() != limit.size()) return digits.size() > limit.size();
  return digits > limit;
}

}  // namespace

char* write_utf8(char* out, uint32_t code) {
  if (code < 0x80) {
    *out++ = static_cast<char>(code);
  } else if (code < 0x800) {
    *out++ = static_cast<char>(0xc0 | code >> 6);
    *out++ = static_cast<char>(0x80 | (code & 0x3f));
  } else if (code < 0x10000) {
    *out++ = static_cast<char>(0xe0 | code >> 12);
    *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    *out++ = static_cast<char>(0x80 | (code & 0x3f));
  } else {
    *out++ = static_cast<char>(0xf0 | code >> 18);
    *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3f));
    *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    *out++ = static_cast<char>(0x80 | (code & 0x3f));
  }
  return out;
}

void append_utf8(std::string& out, uint32_t code) {
  char buf[4];
  out.append(buf, write_utf8(buf, code));
}

int hex4_at(std::string_view s, size_t at) {
  if (at + 4 > s.size()) return -1;
  int code = 0;
  for (size_t k = 0; k < 4; ++k) {
    int h = hex_value(s[at + k]);
    if (h < 0) return -1;
    code = code << 4 | h;
  }
  return code;
}

int xml_escape_at(std::string_view s, size_t i) {
  if (i + 7 > s.size() || s[i] != '_' || s[i + 1] != 'x' || s[i + 6] != '_') return -1;
  return hex4_at(s, i + 2);
}

namespace {

// Where the first "_xHHHH_" of `s` at or after `from` starts, or npos.
size_t next_xml_escape(std::string_view s, size_t from) {
  size_t i = s.find('_', from);
  while (i != std::string_view::npos && xml_escape_at(s, i) < 0) i = s.find('_', i + 1);
  return i;
}

// `s` with its escapes decoded from `first` (the first escape, or npos) on, written at `out`;
// its end.
// Each escape of seven bytes gives at most three, so the result is never longer than `s`.
char* write_xml_decoded(std::string_view s, size_t first, char* out) {
  size_t copied = 0;
  for (size_t i = first; i != std::string_view::npos; i = next_xml_escape(s, copied)) {
    const int code = xml_escape_at(s, i);
    std::memcpy(out, s.data() + copied, i - copied);
    out += i - copied;
    if (code >= 0xd800 && code <= 0xdfff)
      out = write_utf8(out, 0xfffd);
    else if (code != 0)
      out = write_utf8(out, static_cast<uint32_t>(code));
    copied = i + 7;
  }
  std::memcpy(out, s.data() + copied, s.size() - copied);
  return out + (s.size() - copied);
}

}  // namespace

void decode_xml_into(std::string_view s, std::string& out) {
  const size_t at = out.size();
  out.resize(at + s.size());
  out.resize(static_cast<size_t>(write_xml_decoded(s, next_xml_escape(s, 0), out.data() + at) - out.data()));
}

void sanitize_into(std::string_view s, std::string& out) {
  std::string without_nul;
  without_nul.reserve(s.size());
  for (char ch : s)
    if (ch != '\0') without_nul += ch;
  for (size_t k = 0; k < without_nul.size();) {
    const size_t n = utf8::sequence_length(without_nul, k);
    if (n == 0) {
      ++k;
      continue;
    }
    out.append(without_nul, k, n);
    k += n;
  }
}

std::string_view clean_text(std::string_view text, std::string& scratch) {
  const size_t first = next_xml_escape(text, 0);
  const bool nul = std::memchr(text.data(), 0, text.size()) != nullptr;
  if (first == std::string_view::npos && !nul) return text;
  const size_t start = scratch.size();
  scratch.resize(start + text.size());
  char* end = write_xml_decoded(text, first, scratch.data() + start);
  if (nul) end = std::remove(scratch.data() + start, end, '\0');
  scratch.resize(static_cast<size_t>(end - scratch.data()));
  return std::string_view(scratch).substr(start);
}

namespace {

// Where the string opening at s[i] ends: one past its closing quote, else the text's end.
size_t string_end(std::string_view s, size_t i) {
  for (size_t k = i + 1; k < s.size(); ++k) {
    if (s[k] == '\\')
      ++k;
    else if (s[k] == '"')
      return k + 1;
  }
  return s.size();
}

// The length of the surrogate escape at s[k] ("\u"): 12 for a pair, 6 for a lone one, 0 when
// it is no surrogate.
size_t surrogate_escape_at(std::string_view s, size_t k) {
  const int code = hex4_at(s, k + 2);
  if (code < 0xd800 || code > 0xdfff) return 0;
  if (code <= 0xdbff && k + 12 <= s.size() && s[k + 6] == '\\' && s[k + 7] == 'u') {
    const int low = hex4_at(s, k + 8);
    if (low >= 0xdc00 && low <= 0xdfff) return 12;
  }
  return 6;
}

// Whether the string token holds what the parser refuses in a text: an invalid UTF-8 byte or a
// lone surrogate escape.
bool needs_mending(std::string_view token) {
  for (size_t k = 1; k < token.size();) {
    if (token[k] == '\\' && k + 1 < token.size()) {
      const size_t n = token[k + 1] == 'u' ? surrogate_escape_at(token, k) : 0;
      if (n == 6) return true;
      k += n == 12 ? 12 : 2;
    } else if (const size_t n = utf8::sequence_length(token, k); n == 0) {
      return true;
    } else {
      k += n;
    }
  }
  return false;
}

// The token with each lone surrogate escape as U+FFFD and each invalid byte as `invalid`.
void mend_bytes(std::string& out, std::string_view token, std::string_view invalid) {
  for (size_t k = 0; k < token.size();) {
    if (token[k] == '\\' && k + 1 < token.size()) {
      const size_t n = token[k + 1] == 'u' ? surrogate_escape_at(token, k) : 0;
      if (n == 6) {
        out += "\\ufffd";
        k += 6;
      } else {
        const size_t length = n == 12 ? 12 : 2;
        out.append(token, k, length);
        k += length;
      }
    } else if (const size_t n = utf8::sequence_length(token, k); n == 0) {
      out += invalid;
      ++k;
    } else {
      out.append(token, k, n);
      k += n;
    }
  }
}

// The bytes of a string token's JSON text, a lone surrogate as U+FFFD and invalid bytes kept;
// false for a token that is no JSON string (its fault is left for the parser to name).
bool unescape(std::string_view token, std::string& out) {
  if (token.size() < 2 || token.back() != '"') return false;
  const std::string_view inner = token.substr(1, token.size() - 2);
  for (size_t k = 0; k < inner.size(); ++k) {
    const char c = inner[k];
    if (static_cast<unsigned char>(c) < 0x20) return false;
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++k == inner.size()) return false;
    if (const int byte = escaped_byte(inner[k]); byte >= 0) {
      out += static_cast<char>(byte);
      continue;
    }
    if (inner[k] != 'u') return false;
    const int code = hex4_at(inner, k + 1);
    if (code < 0) return false;
    const size_t n = surrogate_escape_at(inner, k - 1);
    if (n == 12) {
      const int low = hex4_at(inner, k + 7);
      append_utf8(out, 0x10000 + ((static_cast<uint32_t>(code) - 0xd800) << 10) +
                           (static_cast<uint32_t>(low) - 0xdc00));
    } else {
      append_utf8(out, n == 6 ? 0xfffd : static_cast<uint32_t>(code));
    }
    k += n == 12 ? 10 : 4;
  }
  return true;
}

// A member's text cleaned as the clean-up cleans it (escapes decoded, then NUL characters
// dropped, then invalid bytes), written as a JSON string that clean_text gives back unchanged.
void append_cleaned_member_text(std::string& out, std::string_view bytes) {
  std::string decoded;
  decode_xml_into(bytes, decoded);
  std::string cleaned;
  cleaned.reserve(decoded.size());
  sanitize_into(decoded, cleaned);
  // clean_text decodes before it drops NULs, so a NUL between each "_" and an "x" that comes to
  // follow it keeps what the bytes dropped above brought together from reading as an escape, and
  // an escape decoded above from being decoded again. Both are ASCII: no character is split.
  std::string kept;
  kept.reserve(cleaned.size() + 8);
  for (size_t k = 0; k < cleaned.size(); ++k) {
    if (cleaned[k] == 'x' && k > 0 && cleaned[k - 1] == '_') kept += '\0';
    kept += cleaned[k];
  }
  json::append_string(out, kept, false);
}

}  // namespace

std::optional<std::string> repair_json_text(std::string_view s, Repair what) {
  std::string out;
  out.reserve(s.size() + 16);
  bool changed = false;
  std::vector<char> open;  // the objects and arrays around the place read, by their opening byte
  bool expect_name = what == Repair::name;
  size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '"') {
      const size_t end = string_end(s, i);
      const std::string_view token = s.substr(i, end - i);
      const bool member_text =
          open.empty() ? what == Repair::member_text && !expect_name : open.back() == '{' && !expect_name;
      if (what == Repair::numbers || !needs_mending(token)) {
        out += token;
      } else {
        changed = true;
        std::string bytes;
        if (expect_name)
          mend_bytes(out, token, "\\ufffd");
        else if (member_text && unescape(token, bytes))
          append_cleaned_member_text(out, bytes);
        else
          mend_bytes(out, token, "");
      }
      expect_name = false;
      i = end;
      continue;
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
      size_t end = i + 1;
      bool integral = true;
      while (end < s.size() && (std::isdigit(static_cast<unsigned char>(s[end])) || s[end] == '.' ||
                                s[end] == 'e' || s[end] == 'E' || s[end] == '+' || s[end] == '-')) {
        if (!std::isdigit(static_cast<unsigned char>(s[end]))) integral = false;
        ++end;
      }
      const std::string_view token = s.substr(i, end - i);
      out += token;
      if (integral && integer_out_of_range(token)) {
        out += ".0";
        changed = true;
      }
      i = end;
      continue;
    }
    if (c == '{' || c == '[') {
      open.push_back(c);
      expect_name = c == '{';
    } else if (c == '}' || c == ']') {
      if (!open.empty()) open.pop_back();
      expect_name = false;
    } else if (c == ',') {
      expect_name = !open.empty() && open.back() == '{';
    } else if (c == ':') {
      expect_name = false;
    }
    out += c;
    ++i;
  }
  if (!changed) return std::nullopt;
  return out;
}

namespace {

// Whether the number "-0" starts at s[i]; an exponent's "-0" ("1e-0") is none.
bool ends_minus_zero(std::string_view s, size_t i) {
  if (i + 1 >= s.size() || s[i] != '-' || s[i + 1] != '0') return false;
  if (i > 0 && (s[i - 1] == 'e' || s[i - 1] == 'E')) return false;
  if (i + 2 == s.size()) return true;
  const char c = s[i + 2];
  return !(c >= '0' && c <= '9') && c != '.' && c != 'e' && c != 'E';
}

}  // namespace

bool may_hold_minus_zero(std::string_view s) {
  for (const char* p = s.data();
       (p = static_cast<const char*>(std::memchr(p, '-', static_cast<size_t>(s.data() + s.size() - p)))) !=
       nullptr;
       ++p)
    if (ends_minus_zero(s, static_cast<size_t>(p - s.data()))) return true;
  return false;
}

std::optional<std::string> mend_minus_zero(std::string_view s) {
  if (!may_hold_minus_zero(s)) return std::nullopt;
  std::string out;
  bool changed = false;
  for (size_t i = 0; i < s.size();) {
    if (s[i] == '"') {
      const size_t end = string_end(s, i);
      out.append(s, i, end - i);
      i = end;
    } else if (ends_minus_zero(s, i)) {
      out += "-0.0";
      changed = true;
      i += 2;
    } else {
      out += s[i++];
    }
  }
  if (!changed) return std::nullopt;
  return out;
}

std::vector<uint32_t> replaced_members(std::span<const std::string_view> keys) {
  // The names of the last object found without a duplicate are kept (each as its length and its
  // bytes), and an object that gives exactly those needs no search.
  thread_local std::string known;
  size_t at = 0;
  bool same = true;
  for (std::string_view key : keys) {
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
  thread_local std::vector<uint32_t> slots;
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

char* write_cleaned_double(char* buf, double v) {
  if (v == -0x1p63) {
    constexpr std::string_view minimum = "-9223372036854775808";
    return std::copy(minimum.begin(), minimum.end(), buf);
  }
  return json::write_double(buf, v);
}

Reread_number reread_double(double v) {
  // Below 2^53 the writer gives an integral value as plain digits and any other with a point or
  // an exponent, so the text need not be written to tell which.
  if (std::fabs(v) < 0x1p53) {
    if (v != std::trunc(v)) return {Reread_number::Double, 0, 0, v};
    return {Reread_number::Int64, static_cast<int64_t>(v), 0, v};
  }
  char buf[json::double_buffer_size + 2];
  char* end = write_cleaned_double(buf, v);
  std::string_view text(buf, static_cast<size_t>(end - buf));
  Reread_number r{Reread_number::Double};
  r.d = v;
  if (text.find_first_of(".eE") != std::string_view::npos) return r;
  if (std::from_chars(buf, end, r.i).ec == std::errc()) {
    r.kind = Reread_number::Int64;
    return r;
  }
  if (buf[0] != '-' && std::from_chars(buf, end, r.u).ec == std::errc()) {
    r.kind = Reread_number::Uint64;
    return r;
  }
  // Digits beyond 64 bits are widened by the repair and read as the double they write.
  std::from_chars(buf, end, r.d);
  return r;
}

}  // namespace bc2pg::page_rules
