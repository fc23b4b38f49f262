#include "platform/json_write.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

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
      switch (c) {
        case '"':
          out += "\\\"";
          break;
        case '\\':
          out += "\\\\";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\r':
          out += "\\r";
          break;
        case '\t':
          out += "\\t";
          break;
        case '<':
        case '>':
        case '&':
          if (html_safe)
            append_u_escape(out, c);
          else
            out += static_cast<char>(c);
          break;
        default:
          if (c < 0x20)
            append_u_escape(out, c);
          else
            out += static_cast<char>(c);
      }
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

void append_double(std::string& out, double v) {
  char buf[64];
  double a = std::fabs(v);
  std::to_chars_result r;
  if (a != 0 && (a < 1e-6 || a >= 1e21)) {
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    // "1e-07" -> "1e-7": at most one leading zero of a two-digit exponent goes.
    char* e = std::find(buf, r.ptr, 'e');
    if (e + 3 < r.ptr && e[2] == '0') {
      std::copy(e + 3, r.ptr, e + 2);
      --r.ptr;
    }
  } else {
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  }
  out.append(buf, r.ptr);
}

void append_int(std::string& out, int64_t v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

}  // namespace bc2pg::json
