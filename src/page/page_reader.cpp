// The page read as it arrives: the stream and the page's envelope. The scanner hands over each
// record of the page's value list whole as soon as it has arrived; the plain reader takes the
// plain ones, and each other is parsed on its own (simdjson's tree, with the clean-up's repairs)
// and decoded at once by the tree reader, so that the page's body is never held. What the
// envelope's other members hold is kept as far as the choice of the context, the next link and
// the value list needs it, and the choice is made once the body has ended, as reading the whole
// page makes it: the last member of a name counts, an exact name wins over a case variant, and
// for a page as fetched a text left empty by the clean-up is no member. Errors are those that
// the whole page gives: the body's own errors of JSON first (in the order in which the parser
// finds them), then those of the envelope, then the first record that fails to decode. A page
// already cleaned (Load_rows) is read the same way, its texts and numbers as given: the plain
// reader, which applies the clean-up's rules, takes none of its records.
#include "page/page_reader.hpp"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <deque>

#include "page/json_parser.hpp"
#include "page/key_index.hpp"
#include "page/page_rules.hpp"
#include "page/plain_reader.hpp"
#include "page/record_decoder.hpp"
#include "page/scanner.hpp"
#include "platform/text.hpp"

namespace bc2pg::page {

namespace {

using T = simdjson::dom::element_type;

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
    case T::ARRAY:
      return "array";
    case T::STRING:
      return "string";
    case T::BOOL:
      return "bool";
    default:
      return "number";
  }
}

// Whether a text's repairs apply to the parser's error `err`: for a page as fetched, to texts
// with invalid UTF-8 or a lone surrogate escape and to integers beyond 64 bits; for a page
// already cleaned, to those integers only.
bool repairable(simdjson::error_code err, page_rules::Repair what) {
  if (err == simdjson::NUMBER_ERROR) return true;
  return what != page_rules::Repair::numbers &&
         (err == simdjson::UTF8_ERROR || err == simdjson::STRING_ERROR);
}

// The parser's own error for one text of a page (a record, a member's value, a name, a body that
// is no page), parsed after the repairs that `what` says. `readable`: the bytes after the text
// that may be read; with the parser's padding among them, the text is parsed where it lies,
// else from a copy in `buffer`. `minus_zero_mended` is set when the text's numbers "-0" were
// written "-0.0" for the parser to keep their sign.
simdjson::error_code parse_repaired(simdjson::dom::parser& parser, std::string_view text, size_t readable,
                                    page_rules::Repair what, std::string& buffer, simdjson::dom::element& out,
                                    bool* minus_zero_mended = nullptr) {
  json::make_room(parser, text.size());
  std::optional<std::string> mended = page_rules::mend_minus_zero(text);
  if (minus_zero_mended) *minus_zero_mended = mended.has_value();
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
  if (!repairable(err, what)) return err;
  auto repaired = page_rules::repair_json_text(text, what);
  if (!repaired) return err;
  buffer = std::move(*repaired);
  return parser.parse(buffer.data(), buffer.size(), true).get(out);
}

// The envelope's names, by slot.
constexpr std::array<std::string_view, 3> envelope_names = {"@odata.context", "@odata.nextLink", "value"};
constexpr size_t context_slot = 0, next_link_slot = 1, value_slot = 2, no_slot = 3;

// Which of the envelope's names `key` is, exactly (`exact` set) or as a case variant: its slot,
// or no_slot.
size_t envelope_slot(std::string_view key, bool& exact) {
  for (size_t n = 0; n < envelope_names.size(); ++n) {
    exact = key == envelope_names[n];
    if (exact || equal_ignoring_ascii_case(key, envelope_names[n])) return n;
  }
  return no_slot;
}

