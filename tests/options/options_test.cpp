/*
 * Unit tests for the runtime option layer: To_aliases splitting of "short:verbose" lists, list,
 * string and int options with their validation hints, the Options set built by Runtime_options,
 * and the lower-level Flag_parser. Log_capture swaps in a test log sink for the lifetime of a
 * test, so tests can compare logged lines exactly against entries built with log::format_entry.
 * The hint constants at the top are the exact texts the options return. The same strings therefore
 * check both returned error values and logged lines.
 */
#include "options/options.hpp"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "config/rt_config.hpp"
#include "options/flag_parser.hpp"
#include "options/option_validator.hpp"
#include "platform/log.hpp"

namespace bc2pg {
namespace {

const std::string load_scope_hint =
    "load_scope is optional, but if provided must be one of the following: f, i, d. Or use the verbose "
    "names: "
    "full, incremental, differential";
const std::string env_hint = "env is optional, but if provided must be one of the following: dev, test, prod";
const std::string action_hint =
    "action is required to be one of the following: sync_one_at_a_time, sync_concurrent, "
    "sync_concurrent_with_retry, sync_concurrent_minimal, profile, vlot";

// Collects the logged lines (without time stamps) for one test.
class Log_capture {
 public:
  // The sink lambda captures this, so the destructor must clear the sink before the object goes
  // away; the mutex guards lines_ against concurrent sink calls.
  Log_capture() {
    log::set_sink_for_tests([this](std::string_view line) {
      std::lock_guard lock(mutex_);
      // Example: a 27-character line "YYYY/MM/DD HH:MM:SS INFO x\n" gives substr(20, 6) = "INFO
      // x"; every line must be at least 21 characters long.
      lines_.emplace_back(line.substr(20, line.size() - 21));  // drop "YYYY/MM/DD HH:MM:SS " and "\n"
    });
  }
  ~Log_capture() { log::set_sink_for_tests(nullptr); }
  // Returns a copy taken under the lock, so the caller compares a stable snapshot.
  std::vector<std::string> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

// Builds the exact line a rejected option logs: level error, message "Option error", and an error
// field holding the hint.
std::string option_error(const std::string& text) {
  return log::format_entry(log::Level::error, "Option error", {{"error", text}});
}

// An empty csv gives no aliases. Entries are split at the first colon only and trimmed (" a : b :
// c " gives "a" and "b : c"). An empty entry between commas is kept as an empty alias.
TEST(To_aliases, SplitsTrimsAndKeepsOrder) {
  struct Case {
    std::string csv;
    std::vector<std::pair<std::string, std::string>> aliases;
  } cases[] = {
      {"", {}},
      {"f:full, i:incremental, d:differential", {{"f", "full"}, {"i", "incremental"}, {"d", "differential"}}},
      {"dev, test, prod", {{"dev", ""}, {"test", ""}, {"prod", ""}}},
      {" a : b : c ,x", {{"a", "b : c"}, {"x", ""}}},
      {"a,,b", {{"a", ""}, {"", ""}, {"b", ""}}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, std::string>> got;
    for (const Alias& a : To_aliases(c.csv)) got.emplace_back(a.Alias, a.Description);
    EXPECT_EQ(got, c.aliases) << c.csv;
  }
}

// Runtime_options puts action, env and load_scope in its first three slots, in that order.
TEST(List_option, HintsOfTheProgramsLists) {
  Options options = Runtime_options();
  EXPECT_EQ(options.all()[0]->Valid_hint(), action_hint);
  EXPECT_EQ(options.all()[1]->Valid_hint(), env_hint);
  EXPECT_EQ(options.all()[2]->Valid_hint(), load_scope_hint);
}

// Short values match only in their own case ("F" is rejected), verbose names match in any case,
// and surrounding blanks are trimmed. A rejected text keeps the default "f", and the option stays
// valid. Each case builds a fresh option so that one accepted value cannot carry into the next
// case.
TEST(List_option, ShortValuesInTheirCaseVerboseNamesInAnyCase) {
  struct Case {
    std::string text;
    bool accepted;
    std::string value;
  } cases[] = {
      {"full", true, "f"},         {"FULL", true, "f"}, {"Incremental", true, "i"}, {" d ", true, "d"},
      {"differential", true, "d"}, {"F", false, "f"},   {"x", false, "f"},          {"", false, "f"},
  };
  for (const Case& c : cases) {
    auto option = New_option_list_with_default("load_scope", "Load scope",
                                               "f:full, i:incremental, d:differential", "f");
    auto set = option->Set_value(c.text);
    EXPECT_EQ(set.has_value(), c.accepted) << c.text;
    if (!set) {
      EXPECT_EQ(set.error().message(), load_scope_hint);
    }
    EXPECT_EQ(option->Get_value(), c.value) << c.text;
    EXPECT_TRUE(option->Is_valid()) << c.text;
  }
  auto env = New_option_list_with_default("env", "Environment to use", "dev, test, prod", "prod");
  EXPECT_TRUE(env->Set_value("  prod\t"));
  EXPECT_EQ(env->Get_value(), "prod");
}

// The empty alias from "a,,b" makes empty text a valid value, and the hint shows that entry as the
// blank between two commas.
TEST(List_option, AnEmptyEntryMakesTheEmptyTextAccepted) {
  auto option = New_option_list("l", "d", "a,,b");
  EXPECT_TRUE(option->Set_value(""));
  EXPECT_EQ(option->Get_value(), "");
  EXPECT_EQ(option->Valid_hint(), "l is optional, but if provided must be one of the following: a, , b");
}

// A required list rejects empty text, and Is_valid then fails with the "required" form of the
// hint.
TEST(List_option, RequiredWithoutValueFailsValidation) {
  auto option = New_required_option_list("action", "Action", "a, b");
  EXPECT_FALSE(option->Set_value(""));
  ASSERT_FALSE(option->Is_valid());
  EXPECT_EQ(option->Is_valid().error().message(), "action is required to be one of the following: a, b");
}

// String values are stored untrimmed; once Required is set, an empty value fails validation.
TEST(String_option, KeepsBlanksAndRequiredNeedsAValue) {
  auto option = New_option_string("restart_at", "d");
  EXPECT_TRUE(option->Set_value("  gl_entries "));
  EXPECT_EQ(option->Get_value(), "  gl_entries ");
  option->Required = true;
  option->Value.clear();
  EXPECT_EQ(option->Is_valid().error().message(), "restart_at is required");
}

TEST(Int_option, ReadsSignedDecimalsAndKeepsItsValueOnError) {
  struct Case {
    std::string text;
    bool accepted;
    int64_t value;
  } cases[] = {{"", true, 0},
               {"+5", true, 5},
               {"-12", true, -12},
               {"5x", false, 7},
               {" 5", false, 7},
               {"0x10", false, 7},
               {"9223372036854775807", true, INT64_MAX},
               {"9223372036854775808", false, 7}};
  for (const Case& c : cases) {
    auto option = New_option_int("parent_load_id", "d");
    // Presetting 7 shows that a rejected text leaves the old value. Empty text sets 0, a leading
    // '+' is accepted, and leading blanks, trailing junk and hex prefixes are rejected. INT64_MAX
    // is accepted, but one past it overflows.
    option->Value = 7;
    auto set = option->Set_value(c.text);
    EXPECT_EQ(set.has_value(), c.accepted) << c.text;
    EXPECT_EQ(option->Value, c.value) << c.text;
    EXPECT_EQ(option->Get_value(), std::to_string(c.value));
  }
  auto option = New_option_int("parent_load_id", "d");
  EXPECT_EQ(option->Set_value("5x").error().message(),
            "parent_load_id must be an integer: parsing \"5x\": invalid syntax");
  EXPECT_TRUE(option->Is_valid());
  option->Required = true;
  // A required int treats 0 as missing.
  EXPECT_EQ(option->Is_valid().error().message(), "parent_load_id must be a non-zero integer");
}

TEST(Options, AMissingActionFailsTwiceWithTheSameHint) {
  Log_capture capture;
  Options options = Runtime_options();
  // value_or(true) is false only if Parse returned a false value, not an error. The missing action
  // is logged twice but recorded once in Errors.
  EXPECT_FALSE(options.Parse({}).value_or(true));
  EXPECT_EQ(capture.lines(),
            (std::vector<std::string>{option_error(action_hint), option_error(action_hint)}));
  ASSERT_EQ(options.Errors().size(), 1u);
  EXPECT_EQ(options.Errors()[0].message(), action_hint);
}

TEST(Options, ABadEnvironmentLogsOnceAndKeepsTheDefault) {
  Log_capture capture;
  Options options = Runtime_options();
  // A rejected env is logged once and not recorded in Errors, so env keeps its "prod" default.
  EXPECT_FALSE(options.Parse({"-action", "vlot", "-env", "qa"}).value_or(true));
  EXPECT_EQ(capture.lines(), std::vector<std::string>{option_error(env_hint)});
  EXPECT_TRUE(options.Errors().empty());
  EXPECT_EQ(options.Get_value("env"), "prod");
}

TEST(Options, AParentLoadIdThatIsNotAnIntegerFailsTheParse) {
  Log_capture capture;
  Options options = Runtime_options();
  // Mixes the "-name=value" and "--name value" forms; the rejected text leaves the int at 0.
  EXPECT_FALSE(options.Parse({"-action=vlot", "--parent_load_id", "5x"}).value_or(true));
  EXPECT_EQ(capture.lines(), std::vector<std::string>{option_error(
                                 "parent_load_id must be an integer: parsing \"5x\": invalid syntax")});
  EXPECT_EQ(options.Get_int_value("parent_load_id"), 0);
}

TEST(Options, ValuesAndTheirLog) {
  Log_capture capture;
  Options options = Runtime_options();
  // value_or(false) is true only for a successful parse that returned true.
  ASSERT_TRUE(options.Parse({"-action", "vlot"}).value_or(false));
  options.Log_values();
  // Log_values writes a single entry with each option on its own indented line.
  EXPECT_EQ(capture.lines(),
            std::vector<std::string>{
                "INFO Option values:\n  action=vlot\n  env=prod\n  load_scope=f\n  parent_load_id=0"});
  EXPECT_EQ(options.Get_value("nothing"), "");
  EXPECT_EQ(options.Get_int_value("nothing"), 0);
  EXPECT_EQ(options.Get_int_value("parent_load_id"), 0);
  // Lookups of unknown names return "" and 0 without logging anything, so the capture still holds
  // just one line.
  EXPECT_EQ(capture.lines().size(), 1u);
}

// Reading a non-numeric value as an int returns 0 and logs an error carrying the parse error, the
// option name and the raw value.
TEST(Options, GetIntValueOfATextLogsAndGivesZero) {
  Log_capture capture;
  Options options = Runtime_options();
  ASSERT_TRUE(options.Parse({"-action", "vlot", "-restart_at", "gl"}).value_or(false));
  EXPECT_EQ(options.Get_int_value("restart_at"), 0);
  EXPECT_EQ(capture.lines(),
            std::vector<std::string>{log::format_entry(
                log::Level::error, "Error converting option to int",
                {{"error", "parsing \"gl\": invalid syntax"}, {"name", "restart_at"}, {"value", "gl"}})});
}

// Both "-name value" and "-name=value" are read, and '=' splits only at its first occurrence. A
// later value overrides an earlier one. After "-a=" sets an empty value, "-b" takes "-a" as its
// argument. A non-flag word, "--" or a lone "-" stops parsing, so the flags after it keep their
// defaults ("A", "B").
TEST(Flag_parser, ReadsBothFormsStopsAtTheFirstNonOptionAndKeepsTheLastValue) {
  struct Case {
    std::vector<std::string> args;
    std::string a;
    std::string b;
  } cases[] = {
      {{"-a", "1", "-b", "2"}, "1", "2"},
      {{"-a=1", "--b=x=y"}, "1", "x=y"},
      {{"--a", "1", "-a", "3"}, "3", "B"},
      {{"-a=", "-b", "-a"}, "", "-a"},
      {{"-a", "1", "rest", "-b", "2"}, "1", "B"},
      {{"-a", "1", "--", "-b", "2"}, "1", "B"},
      {{"-", "-a", "1"}, "A", "B"},
  };
  for (const Case& c : cases) {
    Flag_parser parser("p");
    parser.define("a", "A", "first");
    parser.define("b", "B", "second");
    EXPECT_EQ(parser.parse(c.args), Flag_parser::Outcome::parsed) << ::testing::PrintToString(c.args);
    EXPECT_EQ(parser.value("a"), c.a) << ::testing::PrintToString(c.args);
    EXPECT_EQ(parser.value("b"), c.b) << ::testing::PrintToString(c.args);
  }
}

// Undefined flags, a flag without its argument, three dashes, or a name starting with '=' fail
// with the texts shown. -h and --help return help and leave the error text empty.
TEST(Flag_parser, UndefinedMissingAndHelp) {
  struct Case {
    std::vector<std::string> args;
    Flag_parser::Outcome outcome;
    std::string error;
  } cases[] = {
      {{"-x", "1"}, Flag_parser::Outcome::failed, "flag provided but not defined: -x"},
      {{"-a"}, Flag_parser::Outcome::failed, "flag needs an argument: -a"},
      {{"---a"}, Flag_parser::Outcome::failed, "bad flag syntax: ---a"},
      {{"-=a"}, Flag_parser::Outcome::failed, "bad flag syntax: -=a"},
      {{"-h"}, Flag_parser::Outcome::help, ""},
      {{"--help"}, Flag_parser::Outcome::help, ""},
  };
  for (const Case& c : cases) {
    Flag_parser parser("p");
    parser.define("a", "", "first");
    EXPECT_EQ(parser.parse(c.args), c.outcome) << c.args[0];
    EXPECT_EQ(parser.error_text(), c.error);
  }
  Flag_parser parser("bc2pg");
  parser.define("env", "prod", "Environment to use");
  parser.define("copiers", "", "Only sync specified copiers (comma-separated)");
  // Usage lists flags in definition order and shows "(default ...)" only for a non-empty default.
  EXPECT_EQ(parser.usage(),
            "Usage of bc2pg:\n  -env string\n    \tEnvironment to use (default \"prod\")\n  -copiers "
            "string\n    \tOnly "
            "sync specified copiers (comma-separated)\n");
}

// What the parser cannot take ends the run: the kind tells the entry point the exit status, the
// text is what it writes.
TEST(Options, TheParserEndsTheRunForUndefinedOptionsAndHelp) {
  struct Case {
    std::vector<std::string> args;
    Error_kind kind;
    std::string begins;
  } cases[] = {
      {{"-nope", "1"}, Error_kind::command_line, "flag provided but not defined: -nope\nUsage of bc2pg:"},
      {{"-action"}, Error_kind::command_line, "flag needs an argument: -action\nUsage of bc2pg:"},
      {{"-help"}, Error_kind::help_requested, "Usage of bc2pg:\n  -action string"},
  };
  for (const Case& c : cases) {
    Options options = Runtime_options();
    auto parsed = options.Parse(c.args);
    // These failures come back as an error rather than a false value; the message is the parser's
    // error text followed by the usage text.
    ASSERT_FALSE(parsed) << c.args[0];
    EXPECT_EQ(parsed.error().kind(), c.kind) << c.args[0];
    EXPECT_TRUE(parsed.error().message().starts_with(c.begins)) << parsed.error().message();
  }
}

}  // namespace
}  // namespace bc2pg
