// The page reader: each record of a page into its present values (Page_values), by the field
// table, parsed with simdjson's DOM (full validation), and at once into the page's COPY text.
// Each record member is matched to a field by its exact API key, else case-insensitively, and
// decoded as its field's kind says. For a page as fetched, the clean-up's rules apply while it
// is read, so that the outcome is what decoding the cleaned page gives: the last of equal names
// counts, texts are decoded and sanitized and a text left empty is no member, and numbers read
// as the cleaned page writes them. A page as fetched is read record by record as its body
// arrives (Stream); a page already cleaned, and a body that is no page, are read whole.
#include "page/page_reader.hpp"

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <unordered_map>

#include "page/json_parser.hpp"
#include "page/key_index.hpp"
#include "page/page_rules.hpp"
#include "page/plain_reader.hpp"
#include "page/scanner.hpp"
#include "platform/base64.hpp"
#include "platform/text.hpp"

namespace bc2pg::page {

namespace {

// The text of decoded bytes, as the page stores them.
std::string_view chars_of(const std::vector<uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Appends record `record` of `values` to `out` in COPY's text form.
void append_copy_record(Page_text& out, const Table_def& table, const Page_values& values, size_t record) {
  for (const Page_values::Entry& e : values.record(record)) {
    const auto field = static_cast<uint16_t>(e.field);
    switch (table.fields[e.field].kind) {
      case Field_kind::text:
      case Field_kind::date_only:
      case Field_kind::time_only:
      case Field_kind::common_text:
        out.add_text(field, values.bytes(e));
        break;
      case Field_kind::number:
        out.add_number(field, values.number(e));
        break;
      case Field_kind::boolean:
        out.add_boolean(field, values.boolean(e));
        break;
      case Field_kind::integer:
        out.add_integer(field, values.integer(e));
        break;
      case Field_kind::date_time:
      case Field_kind::common_date_time:
        out.add_time(field, values.time(e));
        break;
      case Field_kind::bytes:
        out.add_bytes(field, values.bytes(e));
        break;
    }
  }
  out.end_record();
}

const char* json_type_name(simdjson::dom::element_type type) {
  using T = simdjson::dom::element_type;
  switch (type) {
    case T::ARRAY:
      return "array";
    case T::OBJECT:
      return "object";
    case T::INT64:
    case T::UINT64:
    case T::DOUBLE:
      return "number";
    case T::STRING:
      return "string";
    case T::BOOL:
      return "boolean";
    case T::NULL_VALUE:
      return "null";
  }
  return "value";
}

// One member of an object as the decoder sees it; `text` is the string's text after the
// clean-up's rules where they apply.
struct Member {
  std::string_view key;
  simdjson::dom::element value;
  std::string_view text;
};

// The members of `object` in order: all of them, or with `clean` those that survive the
// clean-up, each at the place of the last of its name, and texts cleaned.
class Member_reader {
 public:
  const std::vector<Member>& read(simdjson::dom::object object, bool clean) {
    members_.clear();
    if (!clean) {
      for (auto member : object) {
        std::string_view text;
        if (member.value.type() == simdjson::dom::element_type::STRING)
          text = member.value.get_string().value_unsafe();
        members_.push_back({member.key, member.value, text});
      }
      return members_;
    }
    keys_.clear();
    for (auto member : object) keys_.push_back(member.key);
    const std::vector<uint32_t> replaced = page_rules::replaced_members(keys_);
    auto next_replaced = replaced.begin();
    uint32_t position = 0;
    scratch_.clear();
    in_scratch_.clear();
    for (auto member : object) {
      if (next_replaced != replaced.end() && *next_replaced == position++) {
        ++next_replaced;
        continue;
      }
      std::string_view text;
      if (member.value.type() == simdjson::dom::element_type::STRING) {
        std::string_view raw = member.value.get_string().value_unsafe();
        size_t before = scratch_.size();
        text = page_rules::clean_text(raw, scratch_);
        if (text.empty()) continue;
        // Views into scratch_ are taken once it no longer grows.
        if (text.data() != raw.data()) {
          in_scratch_.push_back({members_.size(), before});
          text = std::string_view(nullptr, text.size());
        }
      }
      members_.push_back({member.key, member.value, text});
    }
    for (auto [index, at] : in_scratch_)
      members_[index].text = std::string_view(scratch_).substr(at, members_[index].text.size());
    return members_;
  }

 private:
  std::vector<Member> members_;
  std::vector<std::string_view> keys_;
  std::string scratch_;
  std::vector<std::pair<size_t, size_t>> in_scratch_;  // (member, offset in scratch_)
};

// A number as the decoder reads it: as parsed, or, for a page as fetched, as the clean-up
// writes it back.
struct Number {
  simdjson::dom::element_type type;
  int64_t i = 0;
  uint64_t u = 0;
  double d = 0;
};

// A parsed double as the cleaned page gives it back: "5.0" or "1e3" there reads as an integer.
Number reread(double d) {
  using T = simdjson::dom::element_type;
  page_rules::Reread_number r = page_rules::reread_double(d);
  return {r.kind == r.Int64 ? T::INT64 : r.kind == r.Uint64 ? T::UINT64 : T::DOUBLE, r.i, r.u, r.d};
}

// The value that a Number field holds for `n`.
double as_double(const Number& n) {
  using T = simdjson::dom::element_type;
  return n.type == T::INT64 ? static_cast<double>(n.i) : n.type == T::UINT64 ? static_cast<double>(n.u) : n.d;
}

Number number_of(simdjson::dom::element value, bool clean) {
  using T = simdjson::dom::element_type;
  Number n{value.type()};
  if (n.type == T::INT64) n.i = value.get_int64().value_unsafe();
  if (n.type == T::UINT64) n.u = value.get_uint64().value_unsafe();
  if (n.type != T::DOUBLE) return n;
  n.d = value.get_double().value_unsafe();
  return clean ? reread(n.d) : n;
}

class Record_decoder {
 public:
  // `minus_zero_mended`: the text's numbers "-0" were written "-0.0" for the parser to keep
  // their sign, so that a page already cleaned gives an integer field its "-0" as 0.
  Record_decoder(const Table_def& table, const Key_index& keys, bool clean, std::string& error,
                 bool minus_zero_mended = false)
      : table_(table),
        keys_(keys),
        clean_(clean),
        minus_zero_mended_(minus_zero_mended),
        error_(error),
        marks_(table.fields.size()) {}

  bool decode(simdjson::dom::object object, Page_values& page) {
    if (clean_ && keys_.unique) {
      const size_t arena = page.bytes();
      if (decode_in_one_pass(object, page)) return true;
      // What the one pass took of this record goes; the members are read again in full.
      page.drop_bytes_after(arena);
      pending_.clear();
    }
    clear_marks();
    uint32_t next = 0;
    for (const Member& member : members_.read(object, clean_)) {
      bool exact = true;
      uint32_t i = keys_.find(member.key, next, folded_, exact);
      if (i == Key_index::none) continue;
      if (exact) {
        mark(i, filled_exactly);
      } else if (marks_[i] & filled_exactly) {
        continue;  // the member under the exact key fills the field, wherever it stands
      }
      if (!decode_value(member, i, page)) return false;
      next = i + 1;
    }
    page.end_record(pending_);
    return true;
  }

  void decode_empty(Page_values& page) { page.end_record(pending_); }

 private:
  // Per field, what this record's members did to it.
  static constexpr uint8_t filled_exactly = 1;  // a member under its exact key filled it
  static constexpr uint8_t named_exactly = 2;   // a member under its exact key was met
  static constexpr uint8_t named_folded = 4;    // a case variant of its key was met

  void mark(uint32_t i, uint8_t what) {
    if (marks_[i] == 0) touched_.push_back(i);
    marks_[i] |= what;
  }
  void clear_marks() {
    for (uint32_t i : touched_) marks_[i] = 0;
    touched_.clear();
  }

  // A page as fetched, read in one pass over the record's members, as the clean-up would leave
  // them, while no name comes twice: members that name no field are passed over before their
  // texts are cleaned, and no search for repeated names is made. False, with nothing of the
  // record kept, when a name may come twice (the clean-up keeps only the last of equal names)
  // or a value does not decode (the full reading gives the error); each member goes through the
  // same field choice and decoding as in the full reading.
  bool decode_in_one_pass(simdjson::dom::object object, Page_values& page) {
    clear_marks();
    uint32_t next = 0;
    for (auto field_member : object) {
      bool exact = true;
      uint32_t i = keys_.find(field_member.key, next, folded_, exact);
      if (i == Key_index::none) continue;
      const uint8_t named = exact ? named_exactly : named_folded;
      if (marks_[i] & named) return false;
      mark(i, named);
      Member member{field_member.key, field_member.value, {}};
      if (field_member.value.type() == simdjson::dom::element_type::STRING) {
        scratch_.clear();
        member.text = page_rules::clean_text(field_member.value.get_string().value_unsafe(), scratch_);
        if (member.text.empty()) continue;  // no member once cleaned
      }
      if (exact) {
        mark(i, filled_exactly);
      } else if (marks_[i] & filled_exactly) {
        continue;
      }
      if (!decode_value(member, i, page)) return false;
      next = i + 1;
    }
    page.end_record(pending_);
    return true;
  }

  bool mismatch(simdjson::dom::element value, const Field_def& f, std::string_view what = {}) {
    error_ = "cannot decode ";
    error_ += what.empty() ? std::string_view(json_type_name(value.type())) : what;
    error_ += " into field \"";
    error_ += f.api_key();
    error_ += "\" (";
    error_ += kind_name(f.kind);
    error_ += ") of ";
    error_ += table_.record_name;
    return false;
  }

  void put(uint32_t i, uint32_t size, uint64_t value) { pending_.push_back({i, size, value}); }
  void put_text(uint32_t i, Page_values& page, std::string_view text) {
    put(i, static_cast<uint32_t>(text.size()), page.put_bytes(text));
  }

  bool decode_value(const Member& member, uint32_t i, Page_values& page) {
    using T = simdjson::dom::element_type;
    const Field_def& f = table_.fields[i];
    simdjson::dom::element value = member.value;
    T type = value.type();
    if (type == T::NULL_VALUE) {
      put(i, Page_values::absent, 0);
      return true;
    }
    switch (f.kind) {
      case Field_kind::text:
      case Field_kind::date_only:
      case Field_kind::time_only:
      case Field_kind::common_text:
        if (type != T::STRING) return mismatch(value, f);
        put_text(i, page, member.text);
        return true;
      case Field_kind::number: {
        // The double as parsed: read back from the cleaned page it is the same, -0 included.
        if (type != T::INT64 && type != T::UINT64 && type != T::DOUBLE) return mismatch(value, f);
        const double d =
            type == T::DOUBLE ? value.get_double().value_unsafe() : as_double(number_of(value, false));
        put(i, 0, std::bit_cast<uint64_t>(d));
        return true;
      }
      case Field_kind::integer: {
        Number n = number_of(value, clean_);
        if (n.type == T::INT64) {
          put(i, 0, static_cast<uint64_t>(n.i));
          return true;
        }
        if (n.type == T::UINT64) return mismatch(value, f, "number outside the 64-bit integer range");
        if (n.type == T::DOUBLE && minus_zero_mended_ && n.d == 0 && std::signbit(n.d)) {
          put(i, 0, 0);
          return true;
        }
        if (n.type == T::DOUBLE) {
          // Integer literals beyond 64 bits arrive here as doubles (widened by the repair); they
          // are refused for their range, not for a fraction they never had.
          if (n.d <= -0x1p63 || n.d >= 0x1p63)
            return mismatch(value, f, "number outside the 64-bit integer range");
          return mismatch(value, f, "number with a fraction or an exponent");
        }
        return mismatch(value, f);
      }
      case Field_kind::boolean:
        if (type != T::BOOL) return mismatch(value, f);
        put(i, 0, value.get_bool().value_unsafe() ? 1 : 0);
        return true;
      case Field_kind::date_time:
      case Field_kind::common_date_time: {
        if (type != T::STRING) return mismatch(value, f);
        auto t = Timestamp::parse_rfc3339(member.text);
        if (!t) {
          error_ = t.error().message() + " in field \"" + f.api_key() + "\" of " + table_.record_name;
          return false;
        }
        put(i, sizeof(Timestamp), page.put_time(*t));
        return true;
      }
      case Field_kind::bytes: {
        if (type != T::STRING) return mismatch(value, f);
        if (!base64::decode_lines(member.text, bytes_)) {
          error_ = "illegal base64 data in field \"" + f.api_key() + "\" of " + table_.record_name;
          return false;
        }
        put(i, static_cast<uint32_t>(bytes_.size()), page.put_bytes(chars_of(bytes_)));
        return true;
      }
    }
    return true;
  }

  const Table_def& table_;
  const Key_index& keys_;
  const bool clean_;
  const bool minus_zero_mended_;
  std::string& error_;
  std::vector<uint8_t> marks_;     // per field, filled_exactly, named_exactly, named_folded
  std::vector<uint32_t> touched_;  // the fields whose marks are set
  std::string scratch_;            // a text cleaned in the one pass
  std::vector<Page_values::Entry> pending_;
  Member_reader members_;
  std::string folded_;
  std::vector<uint8_t> bytes_;
};

// Picks the envelope's members: the exact name wins over a case variant, the last of equals wins.
struct Envelope {
  std::optional<Member> context, next_link, value;
  bool context_exact = false, next_link_exact = false, value_exact = false;

  void take(const Member& m) {
    offer(m, "@odata.context", context, context_exact) ||
        offer(m, "@odata.nextLink", next_link, next_link_exact) || offer(m, "value", value, value_exact);
  }

 private:
  static bool offer(const Member& m, std::string_view name, std::optional<Member>& slot, bool& exact) {
    std::string_view key = m.key;
    if (key == name) {
      slot = m;
      exact = true;
      return true;
    }
    if (!equal_ignoring_ascii_case(key, name)) return false;
    if (!exact) slot = m;
    return true;
  }
};

Load_rows_result decode_failure(std::string_view reason) {
  Load_rows_result r;
  r.error = Error("failed to parse JSON response: " + std::string(reason));
  return r;
}

// An error of the clean-up's own reading, given as the clean-up gives it.
Load_rows_result clean_failure(std::string message) {
  Load_rows_result r;
  r.error = Error(std::move(message));
  return r;
}

const char* clean_kind_name(simdjson::dom::element_type t) {
  switch (t) {
    case simdjson::dom::element_type::ARRAY:
      return "array";
    case simdjson::dom::element_type::STRING:
      return "string";
    case simdjson::dom::element_type::BOOL:
      return "bool";
    default:
      return "number";
  }
}

// The text a repaired page is parsed from; the calling thread's, reused from page to page.
thread_local std::string repaired_text;

}  // namespace

// ---- The page read as it arrives ----
// The scanner hands over each record of the page's value list whole as soon as it has arrived;
// each is parsed on its own (the tree reader, with the clean-up's repairs) and decoded at once,
// so that the page's body is never held. What the envelope's other members hold is kept as far
// as the choice of the context, the next link and the value list needs it, and the choice is
// made once the body has ended, as the clean-up and the decoder make it for the whole page: the
// last member of a name counts, an exact name wins over a case variant, a text left empty by the
// clean-up is no member. Errors are those that the whole page gives: the body's own errors of
// JSON first (in the order in which the parser finds them), then those of the envelope, then
// the first record that fails to decode.

namespace {

// The parser's own error for a text in which the clean-up's repairs apply.
// `readable`: the bytes after the text that may be read; with the parser's padding among them,
// the text is parsed where it lies, else from a copy in `buffer`.
simdjson::error_code parse_repaired(simdjson::dom::parser& parser, std::string_view text, size_t readable,
                                    page_rules::Repair what, std::string& buffer,
                                    simdjson::dom::element& out) {
  json::make_room(parser, text.size());
  std::optional<std::string> mended = page_rules::mend_minus_zero(text);
  simdjson::error_code err;
  if (!mended && readable >= simdjson::SIMDJSON_PADDING) {
    err = parser.parse(text.data(), text.size(), false).get(out);
  } else {
    if (mended)
      buffer = std::move(*mended);
    else
      buffer.assign(text);
    if (buffer.capacity() - buffer.size() < simdjson::SIMDJSON_PADDING)
      buffer.reserve(buffer.size() + simdjson::SIMDJSON_PADDING);
    if (mended) text = buffer;
    err = parser.parse(buffer.data(), buffer.size(), false).get(out);
  }
  if (err != simdjson::UTF8_ERROR && err != simdjson::STRING_ERROR && err != simdjson::NUMBER_ERROR)
    return err;
  auto repaired = page_rules::repair_json_text(text, what);
  if (!repaired) return err;
  buffer = std::move(*repaired);
  return parser.parse(buffer.data(), buffer.size(), true).get(out);
}

// Which of the envelope's names `key` is, exactly or as a case variant: 0 context, 1 next link,
// 2 value, -1 none.
int envelope_slot(std::string_view key, bool& exact) {
  static constexpr std::string_view names[] = {"@odata.context", "@odata.nextLink", "value"};
  for (int n = 0; n < 3; ++n) {
    exact = key == names[n];
    if (exact || equal_ignoring_ascii_case(key, names[n])) return n;
  }
  return -1;
}

}  // namespace

class Page_reader::Stream final : public Scanner::Reader {
 public:
  explicit Stream(Page_reader& owner) : owner_(owner), plain_(*owner.table_, owner.keys()) {}

