// The three forms in which a record leaves the engine: a COPY text line, INSERT parameters and
// the row's JSON. All follow the field table in column order. Points in time go to the database
// in UTC: PostgreSQL refuses year 0000 in text input, which an instant of year 1 can show in a
// negative offset; the row's JSON keeps the offset the time came with.
#include <charconv>
#include <cstring>

#include "copier/table_engine.hpp"
#include "page/copy_text.hpp"
#include "platform/base64.hpp"
#include "platform/json_write.hpp"

namespace bc2pg::table_engine {

namespace {

const std::optional<std::string>& text_of(const std::byte* record, const Field_def& f) {
  return field<std::optional<std::string>>(record, f);
}

// What COPY is sent for a field that the record gives no value.
void append_absent(std::string& out, Field_kind kind) {
  static const std::string zero_time = [] {
    std::string t;
    Timestamp::zero().append_rfc3339(t);
    return t + '\t';
  }();
  if (kind == Field_kind::common_text)
    out += '\t';
  else if (kind == Field_kind::common_date_time)
    out += zero_time;
  else
    out += "\\N\t";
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

namespace {

// The thread's text of a record without values, for the table it was made for.
thread_local const Table_def* absent_of_ = nullptr;
thread_local std::string absent_row_;
thread_local std::vector<uint32_t> absent_at_;

// Sends one record's runs of fields, given in field order, with what the fields between them and
// after the last send without a value: fields without a value side by side are sent as one run
// of it (a wide table's record of a few members is mostly such runs).
class Record_sender {
 public:
  Record_sender(std::string& out, std::string_view text, const std::string& absent,
                const std::vector<uint32_t>& absent_at)
      : out_(out), text_(text), absent_(absent), absent_at_(absent_at) {}
  [[gnu::always_inline]] void run(const Page_text::Run& r) {
    if (r.first != next_) out_.append(absent_, absent_at_[next_], absent_at_[r.first] - absent_at_[next_]);
    out_.append(text_.data() + r.begin, r.end - r.begin);
    next_ = r.first + r.count;
  }
  void end() {
    if (next_ + 1 != absent_at_.size())
      out_.append(absent_, absent_at_[next_], absent_at_.back() - absent_at_[next_]);
    next_ = 0;
  }

 private:
  std::string& out_;
  std::string_view text_;
  const std::string& absent_;
  const std::vector<uint32_t>& absent_at_;
  uint32_t next_ = 0;  // the first field not sent
};

}  // namespace

size_t append_copy_rows(std::string& out, const Table_def& table, const Page_text& page, size_t next,
                        int64_t load_id, size_t limit) {
  Page_text::Cursor c = page.cursor_at(next);
  std::span<const uint16_t> fields = page.fields();
  // Each line ends with the load's id, written once.
  char line_end_text[24];
  char* line_end_stop = std::to_chars(line_end_text, line_end_text + 22, load_id).ptr;
  *line_end_stop++ = '\n';
  const std::string_view line_end(line_end_text, static_cast<size_t>(line_end_stop - line_end_text));
  // What a record without values sends, field after field, and where each field's part begins.
  std::string& absent = absent_row_;
  std::vector<uint32_t>& absent_at = absent_at_;
  if (absent_of_ != &table) {
    absent.clear();
    absent_at.clear();
    for (const Field_def& f : table.fields) {
      absent_at.push_back(static_cast<uint32_t>(absent.size()));
      append_absent(absent, f.kind);
    }
    absent_at.push_back(static_cast<uint32_t>(absent.size()));
    absent_of_ = &table;
  }
  Record_sender send(out, page.text(), absent, absent_at);
  // A record whose fields came out of field order (each at most once, as in every record) is
  // sent in field order: its runs are sorted by their first field (a record has a few, so an
  // insertion sort takes about one pass), each run's text sent from where it stands.
  thread_local std::vector<Page_text::Run> runs;
  std::span<const uint32_t> unordered = page.unordered_records();
  auto next_unordered = std::lower_bound(unordered.begin(), unordered.end(), c.record);
  for (; c.record < page.size() && out.size() < limit; ++c.record) {
    if (next_unordered != unordered.end() && *next_unordered == c.record) [[unlikely]] {
      ++next_unordered;
      runs.clear();
      while (fields[c.field] != Page_text::record_end) runs.push_back(page.next_run(c));
      for (size_t k = 1; k < runs.size(); ++k)
        for (size_t j = k; j > 0 && runs[j - 1].first > runs[j].first; --j) std::swap(runs[j - 1], runs[j]);
      for (const Page_text::Run& r : runs) send.run(r);
    } else {
      while (fields[c.field] != Page_text::record_end) send.run(page.next_run(c));
    }
    send.end();
    Page_text::past_record_end(c);
    out.append(line_end);
  }
  page.remember(c);
  return c.record;
}

void materialize(const Table_def& table, const Page_text& page, Record_store& rows) {
  rows.clear();
  rows.reserve(page.size());
  std::string_view text = page.text();
  std::span<const uint16_t> fields = page.fields();
  std::span<const Page_text::Time> times = page.times();
  size_t next_time = 0;
  Page_text::Cursor c;
  for (; c.record < page.size(); ++c.record) {
    std::byte* record = rows.append();
    for (; fields[c.field] != Page_text::record_end; ++c.field) {
      const uint32_t i = fields[c.field];
      const Field_def& f = table.fields[i];
      size_t tab = text.find('\t', c.text);
      std::string_view v = text.substr(c.text, tab - c.text);
      c.text = tab + 1;
      switch (f.kind) {
        case Field_kind::text:
        case Field_kind::date_only:
        case Field_kind::time_only:
          append_unescaped(field<std::optional<std::string>>(record, f).emplace(), v);
          break;
        case Field_kind::common_text:
          append_unescaped(field<std::string>(record, f), v);
          break;
        case Field_kind::number: {
          double d = 0;
          std::from_chars(v.data(), v.data() + v.size(), d);
          field<std::optional<double>>(record, f) = d;
          break;
        }
        case Field_kind::boolean:
          field<std::optional<bool>>(record, f) = v == "t";
          break;
        case Field_kind::integer: {
          int64_t n = 0;
          std::from_chars(v.data(), v.data() + v.size(), n);
          field<std::optional<int64_t>>(record, f) = n;
          break;
        }
        case Field_kind::date_time:
        case Field_kind::common_date_time: {
          Timestamp t;
          if (next_time < times.size() && times[next_time].record == c.record &&
              times[next_time].field == i) {
            t = times[next_time++].time;
          } else if (auto parsed = Timestamp::parse_rfc3339(v)) {
            t = *parsed;
          }
          if (f.kind == Field_kind::date_time)
            field<std::optional<Timestamp>>(record, f) = t;
          else
            field<Timestamp>(record, f) = t;
          break;
        }
        case Field_kind::bytes: {
          auto& bytes = field<std::optional<Bytes>>(record, f).emplace();
          bytes.reserve(v.size() > 3 ? (v.size() - 3) / 2 : 0);
          for (size_t k = 3; k + 1 < v.size(); k += 2)
            bytes.push_back(static_cast<uint8_t>(hex_value(v[k]) << 4 | hex_value(v[k + 1])));
          break;
        }
      }
    }
    ++c.field;
    ++c.text;
  }
}

std::vector<pg::Param> insert_params(const Table_def& table, const std::byte* record, int64_t load_id) {
  std::vector<pg::Param> params;
  params.reserve(table.fields.size() + 1);
  for (const Field_def& f : table.fields) {
    switch (f.kind) {
      case Field_kind::text:
      case Field_kind::date_only:
      case Field_kind::time_only:
        params.push_back(text_of(record, f));
        break;
      case Field_kind::number: {
        const auto& v = field<std::optional<double>>(record, f);
        if (!v) {
          params.emplace_back();
          break;
        }
        std::string s;
        append_shortest_double(s, *v);
        params.push_back(std::move(s));
        break;
      }
      case Field_kind::boolean: {
        const auto& v = field<std::optional<bool>>(record, f);
        if (v)
          params.emplace_back(*v ? "true" : "false");
        else
          params.emplace_back();
        break;
      }
      case Field_kind::integer: {
        const auto& v = field<std::optional<int64_t>>(record, f);
        if (v)
          params.push_back(std::to_string(*v));
        else
          params.emplace_back();
        break;
      }
      case Field_kind::date_time: {
        const auto& v = field<std::optional<Timestamp>>(record, f);
        if (v)
          params.push_back(v->utc().rfc3339());
        else
          params.emplace_back();
        break;
      }
      case Field_kind::bytes: {
        const auto& v = field<std::optional<Bytes>>(record, f);
        if (!v) {
          params.emplace_back();
          break;
        }
        std::string s = "\\x";
        append_hex(s, std::string_view(reinterpret_cast<const char*>(v->data()), v->size()));
        params.push_back(std::move(s));
        break;
      }
      case Field_kind::common_text:
        params.push_back(field<std::string>(record, f));
        break;
      case Field_kind::common_date_time:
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
    json::append_string(out, f.api_key(), true);
    out += ':';
  };
  for (const Field_def& f : table.fields) {
    switch (f.kind) {
      case Field_kind::text:
      case Field_kind::date_only:
      case Field_kind::time_only: {
        const auto& v = text_of(record, f);
        if (!v) break;
        key(f);
        json::append_string(out, *v, true);
        break;
      }
      case Field_kind::number: {
        const auto& v = field<std::optional<double>>(record, f);
        if (!v) break;
        key(f);
        json::append_double(out, *v);
        break;
      }
      case Field_kind::boolean: {
        const auto& v = field<std::optional<bool>>(record, f);
        if (!v) break;
        key(f);
        out += *v ? "true" : "false";
        break;
      }
      case Field_kind::integer: {
        const auto& v = field<std::optional<int64_t>>(record, f);
        if (!v) break;
        key(f);
        json::append_int(out, *v);
        break;
      }
      case Field_kind::date_time: {
        const auto& v = field<std::optional<Timestamp>>(record, f);
        if (!v) break;
        key(f);
        json::append_string(out, v->rfc3339(), true);
        break;
      }
      case Field_kind::bytes: {
        const auto& v = field<std::optional<Bytes>>(record, f);
        if (!v) break;
        key(f);
        std::string b64;
        append_base64(b64, *v);
        json::append_string(out, b64, true);
        break;
      }
      case Field_kind::common_text: {
        // Source_hash is written also when empty; the three uid fields only when not.
        const auto& v = field<std::string>(record, f);
        if (v.empty() && std::strcmp(f.name, "Source_hash") != 0) break;
        key(f);
        json::append_string(out, v, true);
        break;
      }
      case Field_kind::common_date_time:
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

}  // namespace bc2pg::table_engine