// The deepest nesting of arrays and objects in `text`, a JSON text that parsed.
size_t nesting_of(std::string_view text) {
  size_t depth = 0, deepest = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

class Page_reader::Stream final : public Scanner::Reader {
 public:
  explicit Stream(Page_reader& owner) : owner_(owner), plain_(*owner.table_, owner.keys()) {}

  // `whole`: for a page already cleaned, the whole of its text, which is fed in one piece and
  // lasts until end.
  void begin(Page_text& into, Page_form form, std::string_view whole);
  void feed(std::string_view bytes, size_t announced);
  Load_rows_result end();

  bool array_member(std::string_view key_token) override;
  void record(std::string_view text, size_t readable) override;
  size_t record_in_place(std::string_view text) override;
  void array_end() override {}
  void member(std::string_view key_token, std::string_view value_text) override;

 private:
  static constexpr size_t no_candidate = SIZE_MAX;
  // A member of the envelope as the page's reading leaves it: the last of its name, and for a
  // page as fetched dropped when the clean-up left its text empty.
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
    // Decoders by form: one for pages as fetched, kept from page to page, and one for a page
    // already cleaned, made for each page as reading that page whole made it.
    std::optional<Record_decoder> decoder;
    std::optional<Record_decoder> cleaned_decoder;
  };
  // The envelope's members chosen, by slot (none: nullptr).
  using Chosen = std::array<const Member*, 3>;

  bool cleaned() const { return form_ == Page_form::cleaned; }
  // The repairs of a text of this page: a page already cleaned has only its numbers mended.
  page_rules::Repair repair(page_rules::Repair as_fetched) const {
    return cleaned() ? page_rules::Repair::numbers : as_fetched;
  }
  simdjson::dom::parser& parser() { return json::thread_parser(); }
  Record_decoder& decoder(Candidate& c) {
    std::optional<Record_decoder>& d = cleaned() ? c.cleaned_decoder : c.decoder;
    if (!d) d.emplace(*owner_.table_, owner_.keys(), !cleaned(), reason_);
    return *d;
  }

  void decode_record(Candidate& c, simdjson::dom::element element, bool minus_zero_mended);
  bool decode_key(std::string_view token, std::string& key);
  Member& member_for(const std::string& key);
  size_t candidate_for(const Member& m);

  bool too_deep(std::string_view text, size_t enclosing);
  Load_rows_result outcome(const Scanner::End& e);
  Load_rows_result read_not_a_page();
  std::optional<std::string> json_error(const Scanner::End& e) const;
  Load_rows_result json_failure(const std::string& message);
  Chosen choose_envelope() const;
  Load_rows_result envelope_outcome(const Chosen& chosen);

  Page_reader& owner_;
  Page_text* into_ = nullptr;  // the page being read, from begin on
  Page_form form_ = Page_form::fetched;
  bool sized_ = false;      // into_ was sized from the body's announced length
  Plain_reader plain_;      // the records it can read; the others are parsed as trees
  size_t last_record_ = 0;  // the bytes of the last record read, whichever way
  size_t offered_ = 0;      // the bytes the plain reader last refused a record in
  std::optional<Scanner> scanner_;
  std::optional<std::string> parse_error_;
  std::string_view whole_;  // a page already cleaned: its text
  std::vector<Member> members_;
  std::vector<Candidate> candidates_;
  std::deque<Page_text> extra_pages_;  // the records of value lists beyond the first (kept in place)
  Record_values values_;               // the record being decoded
  size_t used_ = 0;
  size_t current_ = 0;
  uint32_t position_ = 0;
  std::string buffer_;  // the text being parsed, with the parser's padding
  std::string reason_;  // a record's decode error
};

// ---- The stream ----

void Page_reader::Stream::begin(Page_text& into, Page_form form, std::string_view whole) {
  form_ = form;
  whole_ = whole;
  into_ = &into;
  sized_ = false;
  offered_ = 0;
  scanner_.emplace(*this);
  parse_error_.reset();
  members_.clear();
  for (Candidate& c : candidates_) {
    c.page = nullptr;
    c.cleaned_decoder.reset();
  }
  used_ = 0;
  position_ = 0;
  owner_.keys();
  into_->clear();
}

void Page_reader::Stream::feed(std::string_view bytes, size_t announced) {
  if (announced > 0 && !sized_) {
    // A page's COPY text is rarely larger than its JSON; room that stays unused is never touched,
    // so it costs no memory, while growing by doubling copies the text and touches fresh memory.
    sized_ = true;
    into_->reserve(announced, announced / 16);
  }
  scanner_->feed(bytes);
}

Load_rows_result Page_reader::Stream::end() {
  Scanner::End e = scanner_->finish();
  Load_rows_result result = outcome(e);
  for (auto& extra : extra_pages_) extra = Page_text();
  if (result.error) into_->clear();
  scanner_.reset();
  return result;
}

bool Page_reader::Stream::array_member(std::string_view key_token) {
  if (parse_error_) return true;  // nothing more is read: the records only pass
  std::string key;
  if (!decode_key(key_token, key)) return true;
  bool exact = false;
  if (envelope_slot(key, exact) != value_slot) return false;
  Member& m = member_for(key);
  m.type = T::ARRAY;
  m.text.clear();
  m.candidate = candidate_for(m);
  current_ = m.candidate;
  return true;
}