  void begin(Page_text& into) {
    into_ = &into;
    sized_ = false;
    offered_ = 0;
    scanner_.emplace(*this);
    parse_error_.reset();
    members_.clear();
    for (Candidate& c : candidates_) c.page = nullptr;
    used_ = 0;
    position_ = 0;
    owner_.keys();
    into_->clear();
  }

  void feed(std::string_view bytes, size_t announced) {
    if (announced > 0 && !sized_) {
      // A page's COPY text is rarely larger than its JSON; room that stays unused is never touched,
      // so it costs no memory, while growing by doubling copies the text and touches fresh memory.
      sized_ = true;
      into_->reserve(announced, announced / 16);
    }
    scanner_->feed(bytes);
  }

  Load_rows_result end() {
    Scanner::End e = scanner_->finish();
    Load_rows_result result = outcome(e);
    for (auto& extra : extra_pages_) extra = Page_text();
    if (result.error) into_->clear();
    scanner_.reset();
    return result;
  }

  bool array_member(std::string_view key_token) override {
    if (parse_error_) return true;  // nothing more is read: the records only pass
    std::string key;
    if (!decode_key(key_token, key)) return true;
    bool exact = false;
    if (envelope_slot(key, exact) != 2) return false;
    Member& m = member_for(key);
    m.type = simdjson::dom::element_type::ARRAY;
    m.text.clear();
    m.candidate = candidate_for(m);
    current_ = m.candidate;
    return true;
  }

