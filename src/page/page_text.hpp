// A page as the page reader holds it: its COPY text (Page_text), which the copier sends and the
// row-by-row fallback reads back, and the memory of the pages a thread keeps (Page_memory).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "page/page_buffer.hpp"
#include "platform/time.hpp"

namespace bc2pg {

// A page as COPY sends it, without what COPY's line adds of its own: per record, the COPY text of
// each field that the record gives a value, each followed by a tab, the record ended by a line
// feed (which no field's text holds); beside it, per record, the indices of those fields, ended
// by `record_end`. A field without a value is written as it is sent (NULL, or the common field's
// empty text or zero time) only when the page is sent, so that a page of a wide table with few
// members per record stays as small as its values. The load's id ends each line as it is sent,
// as the load is opened once the page has decoded. The row-by-row fallback reads its records
// back from the same text; a point in time given in an offset other than UTC (which the text
// gives in UTC), or one outside what the text form reads back, is kept beside it as it came.
// Beside them, where the text of each run of fields that follow each other in a record ends, so
// that a record is sent run by run without its text being searched for tabs. A record's fields
// stand in the order they came; the records whose fields came out of field order (a page as
// fetched gives its system fields apart from the rest) are listed, and are sent in field order
// run by run: the text is copied once anyway as it is sent, so putting each such record in order
// as it was read cost two more copies of it for nothing.
// Offsets into the text and record numbers are 32 bits, which the cap on a fetched body keeps in
// range (end_run says why; page_text.cpp checks it against the cap).
// Built by the page decoder, record by record, and read in order; one thread at a time.
//
//   text_:      v0\tv3\tv7\t\n v0\tv1\t\n ...
//   fields_:    0 3 7 end 0 1 end ...
//   run_ends_:  3 6 9 13 ...       (after "v0\t", "v3\t", "v7\t" and "v0\tv1\t")
class Page_text {
 public:
  static constexpr uint16_t record_end = UINT16_MAX;
  struct Time {
    uint32_t record;
    uint32_t field;
    Timestamp time;
  };
  // Where a reading of the page stands: the next record and where its text and fields begin.
  struct Cursor {
    size_t record = 0;
    size_t text = 0;
    size_t field = 0;
    size_t run = 0;
  };

  size_t size() const { return records_; }
  std::string_view text() const { return {text_.data(), text_.size()}; }
  std::span<const uint16_t> fields() const { return fields_.values(); }
  // Per run of fields, one past its text's last tab.
  std::span<const uint32_t> run_ends() const { return run_ends_; }
  // The points in time that the text does not give back as they came, by record and field, in
  // the order of the records' fields.
  std::span<const Time> times() const { return times_; }
  // The records whose fields are not in field order, in ascending order.
  std::span<const uint32_t> unordered_records() const { return unordered_records_; }
  size_t bytes() const { return text_.size(); }
  size_t values() const { return fields_.size(); }
  // The cursor at record `record`: the last one handed out when it stands there, else found from
  // the start (records are read in order as a rule).
  Cursor cursor_at(size_t record) const;
  // A record's runs are read one by one from its cursor, while the cursor's field is not
  // `record_end`; past its last run, the cursor stands on its end (field and line feed).
  struct Run {
    uint32_t first, count;  // the fields first to first + count - 1
    uint32_t begin, end;    // where its text stands, its last tab included
  };
  [[gnu::always_inline]] Run next_run(Cursor& c) const {
    const uint16_t* f = fields_.data() + c.field;
    uint32_t count = 1;
    while (f[count] == f[0] + count) ++count;  // record_end, the largest value, never goes on a run
    const Run run{f[0], count, static_cast<uint32_t>(c.text), run_ends_[c.run++]};
    c.field += count;
    c.text = run.end;
    return run;
  }
  // Moves a cursor that read a record's last run to the next record.
  static void past_record_end(Cursor& c) {
    ++c.field;
    ++c.text;
  }
  void remember(const Cursor& cursor) const { last_ = cursor; }

  // Empties the page and keeps its memory for the next.
  void clear() {
    text_.clear();
    fields_.clear();
    run_ends_.clear();
    last_field_ = no_field;
    unordered_ = false;
    unordered_records_.clear();
    times_.clear();
    records_ = 0;
    last_ = {};
  }
  // Room for `bytes` bytes of text and `values` values, taken at once.
  void reserve(size_t bytes, size_t values);

