// The three forms in which a record leaves the engine: a COPY text line, INSERT parameters and
// the row's JSON. All follow the field table in column order.
#include <charconv>
#include <cstring>

#include "copier/table_engine.hpp"
#include "platform/json_write.hpp"

namespace bc2pg::table_engine {

namespace {

const char hex_digits[] = "0123456789abcdef";
const char base64_alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void append_double_text(std::string& out, double v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

void append_int_text(std::string& out, int64_t v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

void append_hex(std::string& out, const Bytes& bytes) {
  size_t at = out.size();
  out.resize(at + 2 * bytes.size());
  for (uint8_t b : bytes) {
    out[at++] = hex_digits[b >> 4];
    out[at++] = hex_digits[b & 0xf];
  }
}

void two_digits(char* p, unsigned v) {
  p[0] = static_cast<char>('0' + v / 10);
  p[1] = static_cast<char>('0' + v % 10);
}

}  // namespace

// Timestamp::rfc3339() without its temporary strings: the COPY of a page writes several times per
// row. Years outside 0 to 9999 (never read from a page) take the general formatter.
void append_rfc3339(std::string& out, const Timestamp& t) {
  int64_t local = t.seconds + t.offset_seconds;
  int64_t days = local >= 0 ? local / 86400 : -((-local + 86399) / 86400);
  int64_t second_of_day = local - days * 86400;
  // Days to civil date (proleptic Gregorian), as in platform/time.cpp.
  int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
  if (y < 0 || y > 9999) {
    out += t.rfc3339();
    return;
  }
  char buf[40];
  two_digits(buf, static_cast<unsigned>(y / 100));
  two_digits(buf + 2, static_cast<unsigned>(y % 100));
  buf[4] = '-';
  two_digits(buf + 5, m);
  buf[7] = '-';
  two_digits(buf + 8, d);
  buf[10] = 'T';
  two_digits(buf + 11, static_cast<unsigned>(second_of_day / 3600));
  buf[13] = ':';
  two_digits(buf + 14, static_cast<unsigned>(second_of_day / 60 % 60));
  buf[16] = ':';
  two_digits(buf + 17, static_cast<unsigned>(second_of_day % 60));
  size_t n = 19;
  if (t.nanos != 0) {
    buf[n++] = '.';
    unsigned v = static_cast<unsigned>(t.nanos);
    char digits[9];
    for (int i = 8; i >= 0; --i, v /= 10) digits[i] = static_cast<char>('0' + v % 10);
    int last = 8;
    while (digits[last] == '0') --last;
    for (int i = 0; i <= last; ++i) buf[n++] = digits[i];
  }
  if (t.offset_seconds == 0) {
    buf[n++] = 'Z';
  } else {
    int32_t o = t.offset_seconds < 0 ? -t.offset_seconds : t.offset_seconds;
    buf[n++] = t.offset_seconds < 0 ? '-' : '+';
    two_digits(buf + n, static_cast<unsigned>(o / 3600));
    buf[n + 2] = ':';
    two_digits(buf + n + 3, static_cast<unsigned>(o / 60 % 60));
    n += 5;
  }
  out.append(buf, n);
}

namespace {

const std::optional<std::string>& text_of(const std::byte* record, const Field_def& f) {
  return field<std::optional<std::string>>(record, f);
}

}  // namespace

void append_copy_row(std::string& out, const Table_def& table, const std::byte* record, int64_t load_id) {
  for (const Field_def& f : table.Fields) {
    switch (f.Kind) {
      case Field_kind::Text:
      case Field_kind::Date_only:
      case Field_kind::Time_only: {
        // Date_only and Time_only derive from optional<string> and are held at the same address.
        const auto& v = text_of(record, f);
        if (v)
          pg::append_copy_text(out, *v);
        else
          out += "\\N";
        break;
      }
      case Field_kind::Number: {
        const auto& v = field<std::optional<double>>(record, f);
        if (v)
          append_double_text(out, *v);
        else
          out += "\\N";
        break;
      }
      case Field_kind::Boolean: {
        const auto& v = field<std::optional<bool>>(record, f);
        out += v ? (*v ? "t" : "f") : "\\N";
        break;
      }
      case Field_kind::Integer: {
        const auto& v = field<std::optional<int64_t>>(record, f);
        if (v)
          append_int_text(out, *v);
        else
          out += "\\N";
        break;
      }
      case Field_kind::Date_time: {
        const auto& v = field<std::optional<Timestamp>>(record, f);
        if (v)
          append_rfc3339(out, *v);
        else
          out += "\\N";
        break;
      }
      case Field_kind::Bytes: {
        const auto& v = field<std::optional<Bytes>>(record, f);
        if (v) {
          // "\\x" in COPY's text format is the bytea input "\x" followed by hex digits.
          out += "\\\\x";
          append_hex(out, *v);
        } else {
          out += "\\N";
        }
        break;
      }
      case Field_kind::Common_text:
        pg::append_copy_text(out, field<std::string>(record, f));
        break;
      case Field_kind::Common_date_time:
        out += field<Timestamp>(record, f).rfc3339();
        break;
    }
    out += '\t';
  }
  append_int_text(out, load_id);
  out += '\n';
}

std::vector<pg::Param> insert_params(const Table_def& table, const std::byte* record, int64_t load_id) {
  std::vector<pg::Param> params;
  params.reserve(table.Fields.size() + 1);
  for (const Field_def& f : table.Fields) {
    switch (f.Kind) {
      case Field_kind::Text:
      case Field_kind::Date_only:
      case Field_kind::Time_only:
        params.push_back(text_of(record, f));
        break;
      case Field_kind::Number: {
        const auto& v = field<std::optional<double>>(record, f);
        if (!v) {
          params.emplace_back();
          break;
        }
        std::string s;
        append_double_text(s, *v);
        params.push_back(std::move(s));
        break;
      }
      case Field_kind::Boolean: {
        const auto& v = field<std::optional<bool>>(record, f);
        if (v)
          params.emplace_back(*v ? "true" : "false");
        else
          params.emplace_back();
        break;
      }
      case Field_kind::Integer: {
        const auto& v = field<std::optional<int64_t>>(record, f);
        if (v)
          params.push_back(std::to_string(*v));
        else
          params.emplace_back();
        break;
      }
      case Field_kind::Date_time: {
        const auto& v = field<std::optional<Timestamp>>(record, f);
        if (v)
          params.push_back(v->rfc3339());
        else
          params.emplace_back();
        break;
      }
      case Field_kind::Bytes: {
        const auto& v = field<std::optional<Bytes>>(record, f);
        if (!v) {
          params.emplace_back();
          break;
        }
        std::string s = "\\x";
        append_hex(s, *v);
        params.push_back(std::move(s));
        break;
      }
      case Field_kind::Common_text:
        params.push_back(field<std::string>(record, f));
        break;
      case Field_kind::Common_date_time:
        params.push_back(field<Timestamp>(record, f).rfc3339());
        break;
    }
  }
  params.push_back(std::to_string(load_id));
  return params;
}

std::string row_json(const Table_def& table, const std::byte* record) {
  std::string out = "{";
  bool first = true;
  auto key = [&](const Field_def& f) {
    if (!first) out += ',';
    first = false;
    json::append_string(out, f.Api_key(), true);
    out += ':';
  };
  for (const Field_def& f : table.Fields) {
    switch (f.Kind) {
      case Field_kind::Text:
      case Field_kind::Date_only:
      case Field_kind::Time_only: {
        const auto& v = text_of(record, f);
        if (!v) break;
        key(f);
        json::append_string(out, *v, true);
        break;
      }
      case Field_kind::Number: {
        const auto& v = field<std::optional<double>>(record, f);
        if (!v) break;
        key(f);
        json::append_double(out, *v);
        break;
      }
      case Field_kind::Boolean: {
        const auto& v = field<std::optional<bool>>(record, f);
        if (!v) break;
        key(f);
        out += *v ? "true" : "false";
        break;
      }
      case Field_kind::Integer: {
        const auto& v = field<std::optional<int64_t>>(record, f);
        if (!v) break;
        key(f);
        json::append_int(out, *v);
        break;
      }
      case Field_kind::Date_time: {
        const auto& v = field<std::optional<Timestamp>>(record, f);
        if (!v) break;
        key(f);
        json::append_string(out, v->rfc3339(), true);
        break;
      }
      case Field_kind::Bytes: {
        const auto& v = field<std::optional<Bytes>>(record, f);
        if (!v) break;
        key(f);
        std::string b64;
        append_base64(b64, *v);
        json::append_string(out, b64, true);
        break;
      }
      case Field_kind::Common_text: {
        // Source_hash is written also when empty; the three uid fields only when not.
        const auto& v = field<std::string>(record, f);
        if (v.empty() && std::strcmp(f.Name, "Source_hash") != 0) break;
        key(f);
        json::append_string(out, v, true);
        break;
      }
      case Field_kind::Common_date_time:
        key(f);
        json::append_string(out, field<Timestamp>(record, f).rfc3339(), true);
        break;
    }
  }
  out += '}';
  return out;
}

void append_base64(std::string& out, const Bytes& bytes) {
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    uint32_t n = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
    out += base64_alphabet[n >> 18];
    out += base64_alphabet[(n >> 12) & 63];
    out += base64_alphabet[(n >> 6) & 63];
    out += base64_alphabet[n & 63];
  }
  size_t rest = bytes.size() - i;
  if (rest == 1) {
    uint32_t n = uint32_t(bytes[i]) << 16;
    out += base64_alphabet[n >> 18];
    out += base64_alphabet[(n >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    uint32_t n = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8);
    out += base64_alphabet[n >> 18];
    out += base64_alphabet[(n >> 12) & 63];
    out += base64_alphabet[(n >> 6) & 63];
    out += '=';
  }
}

bool decode_base64(std::string_view text, Bytes& out) {
  out.clear();
  out.reserve(text.size() / 4 * 3);
  uint32_t quad[4];
  int filled = 0;
  int padding = 0;
  for (char c : text) {
    if (c == '\r' || c == '\n') continue;
    if (padding) {
      // After "=" only the rest of the padding may follow.
      if (c != '=' || filled == 4) return false;
      ++padding;
      ++filled;
      continue;
    }
    int v;
    if (c >= 'A' && c <= 'Z')
      v = c - 'A';
    else if (c >= 'a' && c <= 'z')
      v = c - 'a' + 26;
    else if (c >= '0' && c <= '9')
      v = c - '0' + 52;
    else if (c == '+')
      v = 62;
    else if (c == '/')
      v = 63;
    else if (c == '=' && filled >= 2) {
      padding = 1;
      ++filled;
      continue;
    } else
      return false;
    quad[filled++] = static_cast<uint32_t>(v);
    if (filled == 4) {
      uint32_t n = (quad[0] << 18) | (quad[1] << 12) | (quad[2] << 6) | quad[3];
      out.push_back(static_cast<uint8_t>(n >> 16));
      out.push_back(static_cast<uint8_t>(n >> 8));
      out.push_back(static_cast<uint8_t>(n));
      filled = 0;
    }
  }
  if (padding) {
    if (filled != 4) return false;
    int data = 4 - padding;  // 2 or 3 symbols
    uint32_t n = (quad[0] << 18) | (quad[1] << 12) | (data == 3 ? quad[2] << 6 : 0);
    out.push_back(static_cast<uint8_t>(n >> 16));
    if (data == 3) out.push_back(static_cast<uint8_t>(n >> 8));
    return true;
  }
  return filled == 0;
}

}  // namespace bc2pg::table_engine