  void record(std::string_view text, size_t readable) override {
    if (parse_error_) return;
    last_record_ = text.size();
    // A record that the plain reader refused where it lay, while it lay there whole, is not
    // offered to it again.
    const bool refused = text.size() <= offered_;
    offered_ = 0;
    if (Candidate& c = candidates_[current_]; !c.error && !refused && plain_.read(text, *c.page)) {
      ++c.count;
      return;
    }
    simdjson::dom::element element;
    if (auto err = parse_repaired(parser(), text, readable, page_rules::Repair::document, buffer_, element)) {
      parse_error_ = simdjson::error_message(err);
      return;
    }
    Candidate& c = candidates_[current_];
    ++c.count;
    if (c.error) return;
    using T = simdjson::dom::element_type;
    values_.clear();
    if (element.type() == T::NULL_VALUE) {
      decoder(c).decode_empty(values_);
    } else if (element.type() != T::OBJECT) {
      c.error = std::string("cannot decode ") + json_type_name(element.type()) + " into a " +
                owner_.table_->record_name + " record";
      return;
    } else if (!decoder(c).decode(element.get_object().value_unsafe(), values_)) {
      c.error = std::move(reason_);
      return;
    }
    append_copy_record(*c.page, *owner_.table_, values_, 0);
  }

