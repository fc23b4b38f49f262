#include "page/page_text.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <new>

#include "http/http.hpp"
#include "page/copy_text.hpp"
#include "platform/memory.hpp"

namespace bc2pg {

// A page's text stands in 32-bit offsets (Page_text::end_run): a body within the client's cap,
// which the fetcher keeps, gives less than three times its size of COPY text.
static_assert(3 * http::Client_settings{}.max_body_bytes <= UINT32_MAX);

namespace {

template <class Buffer>
void reserve_advised(Buffer& buffer, size_t n) {
  if (n <= buffer.capacity()) return;
  buffer.reserve(n);
  advise_huge_pages(buffer.data(), buffer.capacity() * sizeof(buffer[0]));
}

}  // namespace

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

}  // namespace bc2pg
