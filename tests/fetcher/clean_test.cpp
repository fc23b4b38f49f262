/*
 * Tests the page clean-up that parses a JSON object and writes it back smaller: object members
 * whose text is empty are removed, "_xHHHH_" escapes are decoded, NULs and invalid UTF-8 are
 * dropped, integral numbers lose their fraction, and a duplicate name keeps only its last value.
 * clean_removing_json_elements returns a new string, while clean_page_reusing_buffer writes the
 * result over the page in its own buffer; the tests require both to give the same text or the same
 * error. decode_xml and sanitize_json_string, the text rules on their own, are tested at the end.
 */
#include "fetcher/clean.hpp"

#include <gtest/gtest.h>
#include <simdjson.h>

#include <string>

namespace bc2pg {
namespace {

struct Clean_case {
  const char* name;
  std::string in;
  std::string out;
};

TEST(Clean, PagesAreCleanedAsTheRulesSay) {
  // Each case gives a whole page and the exact text that must come back.
  const Clean_case cases[] = {
      {"empty text removed", R"({"a":"","b":"x"})", R"({"b":"x"})"},
      {"escape of a blank", R"({"a":"A_x0020_B"})", R"({"a":"A B"})"},
      {"escape of 0000 alone removes the member", R"({"a":"_x0000_","b":1})", R"({"b":1})"},
      {"escape of 0000 inside a text", R"({"a":"x_x0000_y"})", R"({"a":"xy"})"},
      {"surrogate escape reads as U+FFFD", R"({"a":"x_xD83D_y"})", "{\"a\":\"x\xef\xbf\xbdy\"}"},
      {"lower-case digits", R"({"a":"caf_x00e9_"})", "{\"a\":\"caf\xc3\xa9\"}"},
      {"no closing underscore", R"({"a":"_x0041"})", R"({"a":"_x0041"})"},
      {"not four hexadecimal digits", R"({"a":"_x004G_"})", R"({"a":"_x004G_"})"},
      {"escapes side by side", R"({"a":"_x0041__x0042_"})", R"({"a":"AB"})"},
      {"no overlap, left to right", R"({"a":"_x_x0041_x0042_"})", R"({"a":"_xAx0042_"})"},
      {"line feed from an escape", R"({"a":"a_x000A_b"})", R"({"a":"a\nb"})"},
      {"texts in arrays stay", R"({"a":["","_x0020_","\u0000"]})", R"({"a":["","_x0020_","\u0000"]})"},
      {"objects in arrays are cleaned", R"({"a":[{"b":"","c":"_x0041_"},1,null,true,[""]]})",
       R"({"a":[{"c":"A"},1,null,true,[""]]})"},
      {"an emptied object stays", R"({"a":{"b":""},"c":{}})", R"({"a":{},"c":{}})"},
      {"NUL dropped", R"({"a":"x\u0000y"})", R"({"a":"xy"})"},
      {"only NULs removes the member", R"({"a":"\u0000\u0000","b":true})", R"({"b":true})"},
      {"invalid UTF-8 dropped", "{\"a\":\"x\xff\xfey\",\"b\":\"\xc3\"}", R"({"a":"xy"})"},
      {"truncated sequence dropped", "{\"a\":\"ok\xe2\x82\"}", R"({"a":"ok"})"},
      {"NUL dropped before invalid UTF-8", "{\"a\":\"\xc3\\u0000\xa9\",\"b\":\"\xe2\x82\\u0000\xac_x0041_\"}",
       "{\"a\":\"\xc3\xa9\",\"b\":\"\xe2\x82\xac"
       "A\"}"},
      {"lone surrogate escape reads as U+FFFD", R"({"a":"x\ud83dy","b":"\udc00"})",
       "{\"a\":\"x\xef\xbf\xbdy\",\"b\":\"\xef\xbf\xbd\"}"},
      {"surrogate pair kept", R"({"a":"\ud83d\ude00"})", "{\"a\":\"\xf0\x9f\x98\x80\"}"},
      {"integral double", R"({"n":5.0,"m":-0.5,"e":1e2})", R"({"n":5,"m":-0.5,"e":100})"},
      {"large and small doubles", R"({"a":1.5e300,"b":1e-7,"c":123456.789})",
       R"({"a":1.5e+300,"b":1e-7,"c":123456.789})"},
      {"integers beyond 2^53 keep their digits",
       R"({"a":9007199254740993,"b":-9223372036854775808,"c":18446744073709551615})",
       R"({"a":9007199254740993,"b":-9223372036854775808,"c":18446744073709551615})"},
      {"integers beyond 64 bits read as doubles", R"({"a":123456789012345678901234})",
       R"({"a":1.2345678901234569e+23})"},
      {"integers just below 64 bits come back as the minimum they round to",
       R"({"a":-9223372036854775809,"b":-9223372036854776832,"c":-9223372036854776833})",
       R"({"a":-9223372036854775808,"b":-9223372036854775808,"c":-9223372036854778000})"},
      {"the minimum and 2^63 with a fraction or an exponent",
       R"({"a":-9223372036854775808.0,"b":-9.223372036854775808e18,"c":9223372036854775808.0})",
       R"({"a":-9223372036854775808,"b":-9223372036854775808,"c":9223372036854776000})"},
      {"integers just above 64 bits", R"({"a":18446744073709551616})", R"({"a":18446744073709552000})"},
      {"a duplicate name holds its last value", R"({"a":"x","b":1,"a":"y"})", R"({"b":1,"a":"y"})"},
      {"a last empty duplicate removes the member", R"({"a":"x","a":""})", R"({})"},
      {"a last duplicate of another type", R"({"n":"x","n":5})", R"({"n":5})"},
      {"duplicates in nested objects and in array elements",
       R"({"o":{"k":1,"k":2},"v":[{"k":"a","k":"b","k":"c"}],"o":{"k":3,"k":4}})",
       R"({"v":[{"k":"c"}],"o":{"k":4}})"},
      {"records with and without duplicates in turn",
       R"({"value":[{"a":1,"b":2},{"a":1,"b":2,"a":3},{"a":4,"b":5},{"b":6,"b":7},{"a":8},{},{"a":9,"a":0}]})",
       R"({"value":[{"a":1,"b":2},{"b":2,"a":3},{"a":4,"b":5},{"b":7},{"a":8},{},{"a":0}]})"},
      {"many members, one duplicate",
       R"({"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9,"j":10,"k":11,"l":12,"c":"x"})",
       R"({"a":1,"b":2,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9,"j":10,"k":11,"l":12,"c":"x"})"},
      {"booleans and null", R"({"a":true,"b":false,"c":null})", R"({"a":true,"b":false,"c":null})"},
      {"quotes, backslashes and control characters", R"({"k\"":"a\"b\\c\td\u0001"})",
       R"({"k\"":"a\"b\\c\td\u0001"})"},
      {"page shape",
       R"({"@odata.context":"c","value":[{"no":1,"d":""}],"@odata.nextLink":"http://h/x?$skiptoken=1"})",
       R"({"@odata.context":"c","value":[{"no":1}],"@odata.nextLink":"http://h/x?$skiptoken=1"})"},
      {"null passes through", "null", "null"},
      {"blanks around the document", " \n{ \"a\" : [ 1 , 2 ] }\n", R"({"a":[1,2]})"},
  };
  for (const auto& c : cases) {
    auto r = clean_removing_json_elements(c.in);
    // Every case must clean without error; a failure prints the reader's message.
    ASSERT_TRUE(r.has_value()) << c.name << ": " << r.error().message();
    EXPECT_EQ(*r, c.out) << c.name;
  }
}