  size_t record_in_place(std::string_view text) override {
    if (parse_error_) return 0;
    Candidate& c = candidates_[current_];
    // A record that the arrived bytes are unlikely to hold whole (shorter than the last one) is
    // left to be captured: read in place it would only be read again.
    if (c.error || text.size() < last_record_) return 0;
    size_t taken = plain_.read_first(text, *c.page);
    if (taken) {
      ++c.count;
      last_record_ = taken;
    } else {
      offered_ = text.size();
    }
    return taken;
  }

  void array_end() override {}

  void member(std::string_view key_token, std::string_view value_text) override {
    if (parse_error_) return;
    std::string key;
    if (!decode_key(key_token, key)) return;
    simdjson::dom::element value;
    if (auto err = parse_repaired(parser(), value_text, 0, page_rules::Repair::member_text, buffer_, value)) {
      parse_error_ = simdjson::error_message(err);
      return;
    }
    bool exact = false;
    if (envelope_slot(key, exact) < 0) return;
    Member& m = member_for(key);
    m.type = value.type();
    m.text.clear();
    m.candidate = no_candidate;
    if (m.type == simdjson::dom::element_type::STRING) {
      std::string scratch;
      std::string_view text = page_rules::clean_text(value.get_string().value_unsafe(), scratch);
      if (text.empty())
        m.dropped = true;
      else
        m.text.assign(text);
    }
  }

