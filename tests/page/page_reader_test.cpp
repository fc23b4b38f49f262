// The page reader's rules for a page's envelope and for a record's members, on the reader itself,
// each outcome written from the rule: the envelope's members are chosen as the decoding of the
// cleaned page chooses them, and a record's members fill its fields by their API keys. Each page
// is read whole and byte by byte, with the plain reader and with every record sent to the tree.
#include "page/page_reader.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "copier/table_engine.hpp"
#include "page/plain_reader.hpp"
#include "support/test_tables.hpp"

namespace bc2pg::page {
namespace {

const Table_def& table() { return table_def_of<Copier_kinds>(); }

// A page read, as the rules decide it: its count, next link and error, and per record the COPY
// text of the columns `name` and `renamed` (the field of API key "renamed"), "\N" for none.
struct Read {
  std::string error;
  int64_t count = 0;
  std::string next;
  std::string names;

  bool operator==(const Read&) const = default;
};

void PrintTo(const Read& r, std::ostream* os) {
  *os << "error \"" << r.error << "\", count " << r.count << ", next \"" << r.next << "\", names \""
      << r.names << "\"";
}

size_t column_of(std::string_view name) {
  const std::vector<std::string> columns = table().Column_names();
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns[i] == name) return i;
  ADD_FAILURE() << "no column " << name;
  return 0;
}

// "name/renamed" per record, records joined by "|".
std::string names_of(const Page_text& page) {
  std::string lines;
  table_engine::append_copy_rows(lines, table(), page, 0, 1, SIZE_MAX);
  const size_t name = column_of("name"), renamed = column_of("renamed_1");
  std::string out;
  for (size_t at = 0; at < lines.size();) {
    const size_t end = lines.find('\n', at);
    std::vector<std::string> values;
    for (size_t from = at; from <= end;) {
      size_t tab = std::min(lines.find('\t', from), end);
      values.emplace_back(lines, from, tab - from);
      from = tab + 1;
    }
    if (!out.empty()) out += '|';
    out += values.at(name) + "/" + values.at(renamed);
    at = end + 1;
  }
  return out;
}

Read outcome(const Load_rows_result& r, const Page_text& page) {
  Read read;
  if (r.error) {
    read.error = r.error->message();
    return read;
  }
  read.count = r.count;
  read.next = r.next_uri;
  read.names = names_of(page);
  return read;
}

Read read_whole(Page_reader& reader, const std::string& page, Page_form form) {
  Page_text into;
  Load_rows_result r = reader.read(page, form, into);
  return outcome(r, into);
}

Read read_byte_by_byte(Page_reader& reader, const std::string& page) {
  Page_text into;
  reader.begin(into);
  for (char c : page) reader.feed(std::string_view(&c, 1));
  Load_rows_result r = reader.end();
  return outcome(r, into);
}

class Tree_only {
 public:
  Tree_only() { Plain_reader::send_all_to_tree(true); }
  ~Tree_only() { Plain_reader::send_all_to_tree(false); }
  Tree_only(const Tree_only&) = delete;
  Tree_only& operator=(const Tree_only&) = delete;
};

struct Case {
  const char* what;
  std::string page;
  Read fetched;                 // the page as fetched, read with the clean-up's rules
  std::optional<Read> cleaned;  // the same text as an already cleaned page, read as it is;
                                // none for a text that no clean-up writes
};

// A page that fails: the decode message and the decoder's reason.
Read fails(const char* reason) {
  return {std::string("failed to parse JSON response: ") + reason, 0, "", ""};
}

void expect_read_so(const Case& c) {
  for (bool tree : {false, true}) {
    std::optional<Tree_only> only;
    if (tree) only.emplace();
    const std::string how = tree ? " (every record by the tree)" : "";
    Page_reader reader(table());
    EXPECT_EQ(read_whole(reader, c.page, Page_form::fetched), c.fetched) << c.what << how;
    EXPECT_EQ(read_byte_by_byte(reader, c.page), c.fetched) << c.what << how << ", byte by byte";
    if (c.cleaned) {
      EXPECT_EQ(read_whole(reader, c.page, Page_form::cleaned), *c.cleaned) << c.what << how << ", cleaned";
    }
  }
}

// Both forms alike.
Case alike(const char* what, std::string page, Read read) { return {what, std::move(page), read, read}; }

TEST(Page_reader, TheEnvelopesMembersAreChosenByTheirRules) {
  const Case cases[] = {
      // An exact name beats a case variant, wherever it stands; among case variants, as among
      // equal names, the last counts.
      alike("value, then a variant", R"({"value":[{"name":"e"}],"VALUE":[{"name":"v"},{}]})",
            {"", 1, "", "e/\\N"}),
      alike("a variant, then value", R"({"Value":[{"name":"v"},{}],"value":[{"name":"e"}]})",
            {"", 1, "", "e/\\N"}),
      alike("a variant alone", R"({"VALUE":[{"name":"v"}]})", {"", 1, "", "v/\\N"}),
      alike("two variants", R"({"VALUE":[{"name":"a"}],"Value":[{"name":"b"}]})", {"", 1, "", "b/\\N"}),
      alike("the next link, then a variant", R"({"@odata.nextLink":"e","@odata.NEXTLINK":"v","value":[]})",
            {"", 0, "e", ""}),
      alike("a variant, then the next link", R"({"@odata.nextlink":"v","@odata.nextLink":"e","value":[]})",
            {"", 0, "e", ""}),
      alike("a variant of the next link alone", R"({"value":[],"@ODATA.NEXTLINK":"v"})", {"", 0, "v", ""}),
      // Of equal names, the last wins, also over a value of another kind (that a page already
      // cleaned never holds: the clean-up writes each name once).
      alike("two value lists", R"({"value":[{"name":"a"}],"value":[{"name":"b"},{"name":"c"}]})",
            {"", 2, "", "b/\\N|c/\\N"}),
      alike("two next links", R"({"@odata.nextLink":"a","value":[],"@odata.nextLink":"b"})",
            {"", 0, "b", ""}),
      {"a next link that is no text, then one",
       R"({"@odata.nextLink":5,"@odata.nextLink":"n"})",
       {"", 0, "n", ""},
       {}},
      alike("a value list, then null", R"({"value":[{"name":"a"}],"value":null})", {"", 0, "", ""}),
      alike("null, then a value list", R"({"value":null,"value":[{"name":"a"}]})", {"", 1, "", "a/\\N"}),
      {"a value list that fails, then one",
       R"({"value":[{"name":1}],"value":[{"name":"a"}]})",
       {"", 1, "", "a/\\N"},
       {}},
      // A member whose text the clean-up empties is removed before the choice; a page already
      // cleaned holds the text it gives.
      {"an emptied next link before a variant",
       R"({"@odata.nextLink":"_x0000_","@odata.NextLink":"v","value":[]})",
       {"", 0, "v", ""},
       Read{"", 0, "_x0000_", ""}},
      {"an empty next link", R"({"@odata.nextLink":"","value":[]})", {"", 0, "", ""}, Read{"", 0, "", ""}},
      {"an emptied value after a value list",
       R"({"value":[{"name":"a"}],"value":"\u0000"})",
       {"", 0, "", ""},
       fails(R"(cannot decode string into "value" (a list of Copier_kinds))")},
      {"an empty value before a variant",
       R"({"value":"","Value":[{"name":"v"}]})",
       {"", 1, "", "v/\\N"},
       fails(R"(cannot decode string into "value" (a list of Copier_kinds))")},
      {"a context emptied",
       R"({"@odata.context":"_x0000_","value":[]})",
       {"", 0, "", ""},
       Read{"", 0, "", ""}},
      // The same for a text mended for its invalid bytes, which only a page as fetched holds:
      // emptied, it is removed before the choice; its escapes are decoded before NUL characters
      // are dropped, and those before invalid bytes are.
      {"a next link of invalid bytes only before a variant",
       "{\"@odata.nextLink\":\"\xff\xfe\",\"@odata.NextLink\":\"v\",\"value\":[]}",
       {"", 0, "v", ""},
       {}},
      {"a next link with a NUL inside an escape and an invalid byte",
       "{\"@odata.nextLink\":\"n_\\u0000x0041_\xff\",\"value\":[]}",
       {"", 0, "n_x0041_", ""},
       {}},
      {"a next link with a NUL inside a character",
       "{\"@odata.nextLink\":\"n\xc3\\u0000\xa9\",\"value\":[]}",
       {"", 0, "n\xc3\xa9", ""},
       {}},
      // The context is a text, as the envelope's member of that name.
      alike("a context that is no text", R"({"@odata.context":5,"value":[]})",
            fails(R"(cannot decode number into "@odata.context" (text))")),
      alike("a member of no envelope's name, of any kind", R"({"other":5,"value":[],"more":{"a":[1]}})",
            {"", 0, "", ""}),
      // The next link of each JSON kind.
      alike("a next link", R"({"@odata.nextLink":"http://h/x?$skiptoken=1","value":[]})",
            {"", 0, "http://h/x?$skiptoken=1", ""}),
      alike("a null next link", R"({"@odata.nextLink":null,"value":[]})", {"", 0, "", ""}),
      alike("no next link", R"({"value":[]})", {"", 0, "", ""}),
      alike("a next link that is a number", R"({"@odata.nextLink":1,"value":[]})",
            fails(R"(cannot decode number into "@odata.nextLink" (text))")),
      alike("a next link that is a truth value", R"({"@odata.nextLink":false,"value":[]})",
            fails(R"(cannot decode boolean into "@odata.nextLink" (text))")),
      alike("a next link that is a list", R"({"@odata.nextLink":["n"],"value":[]})",
            fails(R"(cannot decode array into "@odata.nextLink" (text))")),
      alike("a next link that is an object", R"({"@odata.nextLink":{},"value":[]})",
            fails(R"(cannot decode object into "@odata.nextLink" (text))")),
      alike("a variant of the next link that is a number", R"({"@odata.NextLink":1,"value":[]})",
            fails(R"(cannot decode number into "@odata.nextLink" (text))")),
      // The value of each JSON kind.
      alike("a value list", R"({"value":[{"name":"a"},null,{}]})", {"", 3, "", "a/\\N|\\N/\\N|\\N/\\N"}),
      alike("an empty value list", R"({"value":[],"@odata.nextLink":"n"})", {"", 0, "n", ""}),
      alike("a null value", R"({"value":null,"@odata.nextLink":"n"})", {"", 0, "n", ""}),
      alike("no value", R"({"@odata.nextLink":"n"})", {"", 0, "n", ""}),
      alike("a value that is a text", R"({"value":"x"})",
            fails(R"(cannot decode string into "value" (a list of Copier_kinds))")),
      alike("a value that is a number", R"({"value":1})",
            fails(R"(cannot decode number into "value" (a list of Copier_kinds))")),
      alike("a value that is a truth value", R"({"value":true})",
            fails(R"(cannot decode boolean into "value" (a list of Copier_kinds))")),
      alike("a value that is an object", R"({"value":{"name":"a"}})",
            fails(R"(cannot decode object into "value" (a list of Copier_kinds))")),
      alike("a record that is no object", R"({"value":[{"name":"a"},"x"]})",
            fails("cannot decode string into a Copier_kinds record")),
  };
  for (const Case& c : cases) expect_read_so(c);
}

// A name is never cleaned: one with an invalid byte is no envelope member, whatever its value.
// Only a page as fetched may hold one.
TEST(Page_reader, ANameWithAnInvalidByteIsNoEnvelopeMember) {
  const Case cases[] = {
      {"a value list under it", "{\"value\xff\":[{\"name\":\"x\"}]}", {"", 0, "", ""}, {}},
      {"beside value", "{\"value\":[{\"name\":\"a\"}],\"Value\xff\":[{}]}", {"", 1, "", "a/\\N"}, {}},
      {"a next link under it", "{\"@odata.nextLink\xfe\":\"n\",\"value\":[]}", {"", 0, "", ""}, {}},
      {"a number under it", "{\"@odata.nextLink\xfe\":1,\"value\":5,\"value\":[]}", {"", 0, "", ""}, {}},
  };
  for (const Case& c : cases) expect_read_so(c);
}

TEST(Page_reader, ARecordsMembersFillItsFieldsByTheirRules) {
  auto page = [](std::string record) { return R"({"value":[)" + record + "]}"; };
  const Case cases[] = {
      // A member fills the field whose API key is its name exactly, else one whose key differs
      // from it only in letter case: the exact key wins wherever it stands.
      alike("the exact key, then a variant", page(R"({"name":"e","Name":"v"})"), {"", 1, "", "e/\\N"}),
      alike("a variant, then the exact key", page(R"({"NAME":"v","name":"e"})"), {"", 1, "", "e/\\N"}),
      alike("a variant alone", page(R"({"nAmE":"v"})"), {"", 1, "", "v/\\N"}),
      alike("a variant between equal exact keys", page(R"({"name":"a","Name":"v","name":"e"})"),
            {"", 1, "", "e/\\N"}),
      alike("the API key where it differs from the column", page(R"({"renamed":"r","renamed_1":"c"})"),
            {"", 1, "", "\\N/r"}),
      alike("the column where the API key differs", page(R"({"renamed_1":"c"})"), {"", 1, "", "\\N/\\N"}),
      alike("a variant of the API key", page(R"({"RENAMED":"v","Renamed":"w"})"), {"", 1, "", "\\N/w"}),
      // Of equal names the last wins; null leaves the field absent.
      alike("two equal names", page(R"({"name":"a","name":"b"})"), {"", 1, "", "b/\\N"}),
      alike("a text, then null", page(R"({"name":"a","name":null})"), {"", 1, "", "\\N/\\N"}),
      alike("null, then a text", page(R"({"name":null,"name":"b"})"), {"", 1, "", "b/\\N"}),
      // The clean-up keeps only the last of equal names; a page already cleaned is decoded member
      // by member, and one that its field refuses fails it.
      {"a value that fails, then one",
       page(R"({"name":1,"name":"b"})"),
       {"", 1, "", "b/\\N"},
       fails(R"(cannot decode number into field "name" (text) of Copier_kinds)")},
      alike("a value, then one that fails", page(R"({"name":"a","name":1})"),
            fails(R"(cannot decode number into field "name" (text) of Copier_kinds)")),
      // A member whose text the clean-up empties is removed before the choice: after the last of
      // equal names was taken, and before the exact key is preferred. A page already cleaned
      // holds the text it gives.
      {"an emptied exact key before a variant",
       page(R"({"name":"_x0000_","Name":"v"})"),
       {"", 1, "", "v/\\N"},
       Read{"", 1, "", "_x0000_/\\N"}},
      {"a variant before an emptied exact key",
       page(R"({"Name":"v","name":"\u0000"})"),
       {"", 1, "", "v/\\N"},
       Read{"", 1, "", std::string("\0/\\N", 4)}},
      {"a text, then an empty one",
       page(R"({"name":"a","name":""})"),
       {"", 1, "", "\\N/\\N"},
       Read{"", 1, "", "/\\N"}},
      {"an empty text, then a text",
       page(R"({"name":"","name":"b"})"),
       {"", 1, "", "b/\\N"},
       Read{"", 1, "", "b/\\N"}},
  };
  for (const Case& c : cases) expect_read_so(c);
}

// A name is never cleaned: one with an invalid byte fills no field, and is no equal name of the
// field's key.
TEST(Page_reader, ANameWithAnInvalidByteFillsNoField) {
  auto page = [](std::string record) { return R"({"value":[)" + record + "]}"; };
  const Case cases[] = {
      {"alone", page("{\"name\xff\":\"x\"}"), {"", 1, "", "\\N/\\N"}, {}},
      {"after the exact key", page("{\"name\":\"real\",\"name\xff\":\"fake\"}"), {"", 1, "", "real/\\N"}, {}},
      {"before the exact key",
       page("{\"\xfename\":\"fake\",\"name\":\"real\"}"),
       {"", 1, "", "real/\\N"},
       {}},
      {"a case variant", page("{\"NAME\xff\":\"x\",\"renamed\":\"r\"}"), {"", 1, "", "\\N/r"}, {}},
      {"a value of no field's kind", page("{\"name\xff\":5,\"name\":\"n\"}"), {"", 1, "", "n/\\N"}, {}},
  };
  for (const Case& c : cases) expect_read_so(c);
}

}  // namespace
}  // namespace bc2pg::page