void Page_reader::Stream::record(std::string_view text, size_t readable) {
  if (parse_error_) return;
  last_record_ = text.size();
  // A record that the plain reader refused where it lay, while it lay there whole, is not
  // offered to it again. It reads records of a page as fetched only.
  const bool refused = text.size() <= offered_;
  offered_ = 0;
  if (Candidate& c = candidates_[current_];
      !cleaned() && !c.error && !refused && plain_.read(text, *c.page)) {
    ++c.count;
    return;
  }
  simdjson::dom::element element;
  bool mended = false;
  if (auto err = parse_repaired(parser(), text, readable, repair(page_rules::Repair::document), buffer_,
                                element, &mended)) {
    parse_error_ = simdjson::error_message(err);
    return;
  }
  if (too_deep(text, 2)) return;
  Candidate& c = candidates_[current_];
  ++c.count;
  if (c.error) return;
  decode_record(c, element, mended);
}

size_t Page_reader::Stream::record_in_place(std::string_view text) {
  if (parse_error_ || cleaned()) return 0;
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

void Page_reader::Stream::member(std::string_view key_token, std::string_view value_text) {
  if (parse_error_) return;
  std::string key;
  if (!decode_key(key_token, key)) return;
  simdjson::dom::element value;
  if (auto err =
          parse_repaired(parser(), value_text, 0, repair(page_rules::Repair::member_text), buffer_, value)) {
    parse_error_ = simdjson::error_message(err);
    return;
  }
  if (too_deep(value_text, 1)) return;
  bool exact = false;
  if (envelope_slot(key, exact) == no_slot) return;
  Member& m = member_for(key);
  m.type = value.type();
  m.text.clear();
  m.candidate = no_candidate;
  if (m.type != T::STRING) return;
  if (cleaned()) {
    m.text.assign(value.get_string().value_unsafe());
    return;
  }
  std::string scratch;
  std::string_view text = page_rules::clean_text(value.get_string().value_unsafe(), scratch);
  if (text.empty())
    m.dropped = true;
  else
    m.text.assign(text);
}

// ---- The records ----

void Page_reader::Stream::decode_record(Candidate& c, simdjson::dom::element element,
                                        bool minus_zero_mended) {
  values_.clear();
  if (element.type() == T::NULL_VALUE) {
    decoder(c).decode_empty(values_);
  } else if (element.type() != T::OBJECT) {
    c.error = std::string("cannot decode ") + json_type_name(element.type()) + " into a " +
              owner_.table_->record_name + " record";
    return;
  } else {
    if (!decoder(c).decode(element.get_object().value_unsafe(), values_, minus_zero_mended)) {
      c.error = std::move(reason_);
      return;
    }
  }
  append_copy_record(*c.page, *owner_.table_, values_);
}

// ---- The envelope ----

// A name as the parser reads it; false (with the page's error set) when it is no valid string.
bool Page_reader::Stream::decode_key(std::string_view token, std::string& key) {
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
  if (auto err = parse_repaired(parser(), token, 0, repair(page_rules::Repair::name), buffer_, element)) {
    parse_error_ = simdjson::error_message(err);
    return false;
  }
  key.assign(element.get_string().value_unsafe());
  return true;
}

// The member of name `key`, which this one replaces, placed where this one stands.
Page_reader::Stream::Member& Page_reader::Stream::member_for(const std::string& key) {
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
size_t Page_reader::Stream::candidate_for(const Member& m) {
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

// For a page already cleaned: whether a text that parsed, inside `enclosing` arrays and objects
// of the page, nests deeper than the parser reads a whole text; that is the page's error (set).
// A page as fetched is read as its records and members are, each on its own.
bool Page_reader::Stream::too_deep(std::string_view text, size_t enclosing) {
  if (!cleaned() || nesting_of(text) + enclosing <= parser().max_depth()) return false;
  parse_error_ = simdjson::error_message(simdjson::DEPTH_ERROR);
  return true;
}

Load_rows_result Page_reader::Stream::outcome(const Scanner::End& e) {
  if (!e.object) return read_not_a_page();
  if (std::optional<std::string> error = json_error(e)) return json_failure(*error);
  return envelope_outcome(choose_envelope());
}

// A body that does not open an object holds no record: it is parsed whole, for the error that
// the parser, or the type of what it holds, gives.
Load_rows_result Page_reader::Stream::read_not_a_page() {
  simdjson::dom::element doc;
  if (auto err = parse_repaired(parser(), scanner_->not_a_page(), 0, repair(page_rules::Repair::document),
                                buffer_, doc))
    return json_failure(simdjson::error_message(err));
  // What parses is no object, as the parser reads one only from a text that opens one (it takes
  // no byte order mark) and the scanner's blanks are the parser's.
  const T type = doc.type();
  if (!cleaned() && type != T::NULL_VALUE)
    return clean_failure(std::string("json: cannot unmarshal ") + clean_kind_name(type) +
                         " into a JSON object");
  return decode_failure(std::string("cannot decode ") + json_type_name(type) + " into a page of " +
                        owner_.table_->record_name);
}

// The body's first error of JSON, in the order in which the parser finds them in the whole
// text: the errors of strings and of UTF-8 over all of it first, then the first error of
// structure, number or string in the order of the text.
std::optional<std::string> Page_reader::Stream::json_error(const Scanner::End& e) const {
  if (e.in_string) return simdjson::error_message(simdjson::UNCLOSED_STRING);
  if (e.unescaped) return simdjson::error_message(simdjson::UNESCAPED_CHARS);
  if (!e.ends_with_brace) return simdjson::error_message(simdjson::TAPE_ERROR);
  if (parse_error_) return *parse_error_;
  if (e.structure_error) return simdjson::error_message(simdjson::TAPE_ERROR);
  return std::nullopt;
}

// A page as fetched fails as the clean-up's reading of it fails. A page already cleaned fails
// as the parser's reading of its whole text fails, whose first error is the first in the text
// (the errors of strings and UTF-8 over all of it first), where the streamed read meets them
// in another order: its text, held whole, is parsed again for it.
Load_rows_result Page_reader::Stream::json_failure(const std::string& message) {
  if (!cleaned()) return clean_failure(message);
  simdjson::dom::element doc;
  simdjson::error_code err = parse_repaired(parser(), whole_, 0, page_rules::Repair::numbers, buffer_, doc);
  return decode_failure(err ? simdjson::error_message(err) : message);
}

// The envelope's members that stay, by their places, chosen: an exact name wins over a case
// variant, the last of equal names wins.
Page_reader::Stream::Chosen Page_reader::Stream::choose_envelope() const {
  std::vector<const Member*> kept;
  for (const Member& m : members_)
    if (!m.dropped) kept.push_back(&m);
  std::sort(kept.begin(), kept.end(),
            [](const Member* a, const Member* b) { return a->position < b->position; });
  Chosen chosen = {nullptr, nullptr, nullptr};
  std::array<bool, 3> chosen_exact = {false, false, false};
  for (const Member* m : kept) {
    bool exact = false;
    const size_t slot = envelope_slot(m->key, exact);  // each member kept is one of the envelope's
    if (exact || !chosen_exact[slot]) chosen[slot] = m;
    chosen_exact[slot] = chosen_exact[slot] || exact;
  }
  return chosen;
}

Load_rows_result Page_reader::Stream::envelope_outcome(const Chosen& chosen) {
  for (size_t slot : {context_slot, next_link_slot}) {
    const Member* m = chosen[slot];
    if (m && m->type != T::STRING && m->type != T::NULL_VALUE)
      return decode_failure(std::string("cannot decode ") + json_type_name(m->type) + " into \"" +
                            std::string(envelope_names[slot]) + "\" (text)");
  }
  Load_rows_result result;
  if (const Member* next = chosen[next_link_slot]; next && next->type == T::STRING)
    result.next_uri = next->text;
  const Member* value = chosen[value_slot];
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

// ---- The reader ----

Page_reader::Page_reader(const Table_def& table) : table_(&table) {}

Page_reader::~Page_reader() = default;

const Key_index& Page_reader::keys() {
  if (!keys_) keys_ = std::make_unique<Key_index>(*table_);
  return *keys_;
}

void Page_reader::begin(Page_text& into) {
  if (!stream_) stream_ = std::make_unique<Stream>(*this);
  stream_->begin(into, Page_form::fetched, {});
}

void Page_reader::feed(std::string_view bytes, size_t announced) { stream_->feed(bytes, announced); }

Load_rows_result Page_reader::end() { return stream_->end(); }

Load_rows_result Page_reader::read(std::string_view page, Page_form form, Page_text& into) {
  if (!stream_) stream_ = std::make_unique<Stream>(*this);
  stream_->begin(into, form, page);
  feed(page, page.size());
  return end();
}

}  // namespace bc2pg::page