 private:
  static constexpr size_t no_candidate = SIZE_MAX;
  // A member of the envelope as the clean-up leaves it: the last of its name, dropped when its
  // text was left empty.
  struct Member {
    std::string key;
    uint32_t position = 0;
    bool dropped = false;
    simdjson::dom::element_type type = simdjson::dom::element_type::NULL_VALUE;
    std::string text;
    size_t candidate = no_candidate;  // for a value list: its records
  };
  // The records of one value list.
  struct Candidate {
    Page_text* page = nullptr;
    int64_t count = 0;
    std::optional<std::string> error;
    std::optional<Record_decoder> decoder;
  };

  simdjson::dom::parser& parser() { return json::thread_parser(); }

  Record_decoder& decoder(Candidate& c) {
    if (!c.decoder) c.decoder.emplace(*owner_.table_, owner_.keys(), true, reason_);
    return *c.decoder;
  }

  // A name as the parser reads it; false (with the page's error set) when it is no valid string.
  bool decode_key(std::string_view token, std::string& key) {
    std::string_view inner = token.substr(1, token.size() - 2);
    bool plain = true;
    for (char c : inner)
      if (c == '\\' || static_cast<unsigned char>(c) >= 0x80 || static_cast<unsigned char>(c) < 0x20) {
        plain = false;
        break;
      }
    if (plain) {
      key.assign(inner);
      return true;
    }
    simdjson::dom::element element;
    if (auto err = parse_repaired(parser(), token, 0, page_rules::Repair::name, buffer_, element)) {
      parse_error_ = simdjson::error_message(err);
      return false;
    }
    key.assign(element.get_string().value_unsafe());
    return true;
  }

