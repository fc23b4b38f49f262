#include "platform/json_write.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "platform/escape.hpp"
#include "platform/utf8.hpp"

namespace bc2pg::json {

namespace {

const char hex_digits[] = "0123456789abcdef";

void append_u_escape(std::string& out, unsigned code) {
  out += "\\u";
  out += hex_digits[(code >> 12) & 0xf];
  out += hex_digits[(code >> 8) & 0xf];
  out += hex_digits[(code >> 4) & 0xf];
  out += hex_digits[code & 0xf];
}

}  // namespace

void append_string(std::string& out, std::string_view v, bool html_safe) {
  out += '"';
  size_t i = 0;
  while (i < v.size()) {
    unsigned char c = static_cast<unsigned char>(v[i]);
    if (c < 0x80) {
      if (std::string_view escape = short_escape(c); !escape.empty())
        out += escape;
      else if (c < 0x20 || (html_safe && (c == '<' || c == '>' || c == '&')))
        append_u_escape(out, c);
      else
        out += static_cast<char>(c);
      ++i;
      continue;
    }
    size_t n = utf8::sequence_length(v, i);
    if (n == 0) {
      out += "\xef\xbf\xbd";
      ++i;
      continue;
    }
    // U+2028 and U+2029 are E2 80 A8 / E2 80 A9.
    if (n == 3 && c == 0xe2 && static_cast<unsigned char>(v[i + 1]) == 0x80 &&
        (static_cast<unsigned char>(v[i + 2]) == 0xa8 || static_cast<unsigned char>(v[i + 2]) == 0xa9)) {
      append_u_escape(out, static_cast<unsigned char>(v[i + 2]) == 0xa8 ? 0x2028 : 0x2029);
    } else {
      out.append(v.data() + i, n);
    }
    i += n;
  }
  out += '"';
}

namespace {

// The common case of a number with few decimals, written as the general path below would write
// it but without its shortest-form search; nullptr leaves the number to that path.
// With |v| * 10^k below 2^49 the product is within 1/4 of an integer whenever some k-decimal
// rounds to v, and at most one does, so the first k whose nearest k-decimal divides back to
// v exactly gives the fewest decimals, which in plain decimal notation is the shortest text.
char* short_decimal(double v, char* buf) {
  static constexpr double powers[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                      1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};
  double a = std::fabs(v);
  // Below 1e-6 the general writer switches to an exponent; zero keeps its sign there.
  if (!(a >= 1e-6)) return nullptr;
  constexpr double limit = 562949953421312.0;  // 2^49
  for (int k = 0; k < static_cast<int>(std::size(powers)); ++k) {
    double scaled = a * powers[k];
    if (!(scaled < limit)) return nullptr;
    double n = std::nearbyint(scaled);
    if (n / powers[k] != a) continue;
    char digits[24];
    char* d_end = std::to_chars(digits, digits + sizeof digits, static_cast<uint64_t>(n)).ptr;
    int count = static_cast<int>(d_end - digits);
    char* o = buf;
    if (v < 0) *o++ = '-';
    if (k == 0) {
      std::memcpy(o, digits, static_cast<size_t>(count));
      return o + count;
    }
    if (count <= k) {
      *o++ = '0';
      *o++ = '.';
      for (int z = count; z < k; ++z) *o++ = '0';
      std::memcpy(o, digits, static_cast<size_t>(count));
      return o + count;
    }
    std::memcpy(o, digits, static_cast<size_t>(count - k));
    o += count - k;
    *o++ = '.';
    std::memcpy(o, digits + count - k, static_cast<size_t>(k));
    return o + k;
  }
  return nullptr;
}

}  // namespace

char* write_double(char* buf, double v) {
  if (char* end = short_decimal(v, buf)) return end;
  double a = std::fabs(v);
  std::to_chars_result r;
  if (a != 0 && (a < 1e-6 || a >= 1e21)) {
    r = std::to_chars(buf, buf + double_buffer_size, v, std::chars_format::scientific);
    // "1e-07" -> "1e-7": at most one leading zero of a two-digit exponent goes.
    char* e = std::find(buf, r.ptr, 'e');
    if (e + 3 < r.ptr && e[2] == '0') {
      std::copy(e + 3, r.ptr, e + 2);
      --r.ptr;
    }
  } else if (a >= 9007199254740992.0) {  // 2^53: every such double is an integer
    // The shortest digits that read back as v, then zeros up to the decimal point. The exact
    // digits read back as the same double too, but an integer field takes them for the integer
    // they spell: -2^63 written as "-9223372036854775808" would stage the 64-bit minimum where
    // the page held a literal below it.
    r = std::to_chars(buf, buf + double_buffer_size, v, std::chars_format::scientific);
    char* e = std::find(buf, r.ptr, 'e');
    int exponent = 0;
    std::from_chars(e + 2, r.ptr, exponent);  // "e+NN": the fixed branch holds a below 1e21
    char* o = buf + (v < 0 ? 2 : 1);          // after the sign and the first digit
    char* point = o;
    if (point < e && *point == '.') {
      std::copy(point + 1, e, point);
      o = e - 1;
    }
    int digits = static_cast<int>(o - buf) - (v < 0 ? 1 : 0);
    for (; digits <= exponent; ++digits) *o++ = '0';
    r.ptr = o;
  } else {
    r = std::to_chars(buf, buf + double_buffer_size, v, std::chars_format::fixed);
  }
  return r.ptr;
}

void append_double(std::string& out, double v) {
  char buf[double_buffer_size];
  out.append(buf, write_double(buf, v));
}

void append_int(std::string& out, int64_t v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

}  // namespace bc2pg::json
