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

size_t append_copy_rows(std::string& out, const Table_def& table, const Page_values& page, size_t next,
                        int64_t load_id, size_t limit) {
  const size_t field_count = table.Fields.size();
  for (; next < page.size() && out.size() < limit; ++next) {
    std::span<const Page_values::Entry> entries = page.record(next);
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
            append_copy_text(out, page.bytes(*e));
          else
            out += "\\N";
          break;
        case Field_kind::Number:
          if (present)
            append_double_text(out, page.number(*e));
          else
            out += "\\N";
          break;
        case Field_kind::Boolean:
          out += present ? (page.boolean(*e) ? "t" : "f") : "\\N";
          break;
        case Field_kind::Integer:
          if (present)
            json::append_int(out, page.integer(*e));
          else
            out += "\\N";
          break;
        case Field_kind::Date_time:
          if (present)
            page.time(*e).utc().append_rfc3339(out);
          else
            out += "\\N";
          break;
        case Field_kind::Bytes:
          if (present) {
            out += "\\\\x";
            std::string_view v = page.bytes(*e);
            append_hex(out, {reinterpret_cast<const uint8_t*>(v.data()), v.size()});
          } else {
            out += "\\N";
          }
          break;
        case Field_kind::Common_text:
          if (present) append_copy_text(out, page.bytes(*e));
          break;
        case Field_kind::Common_date_time:
          (present ? page.time(*e) : Timestamp::zero()).utc().append_rfc3339(out);
          break;
      }
      if (present) ++e;
      out += '\t';
    }
    json::append_int(out, load_id);
    out += '\n';
  }
  return next;
}

void materialize(const Table_def& table, const Page_values& page, Record_store& rows) {
  rows.clear();
  rows.reserve(page.size());
  for (size_t r = 0; r < page.size(); ++r) {
    std::byte* record = rows.append();
    for (const Page_values::Entry& e : page.record(r)) {
      const Field_def& f = table.Fields[e.field];
      switch (f.Kind) {
        case Field_kind::Text:
        case Field_kind::Date_only:
        case Field_kind::Time_only:
          field<std::optional<std::string>>(record, f) = page.bytes(e);
          break;
        case Field_kind::Common_text:
          field<std::string>(record, f) = page.bytes(e);
          break;
        case Field_kind::Number:
          field<std::optional<double>>(record, f) = page.number(e);
          break;
        case Field_kind::Boolean:
          field<std::optional<bool>>(record, f) = page.boolean(e);
          break;
        case Field_kind::Integer:
          field<std::optional<int64_t>>(record, f) = page.integer(e);
          break;
        case Field_kind::Date_time:
          field<std::optional<Timestamp>>(record, f) = page.time(e);
          break;
        case Field_kind::Common_date_time:
          field<Timestamp>(record, f) = page.time(e);
          break;
        case Field_kind::Bytes: {
          std::string_view v = page.bytes(e);
          field<std::optional<Bytes>>(record, f).emplace(v.begin(), v.end());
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