// Any top-level value other than an object or null fails, with the reader's message given
// unchanged.
TEST(Clean, ABodyThatIsNoObjectFailsWithTheReadersError) {
  struct Case {
    const char* name;
    std::string in;
    std::string error;
  } cases[] = {
      {"array", "[1,2]", "json: cannot unmarshal array into a JSON object"},
      {"text", R"("x")", "json: cannot unmarshal string into a JSON object"},
      {"number", "12", "json: cannot unmarshal number into a JSON object"},
      {"boolean", "true", "json: cannot unmarshal bool into a JSON object"},
      {"not JSON", "<html>Service Unavailable</html>", simdjson::error_message(simdjson::TAPE_ERROR)},
      {"empty", "", simdjson::error_message(simdjson::EMPTY)},
      {"truncated", R"({"a":[1,2)", simdjson::error_message(simdjson::TAPE_ERROR)},
      {"number out of range", R"({"a":1e400})", simdjson::error_message(simdjson::NUMBER_ERROR)},
      {"bad escape", R"({"a":"\q"})", simdjson::error_message(simdjson::STRING_ERROR)},
  };
  for (const auto& c : cases) {
    auto r = clean_removing_json_elements(c.in);
    ASSERT_FALSE(r.has_value()) << c.name << " gave " << *r;
    EXPECT_EQ(r.error().message(), c.error) << c.name;
    // The clean-up adds no fetch context to its errors; the fetcher adds the "failed to fetch"
    // prefix itself.
    EXPECT_EQ(r.error().message().find("failed to fetch"), std::string::npos) << c.name;
  }
}

