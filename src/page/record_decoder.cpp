#include "page/record_decoder.hpp"

#include <bit>
#include <cmath>
#include <utility>

#include "page/page_rules.hpp"
#include "platform/base64.hpp"

namespace bc2pg::page {

namespace {

using T = simdjson::dom::element_type;

// The text of decoded bytes, as the page stores them.
std::string_view chars_of(const std::vector<uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A number as the decoder reads it: as parsed, or, for a page as fetched, as the clean-up
// writes it back.
struct Number {
  T type;
  int64_t i = 0;
  uint64_t u = 0;
  double d = 0;
};

// A parsed double as the cleaned page gives it back: "5.0" or "1e3" there reads as an integer.
Number reread(double d) {
  page_rules::Reread_number r = page_rules::reread_double(d);
  return {r.kind == r.Int64 ? T::INT64 : r.kind == r.Uint64 ? T::UINT64 : T::DOUBLE, r.i, r.u, r.d};
}

// The value that a Number field holds for `n`.
double as_double(const Number& n) {
  return n.type == T::INT64 ? static_cast<double>(n.i) : n.type == T::UINT64 ? static_cast<double>(n.u) : n.d;
}

Number number_of(simdjson::dom::element value, bool clean) {
  Number n{value.type()};
  if (n.type == T::INT64) n.i = value.get_int64().value_unsafe();
  if (n.type == T::UINT64) n.u = value.get_uint64().value_unsafe();
  if (n.type != T::DOUBLE) return n;
  n.d = value.get_double().value_unsafe();
  return clean ? reread(n.d) : n;
}

}  // namespace

const char* json_type_name(simdjson::dom::element_type type) {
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

void append_copy_record(Page_text& out, const Table_def& table, const Record_values& values) {
  for (const Record_values::Entry& e : values.entries()) {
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

// ---- The members of a record ----

const std::vector<Member>& Member_reader::read(simdjson::dom::object object, bool clean) {
  if (clean) return read_cleaned(object);
  members_.clear();
  for (auto member : object) {
    std::string_view text;
    if (member.value.type() == T::STRING) text = member.value.get_string().value_unsafe();
    members_.push_back({member.key, member.value, text});
  }
  return members_;
}

const std::vector<Member>& Member_reader::read_cleaned(simdjson::dom::object object) {
  members_.clear();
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
    if (member.value.type() == T::STRING) {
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

// ---- The record decoder ----

Record_decoder::Record_decoder(const Table_def& table, const Key_index& keys, bool clean, std::string& error)
    : table_(table), keys_(keys), clean_(clean), error_(error), marks_(table.fields.size()) {}

bool Record_decoder::decode(simdjson::dom::object object, Record_values& values, bool minus_zero_mended) {
  // A record that failed part-way left the fields it had read; the decoder outlives its page.
  pending_.clear();
  minus_zero_mended_ = minus_zero_mended;
  const size_t arena = values.bytes();
  if (clean_ && keys_.unique) {
    if (decode_in_one_pass(object, values)) return true;
    // What the one pass took of this record goes; the members are read again in full.
    values.drop_bytes_after(arena);
    pending_.clear();
  }
  if (decode_members(object, values)) return true;
  values.drop_bytes_after(arena);
  return false;
}

void Record_decoder::decode_empty(Record_values& values) {
  pending_.clear();
  values.set_entries(pending_);
}

// The full reading: every member that stays, the exact key winning over a case variant
// wherever it stands.
bool Record_decoder::decode_members(simdjson::dom::object object, Record_values& values) {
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
    if (!decode_value(member, i, values)) return false;
    next = i + 1;
  }
  values.set_entries(pending_);
  return true;
}

// A page as fetched, read in one pass over the record's members, as the clean-up would leave
// them, while no name comes twice: members that name no field are passed over before their
// texts are cleaned, and no search for repeated names is made. False, with nothing of the
// record kept, when a name may come twice (the clean-up keeps only the last of equal names)
// or a value does not decode (the full reading gives the error); each member goes through the
// same field choice and decoding as in the full reading.
bool Record_decoder::decode_in_one_pass(simdjson::dom::object object, Record_values& values) {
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
    if (field_member.value.type() == T::STRING) {
      scratch_.clear();
      member.text = page_rules::clean_text(field_member.value.get_string().value_unsafe(), scratch_);
      if (member.text.empty()) continue;  // no member once cleaned
    }
    if (exact) {
      mark(i, filled_exactly);
    } else if (marks_[i] & filled_exactly) {
      continue;
    }
    if (!decode_value(member, i, values)) return false;
    next = i + 1;
  }
  values.set_entries(pending_);
  return true;
}

std::string Record_decoder::mismatch_text(simdjson::dom::element value, const Field_def& f,
                                          std::string_view what) const {
  std::string text = "cannot decode ";
  text += what.empty() ? std::string_view(json_type_name(value.type())) : what;
  text += " into field \"";
  text += f.api_key();
  text += "\" (";
  text += kind_name(f.kind);
  text += ") of ";
  text += table_.record_name;
  return text;
}

bool Record_decoder::decode_value(const Member& member, uint32_t i, Record_values& values) {
  const Field_def& f = table_.fields[i];
  simdjson::dom::element value = member.value;
  const T type = value.type();
  if (type == T::NULL_VALUE) {
    put(i, Record_values::absent, 0);
    return true;
  }
  switch (f.kind) {
    case Field_kind::text:
    case Field_kind::date_only:
    case Field_kind::time_only:
    case Field_kind::common_text:
      if (type != T::STRING) return mismatch(value, f);
      put_text(i, values, member.text);
      return true;
    case Field_kind::number:
      return decode_number(value, i);
    case Field_kind::integer:
      return decode_integer(value, i);
    case Field_kind::boolean:
      if (type != T::BOOL) return mismatch(value, f);
      put(i, 0, value.get_bool().value_unsafe() ? 1 : 0);
      return true;
    case Field_kind::date_time:
    case Field_kind::common_date_time:
      return decode_time(member, i, values);
    case Field_kind::bytes:
      return decode_bytes(member, i, values);
  }
  return true;
}

bool Record_decoder::decode_number(simdjson::dom::element value, uint32_t i) {
  // The double as parsed: read back from the cleaned page it is the same, -0 included.
  const T type = value.type();
  if (type != T::INT64 && type != T::UINT64 && type != T::DOUBLE) return mismatch(value, table_.fields[i]);
  const double d = type == T::DOUBLE ? value.get_double().value_unsafe() : as_double(number_of(value, false));
  put(i, 0, std::bit_cast<uint64_t>(d));
  return true;
}

bool Record_decoder::decode_integer(simdjson::dom::element value, uint32_t i) {
  const Field_def& f = table_.fields[i];
  Number n = number_of(value, clean_);
  if (n.type == T::INT64) {
    put(i, 0, static_cast<uint64_t>(n.i));
    return true;
  }
  if (n.type == T::UINT64) return mismatch(value, f, "number outside the 64-bit integer range");
  if (n.type != T::DOUBLE) return mismatch(value, f);
  // Read back from the cleaned page, a page as fetched gives -0 as the integer 0. A page already
  // cleaned gives the double -0 for a "-0" mended for the parser, which is the integer 0, and for
  // a "-0.0" as written, which is refused: a record with a "-0" mended takes both as 0.
  if (!clean_ && minus_zero_mended_ && n.d == 0 && std::signbit(n.d)) {
    put(i, 0, 0);
    return true;
  }
  // Integer literals beyond 64 bits arrive here as doubles (widened by the repair); they are
  // refused for their range, not for a fraction they never had. The double -2^63 is the 64-bit
  // minimum, which a page as fetched reads back as an integer: here it is a page already
  // cleaned, whose literal below the minimum was widened to it.
  if (n.d <= -0x1p63 || n.d >= 0x1p63) return mismatch(value, f, "number outside the 64-bit integer range");
  return mismatch(value, f, "number with a fraction or an exponent");
}

bool Record_decoder::decode_time(const Member& member, uint32_t i, Record_values& values) {
  const Field_def& f = table_.fields[i];
  if (member.value.type() != T::STRING) return mismatch(member.value, f);
  auto t = Timestamp::parse_rfc3339(member.text);
  if (!t) {
    error_ = t.error().message() + " in field \"" + f.api_key() + "\" of " + table_.record_name;
    return false;
  }
  put(i, sizeof(Timestamp), values.put_time(*t));
  return true;
}

bool Record_decoder::decode_bytes(const Member& member, uint32_t i, Record_values& values) {
  const Field_def& f = table_.fields[i];
  if (member.value.type() != T::STRING) return mismatch(member.value, f);
  if (!base64::decode_lines(member.text, bytes_)) {
    error_ = "illegal base64 data in field \"" + f.api_key() + "\" of " + table_.record_name;
    return false;
  }
  put(i, static_cast<uint32_t>(bytes_.size()), values.put_bytes(chars_of(bytes_)));
  return true;
}

}  // namespace bc2pg::page
