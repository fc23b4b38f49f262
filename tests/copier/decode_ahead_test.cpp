// The page decoded ahead (decode_ahead, then take_ahead) against the clean-up and Load_rows on the
// same page: the same outcome, the same records, and a page that fails to decode leaves nothing
// of itself behind.
#include <gtest/gtest.h>

#include "copier/table_engine.hpp"
#include "fetcher/clean.hpp"
#include "support/test_tables.hpp"

namespace bc2pg {
namespace {

std::string page_of(const std::string& records) {
  return R"({"@odata.nextLink":"n","value":[)" + records + "]}";
}

// Every record of Rows, as its COPY text line and its row JSON.
std::string rows_text(Copier_kinds_copier& copier) {
  std::string out;
  if (!copier.Rows) return "(no rows)";
  for (size_t i = 0; i < copier.Rows->size(); ++i) {
    table_engine::append_copy_rows(out, table_def_of<Copier_kinds>(), *copier.page(), i, 1, out.size() + 1);
    out += table_engine::row_json(table_def_of<Copier_kinds>(), copier.Rows->store().at(i)) + "\n";
  }
  return out;
}

const std::string good_record =
    R"({"system_id":"u","name":"a\tb","amount":1.25,"flag":true,"entry_no":7,)"
    R"("stamp":"2024-05-01T10:20:30.5+02:00","day":"2024-05-01","clock":"10:20:30","picture":"AAEC",)"
    R"("renamed":"r","system_modified_at":"2024-01-01T00:00:00Z","@odata.etag":"W/\"1\""})";

struct Case {
  const char* name;
  std::string page;
};

const Case cases[] = {
    {"one record", page_of(good_record)},
    {"records, null records and empty ones", page_of(good_record + ",null,{}," + good_record)},
    {"no records", page_of("")},
    {"a text field given a number in the second record",
     page_of(good_record + R"(,{"name":5},)" + good_record)},
    {"a bad point in time in the last record",
     page_of(good_record + "," + good_record + R"(,{"stamp":"x"})")},
    {"an integer with a fraction in the first record", page_of(R"({"entry_no":1.5},)" + good_record)},
    {"a record that fails after a field it read", page_of(R"({"name":"failed page","entry_no":1.5})")},
    {"an integer beyond 64 bits", page_of(good_record + R"(,{"entry_no":99999999999999999999})")},
    {"bad base64", page_of(good_record + R"(,{"picture":"*"})")},
    {"a record that is no object", page_of(good_record + ",[1]," + good_record)},
    {"a record that is a text", page_of(good_record + R"(,"x")")},
    {"value is no list", R"({"value":{"a":1}})"},
    {"not JSON", R"({"value":[)"},
};

TEST(Decode_ahead, GivesWhatLoadRowsGivesForEveryPage) {
  for (const Case& c : cases) {
    Copier_kinds_copier loaded(nullptr), ahead(nullptr);
    Load_rows_result want;
    if (auto cleaned = clean_removing_json_elements(c.page))
      want = loaded.Load_rows(*cleaned);
    else
      want.error = cleaned.error();
    Load_rows_result got = ahead.decode_ahead(c.page);
    ASSERT_EQ(got.error.has_value(), want.error.has_value()) << c.name;
    if (want.error) {
      EXPECT_EQ(got.error->message(), want.error->message()) << c.name;
      continue;
    }
    EXPECT_EQ(got.count, want.count) << c.name;
    EXPECT_EQ(got.next_uri, want.next_uri) << c.name;
    ahead.take_ahead();
    EXPECT_EQ(rows_text(ahead), rows_text(loaded)) << c.name;
  }
}

// The sync stops after a page that fails and never takes it; the page in hand stays, and a later
// page taken on the same copier holds its own records only, none of the failed one's.
TEST(Decode_ahead, AFailedPageLeavesThePageInHandAndNothingForTheNext) {
  const std::string first = page_of(good_record);
  // The last record goes to the tree reader (a case variant of a key), as a failed record did.
  const std::string next = page_of(std::string(R"({"system_id":"n1","name":"next"},)") +
                                   R"({"system_id":"n2"},{"system_id":"n3","AMOUNT":2})");
  Copier_kinds_copier want_first(nullptr), want_next(nullptr);
  ASSERT_FALSE(want_first.Load_rows(first).error);
  ASSERT_FALSE(want_next.Load_rows(next).error);
  for (const Case& c : cases) {
    Copier_kinds_copier probe(nullptr), copier(nullptr);
    if (!probe.Load_rows(c.page).error) continue;
    ASSERT_FALSE(copier.decode_ahead(first).error) << c.name;
    copier.take_ahead();
    ASSERT_TRUE(copier.decode_ahead(c.page).error) << c.name;
    EXPECT_EQ(rows_text(copier), rows_text(want_first)) << c.name;
    ASSERT_FALSE(copier.decode_ahead(next).error) << c.name;
    copier.take_ahead();
    EXPECT_EQ(rows_text(copier), rows_text(want_next)) << c.name;
  }
}

}  // namespace
}  // namespace bc2pg
