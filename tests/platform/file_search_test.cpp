// The upward file search and its path helpers, on real directories.
#include "platform/file_search.hpp"

#include <gtest/gtest.h>

#include <string>

#include "config/test_files.hpp"

namespace bc2pg {
namespace {

using testing::Scratch_dir;

TEST(File_search, SearchesTheDirectoryAndItsFiveNearestParents) {
  Scratch_dir dir;
  dir.write("config/.vlot", "A=b");
  // Five levels down: the file is in the sixth directory searched.
  dir.mkdir("1/2/3/4/5/6");
  dir.enter("1/2/3/4/5");
  auto found = Find_closest_filepath("config/.vlot");
  ASSERT_TRUE(found) << found.error().message();
  EXPECT_EQ(*found, dir.path() + "/config/.vlot");
  // Six levels down it is out of reach.
  dir.enter("1/2/3/4/5/6");
  auto not_found = Find_closest_filepath("config/.vlot");
  ASSERT_FALSE(not_found);
  EXPECT_EQ(not_found.error().message(), "stat " + dir.path() + "/1/config/.vlot: No such file or directory");
}

TEST(File_search, NeverSearchesTheRootDirectory) {
  // /tmp sits directly under "/": only /tmp itself is searched.
  auto search = Directory_or_Parent_Has_File("/tmp", "bc2pg-surely-absent/file", 6);
  ASSERT_FALSE(search);
  EXPECT_EQ(search.error().message(), "stat /tmp/bc2pg-surely-absent/file: No such file or directory");
}

TEST(File_search, AFileWhereADirectoryShouldBeStopsTheSearchWithItsError) {
  Scratch_dir dir;
  dir.write("plain_file", "x");
  // A parent holds the searched file, but the search stops at the first failure that is not
  // absence and does not reach it.
  dir.write("config/.vlot", "A=b");
  dir.mkdir("work");
  dir.write("work/config", "a file, not a directory");
  auto search = Directory_or_Parent_Has_File(dir.path() + "/work", "config/.vlot", 6);
  ASSERT_FALSE(search);
  EXPECT_EQ(search.error().message(), "stat " + dir.path() + "/work/config/.vlot: Not a directory");
  auto below_a_file = Directory_or_Parent_Has_File(dir.path() + "/plain_file/sub", "bc2pg-absent-name", 6);
  ASSERT_FALSE(below_a_file);
  EXPECT_EQ(below_a_file.error().message(),
            "stat " + dir.path() + "/plain_file/sub/bc2pg-absent-name: Not a directory");
}

TEST(File_search, DerivesTheSecondPathBesideTheFirst) {
  Scratch_dir dir;
  dir.write("config/.env.dev", "x");
  dir.write(".env.test", "x");
  dir.mkdir("deep/er");
  dir.enter("deep/er");
  struct Case {
    const char* found;   // the first path, searched upwards
    const char* second;  // the second path, derived beside it
    const char* path_1;  // expected, below the scratch directory
    const char* path_2;
  } cases[] = {
      {"config/.env.dev", "config/.vlot.dev", "/config/.env.dev", "/config/.vlot.dev"},
      {".env.test", ".vlot.test", "/.env.test", "/.vlot.test"},
      {"../.env.test", ".vlot.test", "/.env.test", "/.vlot.test"},
      // A first directory that the found path does not run through: appended to the found directory.
      {".env.test", "other/.vlot.test", "/.env.test", "/other/.vlot.test"},
  };
  for (const Case& c : cases) {
    auto paths = Find_path_1_determine_path_2(c.found, c.second);
    ASSERT_TRUE(paths) << c.found;
    EXPECT_EQ(paths->path_1, dir.path() + c.path_1) << c.found;
    EXPECT_EQ(paths->path_2, dir.path() + c.path_2) << c.found << " " << c.second;
  }
}

TEST(File_search, PathHelpers) {
  EXPECT_EQ(Clean_Path("C:\\work\\config\\.vlot"), "C:/work/config/.vlot");
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"", "."}, {"a//b/./c/", "a/b/c"}, {"/a/../..", "/"}, {"../x/../y", "../y"}, {"a/..", "."}};
  for (const Case& c : cases) EXPECT_EQ(clean_lexically(c.in), c.out) << c.in;
  EXPECT_EQ(join_path("/w", "../.env"), "/.env");
  EXPECT_EQ(dir_of("/w/config/.env"), "/w/config");
  EXPECT_EQ(dir_of("/w"), "/");
  EXPECT_EQ(dir_of("w"), ".");
}

}  // namespace
}  // namespace bc2pg