  // The member of name `key`, which this one replaces, placed where this one stands.
  Member& member_for(const std::string& key) {
    for (Member& m : members_)
      if (m.key == key) {
        m.position = position_++;
        m.dropped = false;
        return m;
      }
    Member& m = members_.emplace_back();
    m.key = key;
    m.position = position_++;
    return m;
  }

  // The records of a value list: those of the list of the same name that this one replaced go.
  size_t candidate_for(const Member& m) {
    size_t index = m.candidate;
    if (index == no_candidate) {
      index = used_++;
      if (candidates_.size() < used_) candidates_.emplace_back();
      if (index == 0) {
        candidates_[0].page = into_;
      } else {
        if (extra_pages_.size() < index) extra_pages_.resize(index);
        candidates_[index].page = &extra_pages_[index - 1];
      }
    }
    Candidate& c = candidates_[index];
    c.page->clear();
    c.count = 0;
    c.error.reset();
    return index;
  }

  Load_rows_result outcome(const Scanner::End& e) {
    if (!e.object) {
      // No page: no record to stream, read whole as the clean-up reads it.
      values_.clear();
      Load_rows_result r = owner_.read_page(scanner_->not_a_page(), false, true, values_);
      for (size_t i = 0; !r.error && i < values_.size(); ++i)
        append_copy_record(*into_, *owner_.table_, values_, i);
      values_.clear();
      return r;
    }
    if (e.in_string) return clean_failure(simdjson::error_message(simdjson::UNCLOSED_STRING));
    if (e.unescaped) return clean_failure(simdjson::error_message(simdjson::UNESCAPED_CHARS));
    if (!e.ends_with_brace) return clean_failure(simdjson::error_message(simdjson::TAPE_ERROR));
    if (parse_error_) return clean_failure(*parse_error_);
    if (e.structure_error) return clean_failure(simdjson::error_message(simdjson::TAPE_ERROR));

    // The members that stay, in order, chosen as the decoder chooses them.
    std::vector<const Member*> kept;
    for (const Member& m : members_)
      if (!m.dropped) kept.push_back(&m);
    std::sort(kept.begin(), kept.end(),
              [](const Member* a, const Member* b) { return a->position < b->position; });
    const Member* chosen[3] = {nullptr, nullptr, nullptr};
    bool chosen_exact[3] = {false, false, false};
    for (const Member* m : kept) {
      bool exact = false;
      int slot = envelope_slot(m->key, exact);
      if (exact) {
        chosen[slot] = m;
        chosen_exact[slot] = true;
      } else if (!chosen_exact[slot]) {
        chosen[slot] = m;
      }
    }
    using T = simdjson::dom::element_type;
    auto text_or_null = [](const Member* m) {
      return !m || m->type == T::STRING || m->type == T::NULL_VALUE;
    };
    if (!text_or_null(chosen[0]))
      return decode_failure(std::string("cannot decode ") + json_type_name(chosen[0]->type) +
                            " into \"@odata.context\" (text)");
    if (!text_or_null(chosen[1]))
      return decode_failure(std::string("cannot decode ") + json_type_name(chosen[1]->type) +
                            " into \"@odata.nextLink\" (text)");
    Load_rows_result result;
    if (chosen[1] && chosen[1]->type == T::STRING) result.next_uri = chosen[1]->text;
    const Member* value = chosen[2];
    if (!value || value->type == T::NULL_VALUE) {
      into_->clear();
      return result;
    }
    if (value->type != T::ARRAY)
      return decode_failure(std::string("cannot decode ") + json_type_name(value->type) +
                            " into \"value\" (a list of " + owner_.table_->record_name + ")");
    Candidate& c = candidates_[value->candidate];
    if (c.error) return decode_failure(*c.error);
    if (c.page != into_) std::swap(*into_, *c.page);
    result.count = c.count;
    return result;
  }