TEST(Clean, CleanedPagesAreValidJson) {
  std::string body = "{\"value\":[";
  for (int i = 0; i < 200; ++i) {
    if (i) body += ',';
    // "_x0022_" and "_x005C_" decode to a quote and a backslash, which must be escaped again for
    // the output to parse.
    body += "{\"no\":" + std::to_string(i) + ",\"t\":\"v_x0009_\\u0000\xff_x0022__x005C_\",\"e\":\"\"}";
  }
  body += "]}";
  auto r = clean_removing_json_elements(body);
  ASSERT_TRUE(r.has_value()) << r.error().message();
  simdjson::dom::parser parser;
  simdjson::dom::element e;
  ASSERT_EQ(parser.parse(*r).get(e), simdjson::SUCCESS);
  simdjson::dom::array rows = e["value"];
  EXPECT_EQ(rows.size(), 200u);
  std::string_view t = rows.at(7)["t"];
  // Row 7's text keeps the tab, quote and backslash and loses the NUL and the invalid byte.
  EXPECT_EQ(t, "v\t\"\\");
  // The empty "e" member is gone rather than kept as empty text.
  EXPECT_EQ(rows.at(7)["e"].error(), simdjson::NO_SUCH_FIELD);
}

TEST(Clean, OutputLongerThanThePageIsWrittenWhole) {
  // "1e20" comes back as 21 digits, so the output outgrows the room set aside for it, also in
  // the middle of members that take the slow path.
  std::string body = "{", expected = "{";
  for (int i = 0; i < 3000; ++i) {
    std::string n = std::to_string(i);
    if (i) {
      body += ',';
      expected += ',';
    }
    // Each member group grows from 4 to 21 digits twice, and also holds an escape to decode and a
    // member to remove.
    body += "\"n" + n + "\":[1e20,1e20],\"t" + n + "\":\"x_x0041_\",\"z" + n + "\":\"_x0000_\"";
    expected += "\"n" + n + "\":[100000000000000000000,100000000000000000000],\"t" + n + "\":\"xA\"";
  }
  body += "}";
  expected += "}";
  auto r = clean_removing_json_elements(body);
  ASSERT_TRUE(r.has_value()) << r.error().message();
  EXPECT_EQ(*r, expected);
  std::string in_place = body;
  // The in-place clean-up must also grow its buffer and give the same text as the copying one.
  auto again = clean_page_reusing_buffer(in_place);
  ASSERT_TRUE(again.has_value()) << again.error().message();
  EXPECT_EQ(in_place, expected);
}

