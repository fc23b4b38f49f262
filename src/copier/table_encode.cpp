// The three forms in which a record leaves the engine: a COPY text line, INSERT parameters and
// the row's JSON. All follow the field table in column order. Points in time go to the database
// in UTC: PostgreSQL refuses year 0000 in text input, which an instant of year 1 can show in a
// negative offset; the row's JSON keeps the offset the time came with.
#include <charconv>
#include <cstring>

#include "copier/copy_text.hpp"
#include "copier/table_engine.hpp"
#include "platform/base64.hpp"
#include "platform/json_write.hpp"

namespace bc2pg::table_engine {

namespace {

const char hex_digits[] = "0123456789abcdef";

void append_double_text(std::string& out, double v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

void append_hex(std::string& out, std::span<const uint8_t> bytes) {
  size_t at = out.size();
  out.resize(at + 2 * bytes.size());
  for (uint8_t b : bytes) {
    out[at++] = hex_digits[b >> 4];
    out[at++] = hex_digits[b & 0xf];
  }
}

}  // namespace

namespace {

const std::optional<std::string>& text_of(const std::byte* record, const Field_def& f) {
  return field<std::optional<std::string>>(record, f);
}

}  // namespace

namespace {

// The instants that a COPY text reads back as they are: those of years 0000 to 9999 in UTC.
constexpr int64_t first_readable_second = -62167219200;  // 0000-01-01T00:00:00Z
constexpr int64_t last_readable_second = 253402300799;   // 9999-12-31T23:59:59Z

void append_time(Page_text& page, uint32_t field, const Timestamp& t) {
  if (t.offset_seconds != 0 || t.seconds < first_readable_second || t.seconds > last_readable_second)
    page.keep_time(field, t);
  t.utc().append_rfc3339(page.text());
}

// The text of one COPY field, its escapes undone.
void append_unescaped(std::string& out, std::string_view v) {
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] != '\\' || i + 1 == v.size()) {
      out += v[i];
      continue;
    }
    char c = v[++i];
    out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
  }
}

int hex_value(char c) { return c <= '9' ? c - '0' : c - 'a' + 10; }

}  // namespace

void append_copy_record(Page_text& out, const Table_def& table, const Page_values& values, size_t record) {
  const size_t field_count = table.Fields.size();
  std::string& text = out.text();
  std::span<const Page_values::Entry> entries = values.record(record);
  const Page_values::Entry* e = entries.data();
  const Page_values::Entry* const end = e + entries.size();
  for (uint32_t i = 0; i < field_count; ++i) {
    const Field_def& f = table.Fields[i];
    const bool present = e != end && e->field == i;
    switch (f.Kind) {
      case Field_kind::Text:
      case Field_kind::Date_only:
      case Field_kind::Time_only:
        if (present)
          append_copy_text(text, values.bytes(*e));
        else
          text += "\\N";
        break;
      case Field_kind::Number:
        if (present)
          append_double_text(text, values.number(*e));
        else
          text += "\\N";
        break;
      case Field_kind::Boolean:
        text += present ? (values.boolean(*e) ? "t" : "f") : "\\N";
        break;
      case Field_kind::Integer:
        if (present)
          json::append_int(text, values.integer(*e));
        else
          text += "\\N";
        break;
      case Field_kind::Date_time:
        if (present)
          append_time(out, i, values.time(*e));
        else
          text += "\\N";
        break;
      case Field_kind::Bytes:
        if (present) {
          text += "\\\\x";
          std::string_view v = values.bytes(*e);
          append_hex(text, {reinterpret_cast<const uint8_t*>(v.data()), v.size()});
        } else {
          text += "\\N";
        }
        break;
      case Field_kind::Common_text:
        if (present) append_copy_text(text, values.bytes(*e));
        break;
      case Field_kind::Common_date_time:
        append_time(out, i, present ? values.time(*e) : Timestamp::zero());
        break;
    }
    if (present) ++e;
    text += '\t';
  }
  out.end_record();
}

size_t append_copy_rows(std::string& out, const Table_def&, const Page_text& page, size_t next,
                        int64_t load_id, size_t limit) {
  for (; next < page.size() && out.size() < limit; ++next) {
    out += page.line(next);
    json::append_int(out, load_id);
    out += '\n';
  }
  return next;
}

void materialize(const Table_def& table, const Page_text& page, Record_store& rows) {
  rows.clear();
  rows.reserve(page.size());
  std::span<const Page_text::Time> times = page.times();
  size_t next_time = 0;
  for (size_t r = 0; r < page.size(); ++r) {
    std::byte* record = rows.append();
    std::string_view line = page.line(r);
    size_t at = 0;
    for (uint32_t i = 0; i < table.Fields.size(); ++i) {
      const Field_def& f = table.Fields[i];
      size_t tab = line.find('\t', at);
      std::string_view v = line.substr(at, tab - at);
      at = tab + 1;
      bool kept_time =
          next_time < times.size() && times[next_time].record == r && times[next_time].field == i;
      if (v == "\\N" && f.Kind != Field_kind::Common_text) continue;
      switch (f.Kind) {
        case Field_kind::Text:
        case Field_kind::Date_only:
        case Field_kind::Time_only:
          append_unescaped(field<std::optional<std::string>>(record, f).emplace(), v);
          break;
        case Field_kind::Common_text:
          append_unescaped(field<std::string>(record, f), v);
          break;
        case Field_kind::Number: {
          double d = 0;
          std::from_chars(v.data(), v.data() + v.size(), d);
          field<std::optional<double>>(record, f) = d;
          break;
        }
        case Field_kind::Boolean:
          field<std::optional<bool>>(record, f) = v == "t";
          break;
        case Field_kind::Integer: {
          int64_t n = 0;
          std::from_chars(v.data(), v.data() + v.size(), n);
          field<std::optional<int64_t>>(record, f) = n;
          break;
        }
        case Field_kind::Date_time:
        case Field_kind::Common_date_time: {
          Timestamp t;
          if (kept_time) {
            t = times[next_time++].time;
          } else if (auto parsed = Timestamp::parse_rfc3339(v)) {
            t = *parsed;
          }
          if (f.Kind == Field_kind::Date_time)
            field<std::optional<Timestamp>>(record, f) = t;
          else
            field<Timestamp>(record, f) = t;
          break;
        }
        case Field_kind::Bytes: {
          auto& bytes = field<std::optional<Bytes>>(record, f).emplace();
          bytes.reserve(v.size() > 3 ? (v.size() - 3) / 2 : 0);
          for (size_t k = 3; k + 1 < v.size(); k += 2)
            bytes.push_back(static_cast<uint8_t>(hex_value(v[k]) << 4 | hex_value(v[k + 1])));
          break;
        }
      }
    }
  }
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
          params.push_back(v->utc().rfc3339());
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
        params.push_back(field<Timestamp>(record, f).utc().rfc3339());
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
  base64::append(out, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool decode_base64(std::string_view text, Bytes& out) { return base64::decode_lines(text, out); }

}  // namespace bc2pg::table_engine
