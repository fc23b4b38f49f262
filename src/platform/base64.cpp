#include "platform/base64.hpp"

#include <openssl/evp.h>

namespace bc2pg::base64 {

namespace {

bool is_alphabet(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Decodes `text`, which must be whole quanta of the alphabet with `fill` closing "=", to `out`.
// The codec reads each "=" as a zero symbol, so the bytes that the fill stands for are cut.
template <class Out>
bool decode_checked(std::string_view text, size_t fill, Out& out) {
  out.resize(text.size() / 4 * 3);
  if (text.empty()) return true;
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0 || static_cast<size_t>(n) < fill) return false;
  out.resize(static_cast<size_t>(n) - fill);
  return true;
}

}  // namespace

void append(std::string& out, std::string_view data) {
  if (data.empty()) return;
  size_t at = out.size();
  // The codec writes a closing NUL after the text.
  out.resize(at + 4 * ((data.size() + 2) / 3) + 1);
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + at),
                          reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
  out.resize(at + static_cast<size_t>(n));
}

std::string encode(std::string_view data) {
  std::string out;
  append(out, data);
  return out;
}

Result<std::string> decode(std::string_view text) {
  auto illegal_at = [](size_t position) {
    return fail("illegal base64 data at input byte " + std::to_string(position));
  };
  // The codec neither rejects misplaced fill nor reports it, so the text is checked first.
  size_t fill = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '=') {
      // Fill may only close the last quantum, at most two characters of it.
      if (i < text.size() - 2 || (i % 4) < 2) return illegal_at(i);
      if (i == text.size() - 2 && text[i + 1] != '=') return illegal_at(i);
      ++fill;
      continue;
    }
    if (!is_alphabet(c) || fill > 0) return illegal_at(i);
  }
  if (text.size() % 4 != 0) return illegal_at(text.size() - text.size() % 4);
  std::string out;
  if (!decode_checked(text, fill, out)) return illegal_at(0);
  return out;
}

bool decode_lines(std::string_view text, std::vector<uint8_t>& out) {
  out.clear();
  // One pass checks the symbols' places within their quanta; only a text that holds line breaks
  // is copied without them before the codec reads it.
  size_t symbols = 0;
  size_t fill = 0;
  bool breaks = false;
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == '\r' || c == '\n') {
      breaks = true;
      continue;
    }
    if (c == '=') {
      // Fill closes the last quantum: at its third or fourth place, and only fill after it.
      if (fill == 0 && symbols % 4 < 2) return false;
      if (fill > 0 && symbols % 4 == 0) return false;
      ++fill;
    } else if (!is_alphabet(c) || fill > 0) {
      return false;
    }
    ++symbols;
  }
  if (symbols % 4 != 0) return false;
  if (!breaks) return decode_checked(text, fill, out);
  std::string joined;
  joined.reserve(symbols);
  for (char c : text)
    if (c != '\r' && c != '\n') joined += c;
  return decode_checked(joined, fill, out);
}

}  // namespace bc2pg::base64
