#include "page/page_text.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <new>

#include "page/copy_text.hpp"
#include "platform/memory.hpp"

namespace bc2pg {

namespace {

template <class Buffer>
void reserve_advised(Buffer& buffer, size_t n) {
  if (n <= buffer.capacity()) return;
  buffer.reserve(n);
  advise_huge_pages(buffer.data(), buffer.capacity() * sizeof(buffer[0]));
}

}  // namespace

void Page_values::reserve(size_t records, size_t values, size_t bytes) {
  reserve_advised(ends_, records);
  reserve_advised(entries_, values);
  reserve_advised(arena_, bytes);
}

void Page_text::reserve(size_t bytes, size_t values) {
  reserve_advised(text_, bytes);
  reserve_advised(fields_, values);
}

namespace {

// The instants that a COPY text reads back as they are: those of years 0000 to 9999 in UTC.
constexpr int64_t first_readable_second = -62167219200;  // 0000-01-01T00:00:00Z
constexpr int64_t last_readable_second = 253402300799;   // 9999-12-31T23:59:59Z

}  // namespace

void Page_text::add_text(uint16_t field, std::string_view text) {
  char* end = write_copy_text(text_.room(2 * text.size() + 1), text);
  *end++ = '\t';
  add_written(field, end);
}

void Page_text::add_number(uint16_t field, double v) {
  char* end = write_shortest_double(text_.room(shortest_double_room + 1), v);
  *end++ = '\t';
  add_written(field, end);
}

void Page_text::add_integer(uint16_t field, int64_t v) {
  char* at = text_.room(24);
  char* end = std::to_chars(at, at + 23, v).ptr;
  *end++ = '\t';
  add_written(field, end);
}

void Page_text::add_time(uint16_t field, const Timestamp& t) {
  // Points in time go to the database in UTC: PostgreSQL refuses year 0000 in text input, which
  // an instant of year 1 can show in a negative offset. What the text cannot give back as it
  // came is kept beside it, for the row's JSON.
  if (t.offset_seconds != 0 || t.seconds < first_readable_second || t.seconds > last_readable_second)
    times_.push_back({static_cast<uint32_t>(records_), field, t});
  char* end = t.utc().write_rfc3339(text_.room(Timestamp::rfc3339_room + 1));
  *end++ = '\t';
  add_written(field, end);
}

void Page_text::add_bytes(uint16_t field, std::string_view bytes) {
  char* at = text_.room(2 * bytes.size() + 4);
  // bytea's hex form, its backslash escaped for COPY: "\\x".
  at[0] = '\\';
  at[1] = '\\';
  at[2] = 'x';
  char* end = write_hex(at + 3, bytes);
  *end++ = '\t';
  add_written(field, end);
}

Page_text::Cursor Page_text::cursor_at(size_t record) const {
  if (last_.record == record) return last_;
  Cursor c;
  for (; c.record < record && c.record < records_; ++c.record) {
    while (fields_[c.field] != record_end) next_run(c);
    past_record_end(c);
  }
  return c;
}

void Page_values::end_record(std::vector<Entry>& pending) {
  auto by_field = [](const Entry& a, const Entry& b) { return a.field < b.field; };
  if (std::is_sorted(pending.begin(), pending.end(), by_field)) {
    // Members come in field order as a rule; the order they came in decides among equals.
    for (size_t i = 0; i < pending.size(); ++i) {
      if (i + 1 < pending.size() && pending[i + 1].field == pending[i].field) continue;
      if (pending[i].size == absent) continue;
      entries_.push_back(pending[i]);
    }
  } else {
    // Each field's last entry is found through its slot, and the fields given are read off a
    // bit set in field order: a stable sort of the entries took a buffer of its own for every
    // record, and the members of a page as fetched come out of field order (the system fields
    // last).
    for (uint32_t i = 0; i < pending.size(); ++i) {
      uint32_t f = pending[i].field;
      if (f >= last_of_.size()) {
        last_of_.resize(f + 1);
        given_.resize(f / 64 + 1);
      }
      last_of_[f] = i;
      given_[f / 64] |= uint64_t{1} << (f % 64);
    }
    for (size_t w = 0; w < given_.size(); ++w) {
      for (uint64_t bits = given_[w]; bits != 0; bits &= bits - 1) {
        const Entry& e = pending[last_of_[w * 64 + static_cast<size_t>(std::countr_zero(bits))]];
        if (e.size != absent) entries_.push_back(e);
      }
      given_[w] = 0;
    }
  }
  ends_.push_back(entries_.size());
  pending.clear();
}

}  // namespace bc2pg