  // Building: each field that the record gives a value is added, in the COPY text form of its
  // kind (one form per kind, whichever reader read it), then the record ends. A record whose
  // fields came out of field order is listed as it ends.
  void add_text(uint16_t field, std::string_view text);  // escaped for COPY
  // A text that holds nothing COPY escapes (no backslash, tab, line feed or carriage return).
  void add_plain_text(uint16_t field, std::string_view text) {
    char* at = text_.room(text.size() + 1);
    std::memcpy(at, text.data(), text.size());
    at[text.size()] = '\t';
    add_written(field, at + text.size() + 1);
  }
  // The same for a reader that writes the text itself: room for `n` bytes at the text's end,
  // and the field whose text (its tab included) was written there up to `end`.
  char* room(size_t n) { return text_.room(n); }
  [[gnu::always_inline]] void add_written(uint16_t field, const char* end) {
    text_.written(end);
    fields_.push_back(field);
    end_run(field, field);
  }
  void add_number(uint16_t field, double v);
  void add_integer(uint16_t field, int64_t v);
  void add_boolean(uint16_t field, bool v) {
    char* at = text_.room(2);
    at[0] = v ? 't' : 'f';
    at[1] = '\t';
    add_written(field, at + 2);
  }
  void add_time(uint16_t field, const Timestamp& t);
  void add_bytes(uint16_t field, std::string_view bytes);
  void end_record() {
    if (unordered_) [[unlikely]] {
      unordered_records_.push_back(static_cast<uint32_t>(records_));
      unordered_ = false;
    }
    text_.push_back('\n');
    fields_.push_back(record_end);
    last_field_ = no_field;
    ++records_;
  }

  // A reader that writes a record before it knows that the record is its own marks where the
  // record began, to drop what it wrote.
  struct Mark {
    size_t text = 0, fields = 0, runs = 0, times = 0, records = 0;
    uint32_t last_field = no_field;
    bool unordered = false;
  };
  Mark mark() const {
    return {text_.size(), fields_.size(), run_ends_.size(), times_.size(), records_, last_field_, unordered_};
  }
  // Also a record ended since the mark goes.
  void drop_after(const Mark& m) {
    text_.shrink_to(m.text);
    fields_.shrink_to(m.fields);
    run_ends_.resize(m.runs);
    last_field_ = m.last_field;
    unordered_ = m.unordered;
    times_.resize(m.times);
    records_ = m.records;
    while (!unordered_records_.empty() && unordered_records_.back() >= records_)
      unordered_records_.pop_back();
  }

 private:
  // The run of fields that the text's end closes goes on with `first` to `last`, or they
  // begin the next.
  [[gnu::always_inline]] void end_run(uint32_t first, uint32_t last) {
    // A page's text stands in 32-bit offsets: its body is at most 1 GiB (http's max_body_bytes),
    // and no member's COPY text is much more than twice the member's JSON (the most, an integer
    // written out from an exponent as in "1e18", is 20 bytes for a member of 9), so under 4 GiB.
    const auto end = static_cast<uint32_t>(text_.size());
    if (first == last_field_ + 1) {
      run_ends_.back() = end;
    } else {
      unordered_ |= last_field_ != no_field && first < last_field_;
      run_ends_.push_back(end);
    }
    last_field_ = last;
  }
  // Before a record's first field: no field follows it.
  static constexpr uint32_t no_field = UINT32_MAX - 1;

  Page_buffer<char> text_;
  Page_buffer<uint16_t> fields_;
  std::vector<uint32_t> run_ends_;
  uint32_t last_field_ = no_field;
  bool unordered_ = false;  // a field of the record came before one added earlier
  std::vector<uint32_t> unordered_records_;
  std::vector<Time> times_;
  size_t records_ = 0;
  mutable Cursor last_;
};

// The memory of the pages that a table's copier holds while it syncs (the page in hand and the
// one decoded ahead), kept by the thread that syncs from table to table: a worker that took its
// pages' memory afresh for every table spent more time faulting it in than decoding. Grown to
// the largest pages the thread has seen; one thread at a time.
struct Page_memory {
  Page_text in_hand;
  Page_text ahead;
};

}  // namespace bc2pg
