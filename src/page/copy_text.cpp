#include "page/copy_text.hpp"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "page/blocks.hpp"

namespace bc2pg {

namespace {

// Per byte, the letter of its escape, or 0 for a byte that stands as it is.
constexpr std::array<char, 256> escapes = [] {
  std::array<char, 256> e{};
  e['\\'] = '\\';
  e['\t'] = 't';
  e['\n'] = 'n';
  e['\r'] = 'r';
  return e;
}();

char escape_of(char c) { return escapes[static_cast<unsigned char>(c)]; }

// The first byte from `p` on that needs an escape, or `end`. Texts rarely hold one, so the
// search goes a block of 16 bytes at a time.
const char* next_escape(const char* p, const char* end) {
  for (; end - p >= 16; p += page::Block::size)
    if (const uint32_t mask = page::copy_escapes(page::Block::load(p)).mask())
      return p + std::countr_zero(mask);
  for (; p < end; ++p)
    if (escape_of(*p) != 0) return p;
  return end;
}

}  // namespace

char* write_copy_text(char* out, std::string_view v) {
  const char* run = v.data();
  const char* end = run + v.size();
  for (const char* p = next_escape(run, end); p < end; p = next_escape(run, end)) {
    std::memcpy(out, run, static_cast<size_t>(p - run));
    out += p - run;
    *out++ = '\\';
    *out++ = escape_of(*p);
    run = p + 1;
  }
  if (end != run) std::memcpy(out, run, static_cast<size_t>(end - run));
  return out + (end - run);
}

void append_copy_text(std::string& out, std::string_view v) {
  const size_t at = out.size();
  out.resize(at + 2 * v.size());
  out.resize(static_cast<size_t>(write_copy_text(out.data() + at, v) - out.data()));
}

char* write_shortest_double(char* out, double v) {
  return std::to_chars(out, out + shortest_double_room, v).ptr;
}

void append_shortest_double(std::string& out, double v) {
  char buf[shortest_double_room];
  out.append(buf, write_shortest_double(buf, v));
}

bool is_shortest_double_text(std::string_view s) {
  const size_t n = s.size();
  size_t i = 0;
  const bool negative = n > 0 && s[0] == '-';
  if (negative) i = 1;
  auto digit = [&](size_t k) { return k < n && s[k] >= '0' && s[k] <= '9'; };
  const size_t int_start = i;
  while (digit(i)) ++i;
  const size_t int_length = i - int_start;
  if (int_length == 0 || (int_length > 1 && s[int_start] == '0')) return false;
  size_t fraction_start = i, fraction_length = 0;
  if (i < n && s[i] == '.') {
    fraction_start = ++i;
    while (digit(i)) ++i;
    fraction_length = i - fraction_start;
    if (fraction_length == 0 || s[i - 1] == '0') return false;
  }
  if (i != n) return false;  // an exponent, or no number
  size_t significant;
  int exponent;  // of the first significant digit
  if (s[int_start] == '0') {
    if (fraction_length == 0) return false;  // zero
    size_t zeros = 0;
    while (s[fraction_start + zeros] == '0') ++zeros;
    significant = fraction_length - zeros;
    exponent = -static_cast<int>(zeros + 1);
  } else {
    exponent = static_cast<int>(int_length) - 1;
    significant = int_length + fraction_length;
    if (fraction_length == 0)
      while (s[int_start + significant - 1] == '0') --significant;
  }
  // With at most 15 digits in all, no other text as long reads back the same: at a tie in length
  // the shortest form takes the digits nearest the double, which are the double's own digits
  // where zeros stand beyond the 15th ("346543020408057984", not "346543020408058000").
  if (int_length + fraction_length > 15) return false;
  // "d.ddde+XX": at least two exponent digits.
  const size_t scientific = (negative ? 1 : 0) + significant + (significant > 1 ? 1 : 0) + 2 +
                            (exponent >= 100 || exponent <= -100 ? 3 : 2);
  return n <= scientific;
}

char* write_hex(char* out, std::string_view bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  for (char c : bytes) {
    auto b = static_cast<uint8_t>(c);
    *out++ = digits[b >> 4];
    *out++ = digits[b & 0xf];
  }
  return out;
}

void append_hex(std::string& out, std::string_view bytes) {
  size_t at = out.size();
  out.resize(at + 2 * bytes.size());
  write_hex(out.data() + at, bytes);
}

}  // namespace bc2pg
