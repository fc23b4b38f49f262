// The staging side of a table copier: one bulk COPY of the page, and the row-by-row INSERT
// fallback that records each rejected row.
#include <cctype>

#include "copier/table_engine.hpp"
#include "page/page_reader.hpp"
#include "page/page_text.hpp"

namespace bc2pg {

namespace {

// The row count at the end of a command tag ("INSERT 0 1" gives 1; no digits give 0).
int64_t tag_row_count(std::string_view tag) {
  size_t end = tag.size(), begin = end;
  while (begin > 0 && std::isdigit(static_cast<unsigned char>(tag[begin - 1]))) --begin;
  int64_t n = 0;
  for (size_t i = begin; i < end; ++i) n = n * 10 + (tag[i] - '0');
  return n;
}

// The COPY text goes out in chunks of about this size while the rest of the page is encoded,
// so the text of a whole page is never held and the server starts on the page at once.
constexpr size_t copy_text_chunk = size_t{128} << 10;

}  // namespace

struct Table_copier_base::Pages {
  explicit Pages(const Table_def& table) : reader(table) {}

  page::Page_reader reader;  // reads every page, whole or as it arrives, into ahead
  Page_text page;            // the page in hand, when has_page_
  Page_text ahead;           // the page decoded ahead of it
};

std::string table_engine::fill(std::string_view format, std::string_view error, std::string_view source_uid,
                               std::string_view json) {
  std::string out;
  out.reserve(format.size() + error.size() + source_uid.size() + json.size());
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size() && (format[i + 1] == 'w' || format[i + 1] == 's')) {
      if (format[i + 1] == 'w') {
        out += error;
      } else {
        out += source_uid;
        source_uid = json;  // the second %s takes the JSON
      }
      ++i;
      continue;
    }
    out += format[i];
  }
  return out;
}

Table_copier_base::Table_copier_base(const Table_def& table, pg::Pool_ptr db)
    : table_(&table), pages_(std::make_unique<Pages>(table)) {
  Source_table_id = -table.table_no;
  Sink_table_id = table.table_no;
  Db_table_name = table.Db_table_name;
  Api_name = table.Api_name;
  Schema_table = {"q", std::string("bc_") + table.Db_table_name};
  Column_names = table.Column_names();
  Db = std::move(db);
  Insert_sql = table.Insert_sql();
}

Table_copier_base::~Table_copier_base() = default;

const Page_text* Table_copier_base::page() const { return has_page_ ? &pages_->page : nullptr; }

void Table_copier_base::Track_errors(const std::vector<Error>& errors) {
  Errors.insert(Errors.end(), errors.begin(), errors.end());
}

void materialize_page(const Table_def& table, const Page_text& page, Record_store& rows) {
  table_engine::materialize(table, page, rows);
}

void Table_copier_base::Close() {
  has_page_ = false;
  ++generation_;
  pages_->page.clear();
  pages_->ahead.clear();
}

Load_rows_result Table_copier_base::Load_rows(std::string_view page) {
  // Read apart from the page in hand, which stays when this page fails.
  Load_rows_result result = pages_->reader.read(page, page::Page_form::cleaned, pages_->ahead);
  if (result.error) return result;
  take_ahead();
  return result;
}

void Table_copier_base::swap_page_memory(Page_memory& memory) {
  Close();
  memory.in_hand.clear();
  memory.ahead.clear();
  std::swap(pages_->page, memory.in_hand);
  std::swap(pages_->ahead, memory.ahead);
}

Load_rows_result Table_copier_base::decode_ahead(std::string_view page) {
  begin_ahead();
  feed_ahead(page);
  return end_ahead();
}

void Table_copier_base::begin_ahead() {
  pages_->reader.begin(pages_->ahead);
  // Grown step by step, a large page would be copied, and its fresh memory faulted in, several
  // times over; the pages of a table are much alike.
  auto spare = [](size_t n) { return n + n / 8; };
  pages_->ahead.reserve(spare(last_bytes_), spare(last_values_));
}

void Table_copier_base::feed_ahead(std::string_view bytes, size_t announced) {
  pages_->reader.feed(bytes, announced);
}

Load_rows_result Table_copier_base::end_ahead() { return pages_->reader.end(); }

void Table_copier_base::take_ahead() {
  std::swap(pages_->page, pages_->ahead);
  last_bytes_ = pages_->page.bytes();
  last_values_ = pages_->page.values();
  // The page before goes now, so that at most this page and the one decoded next are held.
  pages_->ahead.clear();
  has_page_ = true;
  ++generation_;
}

std::pair<int64_t, std::optional<Error>> Table_copier_base::Copy_using_pg(const Context& ctx) {
  const Page_text& in_hand = pages_->page;
  if (!has_page_ || in_hand.size() == 0) return {0, std::nullopt};
  if (!Db) return {0, Error("no connection pool for " + Db_table_name)};
  size_t next = 0;
  auto copied =
      Db->copy_from(ctx, Schema_table.schema, Schema_table.table, Column_names, [&](std::string& chunk) {
        next = table_engine::append_copy_rows(chunk, *table_, in_hand, next, Load_id, copy_text_chunk);
        return next < in_hand.size();
      });
  if (!copied) return {0, copied.error()};
  return {*copied, std::nullopt};
}

std::pair<int64_t, std::vector<Error>> Table_copier_base::Copy_using_pg_fallback_insert_each(
    const Context& ctx) {
  auto [count, copy_error] = Copy_using_pg(ctx);
  if (!copy_error) return {count, {}};
  std::vector<Error> errors;
  errors.push_back(
      Error::wrap(table_engine::fill(table_->copy_message(), copy_error->message()), *copy_error));
  // Only this path needs the records with named fields: their INSERT values and row JSON.
  Record_store rows(*table_);
  if (has_page_) table_engine::materialize(*table_, pages_->page, rows);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (auto ended = ctx.err()) {
      errors.push_back(*ended);
      return {count, std::move(errors)};
    }
    const std::byte* record = rows.at(i);
    std::vector<pg::Param> params = table_engine::insert_params(*table_, record, Load_id);
    auto inserted = Db ? Db->exec(ctx, Insert_sql, params)
                       : Result<pg::Query_result>(fail("no connection pool for " + Db_table_name));
    if (inserted) {
      count += tag_row_count(inserted->command_tag);
      continue;
    }
    const Error& insert_error = inserted.error();
    // The first field is always Source_uid.
    const std::string& source_uid = table_engine::field<std::string>(record, table_->fields.front());
    std::string json = table_engine::row_json(*table_, record);
    Status recorded = Db ? Handle_row_error(ctx, insert_error, source_uid, json)
                         : Status(fail("no connection pool for " + Db_table_name));
    if (!recorded)
      errors.push_back(Error::wrap(
          table_engine::fill(table_->row_recording_message(), recorded.error().message(), source_uid, json),
          recorded.error()));
    errors.push_back(
        Error::wrap(table_engine::fill(table_->row_message(), insert_error.message()), insert_error));
  }
  return {count, std::move(errors)};
}

}  // namespace bc2pg
