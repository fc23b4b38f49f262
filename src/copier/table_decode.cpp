// Load_rows' decoder: a cleaned page into the copier's records, by the field table. The page is
// parsed with simdjson's DOM (full validation); each record member is matched to a field by its
// exact API key, else case-insensitively, and decoded as its field's kind says.
#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <unordered_map>

#include "copier/table_engine.hpp"
#include "platform/json_parser.hpp"

namespace bc2pg {

using table_engine::field;

// Built once per copier on the first read_page and kept in keys_; it holds each field's API key as
// given and in ASCII lower case, with hash maps from either form to the field's index, so
// Record_decoder can resolve a member by its exact key first and by a case variant second.
struct Table_copier_base::Key_index {
  std::vector<std::string> keys;    // per field, its API key
  std::vector<std::string> folded;  // per field, its API key in lower case
  std::unordered_map<std::string_view, uint32_t> by_key;
  std::unordered_map<std::string_view, uint32_t> by_folded_key;
  // False when two fields share an exact key: emplace keeps the first, so by_key ends up smaller
  // than keys; for example, three fields with two named "Code" give two entries.
  bool unique = false;  // no two fields share an API key

  explicit Key_index(const Table_def& table) {
    for (const Field_def& f : table.Fields) {
      keys.push_back(f.Api_key());
      std::string lower = keys.back();
      // Only ASCII capitals are lowered; other bytes stay as they are, which matches fold_into so
      // that both sides of a lookup fold alike.
      for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
      folded.push_back(std::move(lower));
    }
    // The maps are filled only after both vectors are complete, because their string_view keys
    // point into the vectors' strings, and a push_back that reallocates may move a short string's
    // characters.
    for (uint32_t i = 0; i < keys.size(); ++i) {
      by_key.emplace(keys[i], i);
      by_folded_key.emplace(folded[i], i);  // the first of two fields that fold alike keeps the key
    }
    unique = by_key.size() == keys.size();
  }
};

// Defined here, where Key_index is a complete type, so the owning pointer in the class can be
// declared without it.
void Table_copier_base::Key_index_deleter::operator()(Key_index* keys) const { delete keys; }

namespace {

// Returned by find when no field takes the member; decode then skips the member.
constexpr uint32_t no_field = UINT32_MAX;

// Reuses the buffer's capacity from member to member instead of allocating a fresh string for each
// key.
void fold_into(std::string& buffer, std::string_view key) {
  buffer.assign(key);
  for (char& c : buffer) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names the JSON type for error messages; all three numeric element types read as "number".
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

// simdjson rejects integer literals outside the signed and unsigned 64-bit ranges, which are
// valid JSON (a BC decimal of 1e20 arrives written out in digits). Such literals get ".0"
// appended so that they parse as the doubles they are; an integer field then rejects them.
bool is_number_char(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Copies page into out, passing string literals through whole so that digits inside text are never
// touched, and returns whether any literal was widened. For example, 18446744073709551616
// overflows both int64 and uint64 and becomes 18446744073709551616.0.
bool widen_big_integers(std::string_view page, std::string& out) {
  out.clear();
  out.reserve(page.size() + 64);
  bool changed = false;
  size_t i = 0;
  while (i < page.size()) {
    char c = page[i];
    if (c == '"') {
      size_t j = i + 1;
      while (j < page.size() && page[j] != '"') j += page[j] == '\\' ? 2 : 1;
      // On an unterminated string, j is clamped to the page end and the rest is copied as is.
      j = std::min(j + 1, page.size());
      out.append(page.substr(i, j - i));
      i = j;
      continue;
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
      size_t j = i;
      bool integral = true;
      while (j < page.size() && is_number_char(page[j])) {
        if (page[j] == '.' || page[j] == 'e' || page[j] == 'E') integral = false;
        ++j;
      }
      std::string_view token = page.substr(i, j - i);
      out.append(token);
      if (integral) {
        int64_t s;
        uint64_t u;
        auto rs = std::from_chars(token.data(), token.data() + token.size(), s);
        auto ru = std::from_chars(token.data(), token.data() + token.size(), u);
        // A positive literal that still fits uint64, such as 10000000000000000000, is left alone
        // and parses as UINT64. A negative literal below the int64 range is widened whatever the
        // unsigned parse says.
        if (rs.ec == std::errc::result_out_of_range &&
            (token[0] == '-' || ru.ec == std::errc::result_out_of_range)) {
          out += ".0";
          changed = true;
        }
      }
      i = j;
      continue;
    }
    out += c;
    ++i;
  }
  return changed;
}

// Decodes one JSON object into one record by field kind. Failures write their reason into the
// caller's error string and return false; the decoder's buffers are reused across the records of a
// page.
class Record_decoder {
 public:
  Record_decoder(const Table_def& table, const Table_copier_base::Key_index& keys, std::string& error)
      : table_(table), keys_(keys), error_(error), filled_exactly_(table.Fields.size()) {}

  bool decode(simdjson::dom::object object, std::byte* record) {
    // Reset for each record, so an exact match in one record does not shadow a case variant in the
    // next.
    std::fill(filled_exactly_.begin(), filled_exactly_.end(), 0);
    // The index after the last decoded field, used by find as the place to start its linear scan.
    uint32_t next = 0;
    for (auto member : object) {
      bool exact = true;
      uint32_t i = find(member.key, next, exact);
      if (i == no_field) continue;
      // A case variant that comes before the exact key is decoded first and then overwritten when
      // the exact member arrives; after the exact member, variants are skipped.
      if (exact)
        filled_exactly_[i] = 1;
      else if (filled_exactly_[i])
        continue;  // the member under the exact key fills the field, wherever it stands
      if (!decode_value(member.value, table_.Fields[i], record)) return false;
      next = i + 1;
    }
    return true;
  }

 private:
  uint32_t find(std::string_view key, uint32_t next, bool& exact) {
    // Members usually come in field order, with gaps where the clean-up dropped empty texts: try
    // the next few fields before the hash lookup. With keys that are not unique, only the next
    // field, as the lookup would not find the later of two alike.
    size_t end = std::min(keys_.keys.size(), size_t{next} + (keys_.unique ? 8 : 1));
    for (uint32_t i = next; i < end; ++i)
      if (keys_.keys[i] == key) return i;
    // With duplicate keys, by_key returns the first field that carries the key.
    if (auto it = keys_.by_key.find(key); it != keys_.by_key.end()) return it->second;
    exact = false;
    fold_into(folded_, key);
    if (auto it = keys_.by_folded_key.find(folded_); it != keys_.by_folded_key.end()) return it->second;
    return no_field;
  }

  // Always returns false so callers can return it directly; a non-empty what replaces the JSON
  // type name in the message.
  bool mismatch(simdjson::dom::element value, const Field_def& f, std::string_view what = {}) {
    error_ = "cannot decode ";
    error_ += what.empty() ? std::string_view(json_type_name(value.type())) : what;
    error_ += " into field \"";
    error_ += f.Api_key();
    error_ += "\" (";
    error_ += Kind_name(f.Kind);
    error_ += ") of ";
    error_ += table_.Record_name;
    return false;
  }

  // With `record` nullptr the value is only checked.
  bool decode_value(simdjson::dom::element value, const Field_def& f, std::byte* record) {
    using T = simdjson::dom::element_type;
    T type = value.type();
    // Null clears the field for every kind, so an explicit null and a missing member end up alike
    // only if the record started with the field absent.
    if (type == T::NULL_VALUE) {
      if (record) set_absent(f, record);
      return true;
    }
    switch (f.Kind) {
      case Field_kind::Text:
      case Field_kind::Date_only:
      case Field_kind::Time_only:
        // Date_only and Time_only values are stored as their text, unparsed.
        if (type != T::STRING) return mismatch(value, f);
        if (record)
          field<std::optional<std::string>>(record, f) = std::string_view(value.get_string().value_unsafe());
        return true;
      case Field_kind::Common_text:
        if (type != T::STRING) return mismatch(value, f);
        if (record) field<std::string>(record, f) = std::string_view(value.get_string().value_unsafe());
        return true;
      // Any JSON number is accepted; int64 and uint64 values above 2^53 may lose precision when
      // converted to double.
      case Field_kind::Number: {
        double v;
        if (type == T::INT64)
          v = static_cast<double>(value.get_int64().value_unsafe());
        else if (type == T::UINT64)
          v = static_cast<double>(value.get_uint64().value_unsafe());
        else if (type == T::DOUBLE)
          v = value.get_double().value_unsafe();
        else
          return mismatch(value, f);
        if (record) field<std::optional<double>>(record, f) = v;
        return true;
      }
      case Field_kind::Integer:
        if (type == T::INT64) {
          if (record) field<std::optional<int64_t>>(record, f) = value.get_int64().value_unsafe();
          return true;
        }
        // simdjson gives UINT64 only for values above the int64 maximum, so this is always a range
        // error.
        if (type == T::UINT64) return mismatch(value, f, "number outside the 64-bit integer range");
        if (type == T::DOUBLE) {
          // Integer literals beyond 64 bits arrive here as doubles (widened above); they are
          // refused for their range, not for a fraction they never had.
          double v = value.get_double().value_unsafe();
          // 0x1p63 is 2^63. For example, a widened 1e20 literal lands here as 1e20 and is refused
          // for its range, while 1.5 gets the fraction message.
          if (v <= -0x1p63 || v >= 0x1p63) return mismatch(value, f, "number outside the 64-bit integer range");
          return mismatch(value, f, "number with a fraction or an exponent");
        }
        return mismatch(value, f);
      case Field_kind::Boolean:
        if (type != T::BOOL) return mismatch(value, f);
        if (record) field<std::optional<bool>>(record, f) = value.get_bool().value_unsafe();
        return true;
      case Field_kind::Date_time:
      case Field_kind::Common_date_time: {
        if (type != T::STRING) return mismatch(value, f);
        auto t = Timestamp::parse_rfc3339(value.get_string().value_unsafe());
        if (!t) {
          error_ = t.error().message() + " in field \"" + f.Api_key() + "\" of " + table_.Record_name;
          return false;
        }
        if (record && f.Kind == Field_kind::Date_time) field<std::optional<Timestamp>>(record, f) = *t;
        if (record && f.Kind == Field_kind::Common_date_time) field<Timestamp>(record, f) = *t;
        return true;
      }
      case Field_kind::Bytes: {
        if (type != T::STRING) return mismatch(value, f);
        // The decoded bytes go into the reused bytes_ buffer, which is then copied into the field.
        if (!table_engine::decode_base64(value.get_string().value_unsafe(), bytes_)) {
          error_ = "illegal base64 data in field \"" + f.Api_key() + "\" of " + table_.Record_name;
          return false;
        }
        if (record) field<std::optional<Bytes>>(record, f) = bytes_;
        return true;
      }
    }
    return true;
  }

  // The Common kinds hold plain values, so they are emptied or zeroed; other kinds are reset, and
  // the requires check compiles the reset only for types that have one.
  static void set_absent(const Field_def& f, std::byte* record) {
    switch (f.Kind) {
      case Field_kind::Common_text:
        field<std::string>(record, f).clear();
        break;
      case Field_kind::Common_date_time:
        field<Timestamp>(record, f) = Timestamp::zero();
        break;
      default:
        table_engine::with_field_type(f.Kind, [&]<class T>(std::type_identity<T>) {
          if constexpr (requires(T & t) { t.reset(); }) field<T>(record, f).reset();
        });
    }
  }

  const Table_def& table_;
  const Table_copier_base::Key_index& keys_;
  std::string& error_;
  std::vector<uint8_t> filled_exactly_;
  std::string folded_;
  Bytes bytes_;
};

// Picks the envelope's members: the exact name wins over a case variant, the last of equals wins.
struct Envelope {
  std::optional<simdjson::dom::element> context, next_link, value;
  bool context_exact = false, next_link_exact = false, value_exact = false;

  // The || chain stops at the first name that matches, so each key fills at most one slot.
  void take(std::string_view key, simdjson::dom::element v) {
    offer(key, v, "@odata.context", context, context_exact) ||
        offer(key, v, "@odata.nextLink", next_link, next_link_exact) ||
        offer(key, v, "value", value, value_exact);
  }

 private:
  // Returns true when key equals name apart from ASCII case. An exact match always overwrites the
  // slot, so the last exact member wins; a variant fills the slot only until an exact one is seen,
  // and the last such variant wins.
  static bool offer(std::string_view key, simdjson::dom::element v, std::string_view name,
                    std::optional<simdjson::dom::element>& slot, bool& exact) {
    if (key == name) {
      slot = v;
      exact = true;
      return true;
    }
    if (key.size() != name.size()) return false;
    for (size_t i = 0; i < key.size(); ++i) {
      char a = key[i], b = name[i];
      if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
      if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
      if (a != b) return false;
    }
    if (!exact) slot = v;
    return true;
  }
};

Load_rows_result decode_failure(std::string reason) {
  Load_rows_result r;
  r.error = Error("failed to parse JSON response: " + reason);
  return r;
}

}  // namespace

// The page that check_page accepted last on this thread, for build_page right after it; the
// records live in the thread's parser, whose buffers are reused from page to page.
struct Checked_page {
  // The widened copy is kept per thread to reuse its capacity across pages.
  std::string widened;
  // Views into the thread parser's memory; they are valid only until that thread parses again.
  std::optional<simdjson::dom::array> records;
};
thread_local Checked_page checked;

// With into set, each record is decoded into the store. With into null, the page is only checked
// and its records array is stashed in checked for build_page. When padded is false, simdjson is
// asked to copy the page into padded memory.
Load_rows_result Table_copier_base::read_page(std::string_view page, bool padded, Record_store* into) {
  if (!keys_) keys_.reset(new Key_index(*table_));
  // Cleared first so that a page which fails leaves nothing behind for build_page.
  checked.records.reset();
  simdjson::dom::parser& parser = json::thread_parser();
  json::make_room(parser, page.size());
  simdjson::dom::element doc;
  auto err = parser.parse(page.data(), page.size(), !padded).get(doc);
  // Only a number error triggers the retry, and only if widening changed a literal. The retry uses
  // simdjson's default copying parse, so the document does not depend on checked.widened.
  if (err == simdjson::NUMBER_ERROR && widen_big_integers(page, checked.widened))
    err = parser.parse(checked.widened.data(), checked.widened.size()).get(doc);
  // A buffer above 64 MiB is released, so one huge page does not keep that memory for the life of
  // the thread.
  if (checked.widened.capacity() > (size_t{64} << 20)) std::string().swap(checked.widened);
  if (err) return decode_failure(simdjson::error_message(err));
  if (doc.type() != simdjson::dom::element_type::OBJECT)
    return decode_failure(std::string("cannot decode ") + json_type_name(doc.type()) + " into a page of " +
                          table_->Record_name);

  Envelope envelope;
  simdjson::dom::object page_object = doc.get_object().value_unsafe();
  for (auto member : page_object) envelope.take(member.key, member.value);
  using T = simdjson::dom::element_type;
  auto string_or_null = [](const std::optional<simdjson::dom::element>& e) {
    return !e || e->type() == T::STRING || e->type() == T::NULL_VALUE;
  };
  // Context and nextLink may each be missing, null or a string.
  if (!string_or_null(envelope.context))
    return decode_failure(std::string("cannot decode ") + json_type_name(envelope.context->type()) +
                          " into \"@odata.context\" (text)");
  if (!string_or_null(envelope.next_link))
    return decode_failure(std::string("cannot decode ") + json_type_name(envelope.next_link->type()) +
                          " into \"@odata.nextLink\" (text)");
  Load_rows_result result;
  if (envelope.next_link && envelope.next_link->type() == T::STRING)
    result.next_uri = std::string(envelope.next_link->get_string().value_unsafe());

  std::optional<simdjson::dom::array> records;
  // A missing or null value yields no records, and count keeps its default.
  if (envelope.value && envelope.value->type() != T::NULL_VALUE) {
    if (envelope.value->type() != T::ARRAY)
      return decode_failure(std::string("cannot decode ") + json_type_name(envelope.value->type()) +
                            " into \"value\" (a list of " + table_->Record_name + ")");
    records = envelope.value->get_array().value_unsafe();
    std::string reason;
    Record_decoder decoder(*table_, *keys_, reason);
    if (into) into->reserve(records->size());
    for (simdjson::dom::element element : *records) {
      // Every element takes a slot, null ones included, so the store's size matches the array.
      std::byte* record = into ? into->append() : nullptr;
      if (element.type() == T::NULL_VALUE) continue;  // a record with every field absent
      if (element.type() != T::OBJECT || !decoder.decode(element.get_object().value_unsafe(), record)) {
        // The store is emptied so that a failed page never leaves partial rows.
        if (into) into->clear();
        if (element.type() != T::OBJECT)
          return decode_failure(std::string("cannot decode ") + json_type_name(element.type()) + " into a " +
                                table_->Record_name + " record");
        return decode_failure(reason);
      }
    }
    // Null elements are included in the count.
    result.count = static_cast<int64_t>(records->size());
  }
  // Only the check pass stashes its records; when value was missing or null, records stays empty
  // and build_page adds nothing.
  if (!into) checked.records = records;
  return result;
}

// The second pass for a page that read_page checked with into null, which must run on the same
// thread before that thread parses again. Each object already passed the same decoder, so decode
// is not expected to fail; null elements still get an appended record.
void Table_copier_base::build_page(Record_store& rows) {
  if (!checked.records) return;
  rows.reserve(checked.records->size());
  std::string reason;
  Record_decoder decoder(*table_, *keys_, reason);
  for (simdjson::dom::element element : *checked.records) {
    std::byte* record = rows.append();
    if (element.type() == simdjson::dom::element_type::OBJECT)
      decoder.decode(element.get_object().value_unsafe(), record);  // checked: cannot fail
  }
  // Cleared so that a repeated call adds no rows.
  checked.records.reset();
}

}  // namespace bc2pg