  Page_reader& owner_;
  Page_text* into_ = nullptr;  // the page being read, from begin on
  bool sized_ = false;         // into_ was sized from the body's announced length
  Plain_reader plain_;         // the records it can read; the others are parsed as trees
  size_t last_record_ = 0;     // the bytes of the last record read, whichever way
  size_t offered_ = 0;         // the bytes the plain reader last refused a record in
  std::optional<Scanner> scanner_;
  std::optional<std::string> parse_error_;
  std::vector<Member> members_;
  std::vector<Candidate> candidates_;
  std::deque<Page_text> extra_pages_;  // the records of value lists beyond the first (kept in place)
  Page_values values_;                 // the record being decoded
  size_t used_ = 0;
  size_t current_ = 0;
  uint32_t position_ = 0;
  std::string buffer_;  // the text being parsed, with the parser's padding
  std::string reason_;  // a record's decode error
};

Page_reader::Page_reader(const Table_def& table) : table_(&table) {}

Page_reader::~Page_reader() = default;

const Key_index& Page_reader::keys() {
  if (!keys_) keys_ = std::make_unique<Key_index>(*table_);
  return *keys_;
}

Load_rows_result Page_reader::read(std::string_view page, bool clean, Page_text& into) {
  // Decoded apart from `into`, which stays as it was when this page fails.
  Page_values values;
  Load_rows_result result = read_page(page, false, clean, values);
  if (result.error) return result;
  into.clear();
  for (size_t i = 0; i < values.size(); ++i) append_copy_record(into, *table_, values, i);
  return result;
}

void Page_reader::begin(Page_text& into) {
  if (!stream_) stream_ = std::make_unique<Stream>(*this);
  stream_->begin(into);
}

void Page_reader::feed(std::string_view bytes, size_t announced) { stream_->feed(bytes, announced); }

Load_rows_result Page_reader::end() { return stream_->end(); }

Load_rows_result Page_reader::read_page(std::string_view page, bool padded, bool clean, Page_values& into) {
  into.clear();
  const Key_index& key_index = keys();
  simdjson::dom::parser& parser = json::thread_parser();
  std::optional<std::string> mended = page_rules::mend_minus_zero(page);
  if (mended) {
    page = *mended;
    padded = false;
  }
  json::make_room(parser, page.size());
  simdjson::dom::element doc;
  auto err = parser.parse(page.data(), page.size(), !padded).get(doc);
  // What the parser refuses but a page may still hold is repaired as the clean-up repairs it,
  // or, for a page already cleaned, as the cleaned page's integers beyond 64 bits need.
  bool repairable =
      clean ? (err == simdjson::UTF8_ERROR || err == simdjson::STRING_ERROR || err == simdjson::NUMBER_ERROR)
            : err == simdjson::NUMBER_ERROR;
  if (repairable) {
    if (auto repaired = page_rules::repair_json_text(
            page, clean ? page_rules::Repair::document : page_rules::Repair::numbers)) {
      repaired_text = std::move(*repaired);
      err = parser.parse(repaired_text.data(), repaired_text.size()).get(doc);
    }
    if (repaired_text.capacity() > (size_t{64} << 20)) std::string().swap(repaired_text);
  }
  if (err)
    return clean ? clean_failure(simdjson::error_message(err)) : decode_failure(simdjson::error_message(err));
  using T = simdjson::dom::element_type;
  if (doc.type() != T::OBJECT) {
    if (clean && doc.type() != T::NULL_VALUE)
      return clean_failure(std::string("json: cannot unmarshal ") + clean_kind_name(doc.type()) +
                           " into a JSON object");
    return decode_failure(std::string("cannot decode ") + json_type_name(doc.type()) + " into a page of " +
                          table_->record_name);
  }

  Envelope envelope;
  Member_reader top;
  for (const Member& m : top.read(doc.get_object().value_unsafe(), clean)) envelope.take(m);
  auto string_or_null = [](const std::optional<Member>& m) {
    return !m || m->value.type() == T::STRING || m->value.type() == T::NULL_VALUE;
  };
  if (!string_or_null(envelope.context))
    return decode_failure(std::string("cannot decode ") + json_type_name(envelope.context->value.type()) +
                          " into \"@odata.context\" (text)");
  if (!string_or_null(envelope.next_link))
    return decode_failure(std::string("cannot decode ") + json_type_name(envelope.next_link->value.type()) +
                          " into \"@odata.nextLink\" (text)");
  Load_rows_result result;
  if (envelope.next_link && envelope.next_link->value.type() == T::STRING)
    result.next_uri = std::string(envelope.next_link->text);

  if (envelope.value && envelope.value->value.type() != T::NULL_VALUE) {
    if (envelope.value->value.type() != T::ARRAY)
      return decode_failure(std::string("cannot decode ") + json_type_name(envelope.value->value.type()) +
                            " into \"value\" (a list of " + table_->record_name + ")");
    simdjson::dom::array records = envelope.value->value.get_array().value_unsafe();
    std::string reason;
    Record_decoder decoder(*table_, key_index, clean, reason, mended.has_value());
    // The arena holds no more than the page's texts; the first record's members tell how many
    // values a record of this page gives.
    size_t per_record = 0;
    if (records.size() > 0 && records.at(0).value_unsafe().type() == T::OBJECT)
      per_record = records.at(0).value_unsafe().get_object().value_unsafe().size();
    into.reserve(records.size(), records.size() * (per_record + per_record / 4 + 1), page.size());
    for (simdjson::dom::element element : records) {
      if (element.type() == T::NULL_VALUE) {
        decoder.decode_empty(into);  // a record with every field absent
        continue;
      }
      if (element.type() != T::OBJECT || !decoder.decode(element.get_object().value_unsafe(), into)) {
        into.clear();
        if (element.type() != T::OBJECT)
          return decode_failure(std::string("cannot decode ") + json_type_name(element.type()) + " into a " +
                                table_->record_name + " record");
        return decode_failure(reason);
      }
    }
    result.count = static_cast<int64_t>(records.size());
  }
  return result;
}

}  // namespace bc2pg::page