// The page pipeline cleans a page in the buffer it was received in, the cleaned page written
// over the text; one buffer serves page after page, larger and smaller, failing and not. Each
// must come out as the copying clean-up gives it, with the parser's padding to spare.
TEST(Clean, CleaningInTheReceiveBufferGivesWhatTheCopyGives) {
  std::string many_records = "{\"value\":[";
  for (int i = 0; i < 2000; ++i) {
    if (i) many_records += ',';
    // Every record has an escape, a NUL, an invalid byte, an empty member, a growing number and a
    // duplicate name.
    many_records += "{\"no\":" + std::to_string(i) +
                    ",\"t\":\"v_x0009_\\u0000\xff_x0022_\",\"e\":\"\",\"n\":1e20,\"d\":1,\"d\":2}";
  }
  many_records += "]}";
  std::string longer_output = "{";
  for (int i = 0; i < 3000; ++i) {
    if (i) longer_output += ',';
    longer_output += "\"n" + std::to_string(i) + "\":1e20";
  }
  longer_output += "}";
  // Pages alternate in size and between success and failure in one buffer, so the buffer's
  // leftover contents and capacity from one page must not leak into the next.
  const std::string pages[] = {
      many_records,
      R"({"a":"","b":"x_x0020_y","a":"z"})",
      longer_output,
      "{\"a\":\"x\xff\xfey\",\"b\":\"\xc3\"}",
      "null",
      "[1,2]",
      many_records,
      "<html>Service Unavailable</html>",
      R"({"a":1e400})",
      R"({"@odata.context":"c","value":[{"no":1,"d":""}],"@odata.nextLink":"http://h/x?$skiptoken=1"})",
  };
  std::string buffer;
  for (size_t i = 0; i < std::size(pages); ++i) {
    auto expected = clean_removing_json_elements(pages[i]);
    // Assigning the next page keeps the buffer's earlier capacity, as a reused receive buffer
    // would.
    buffer = pages[i];
    auto st = clean_page_reusing_buffer(buffer);
    ASSERT_EQ(st.has_value(), expected.has_value()) << "page " << i;
    if (!expected) {
      EXPECT_EQ(st.error().message(), expected.error().message()) << "page " << i;
      continue;
    }
    EXPECT_EQ(buffer, *expected) << "page " << i;
    // After cleaning, the buffer must still have at least page_padding bytes of spare capacity for
    // the parser.
    EXPECT_GE(buffer.capacity() - buffer.size(), page_padding) << "page " << i;
  }
}

// Only a lower-case "_x" with exactly four hex digits and a closing underscore is an escape;
// "_X0041_" stays, and escape 0000 decodes to nothing.
TEST(Clean, DecodeXml) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"plain", "plain"},
      {"_x0020_", " "},
      {"_x0000_", ""},
      {"a_xD800_b_xDFFF_",
       "a\xef\xbf\xbd"
       "b\xef\xbf\xbd"},
      {"_x20AC_", "\xe2\x82\xac"},
      {"_x007f_", "\x7f"},
      {"_x0041", "_x0041"},
      {"__x0041__", "_A_"},
      {"_X0041_", "_X0041_"},
  };
  for (const auto& c : cases) EXPECT_EQ(decode_xml(c.in), c.out) << c.in;
}

TEST(Clean, SanitizeJsonString) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"valid \xc3\xa9 \xf0\x9f\x98\x80", "valid \xc3\xa9 \xf0\x9f\x98\x80"},
      {std::string("a\0b", 3), "ab"},
      {"a\xff\xfe"
       "b",
       "ab"},
      {"\xc0\xaf", ""},            // overlong
      {"\xed\xa0\x80x", "x"},      // encoded surrogate
      {"\xf4\x90\x80\x80y", "y"},  // beyond U+10FFFF
      {"\xe2\x82", ""},            // cut short
      // A NUL inside a character goes before the bytes are checked.
      {std::string("\xc3\0\xa9\xe2\x82\0\0\xac", 8), "\xc3\xa9\xe2\x82\xac"},
  };
  // Every invalid sequence is dropped, not replaced, so valid characters on either side are kept.
  for (const auto& c : cases) EXPECT_EQ(sanitize_json_string(c.in), c.out);
}

}  // namespace
}  // namespace bc2pg
