/*
 * Provides lexical path helpers over slash-separated strings and an upward file search built on
 * them. The search joins the name to a directory, reads its status and climbs through dir_of until
 * the file is found, a status error other than ENOENT appears, the depth runs out or the parent is
 * "/" or ".". Find_closest_filepath starts that search at the working directory with depth 6, and
 * Find_path_1_determine_path_2 places a second path from the found one.
 */
#include "platform/file_search.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace bc2pg {

namespace {

// Empty pieces are kept: "/a//b" gives "", "a", "", "b", and an empty text gives one empty piece.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return pieces;
    start = at + 1;
  }
}

// Joins only the first `count` pieces; a leading empty piece yields a leading "/".
std::string join(const std::vector<std::string>& pieces, size_t count) {
  std::string out;
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) out += '/';
    out += pieces[i];
  }
  return out;
}

// Only a path that does not exist sends the search on to the parent. Any other failure, a file
// where a directory was expected (ENOTDIR) among them, stops it: loading a parent's file past a
// broken layout would run with a configuration nobody chose.
bool does_not_exist(int error_number) { return error_number == ENOENT; }

}  // namespace

std::string clean_lexically(const std::string& path) {
  if (path.empty()) return ".";
  bool rooted = path[0] == '/';
  std::vector<std::string> kept;
  for (const std::string& element : split(path, '/')) {
    if (element.empty() || element == ".") continue;
    // ".." removes the last kept element unless that is ".." too; above the root it is dropped
    // ("/../a" becomes "/a"), while a relative path keeps it ("../../a" stays).
    if (element == "..") {
      if (!kept.empty() && kept.back() != "..")
        kept.pop_back();
      else if (!rooted)
        kept.push_back("..");
      continue;
    }
    kept.push_back(element);
  }
  std::string out = rooted ? "/" : "";
  out += join(kept, kept.size());
  // A path that cancels itself out, such as "a/..", becomes ".".
  return out.empty() ? "." : out;
}

std::string join_path(const std::string& dir, const std::string& name) {
  if (dir.empty()) return clean_lexically(name);
  if (name.empty()) return clean_lexically(dir);
  return clean_lexically(dir + "/" + name);
}

// Examples: "/a" gives "/", "a" gives ".", "a/b/" gives "a".
std::string dir_of(const std::string& path) {
  std::string cleaned = clean_lexically(path);
  size_t slash = cleaned.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return cleaned.substr(0, slash);
}

std::string Clean_Path(const std::string& path) {
  std::string out = path;
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

Result<Search_result> Directory_or_Parent_Has_File(const std::string& dir_path,
                                                   const std::string& search_for_filename, int depth_parent) {
  std::string dir = dir_path;
  std::string last_error = "file not found: " + search_for_filename;
  for (int round = 0; round < depth_parent; ++round) {
    std::string candidate = join_path(dir, search_for_filename);
    struct stat status {};
    if (::stat(candidate.c_str(), &status) == 0) return Search_result{candidate};
    // errno is saved at once, before the string work below can change it.
    int error_number = errno;
    last_error = "stat " + candidate + ": " + std::strerror(error_number);
    if (!does_not_exist(error_number)) return fail(last_error);
    std::string parent = dir_of(dir);
    // The break means "/" is searched only when it is the starting directory, and a relative start
    // stops at its first element.
    if (parent == "/" || parent == ".") break;
    dir = parent;
  }
  return fail(last_error);
}

Result<std::string> Find_closest_filepath(const std::string& start_at_filepath) {
  std::vector<char> buffer(4096);
  // The buffer doubles while getcwd reports ERANGE; any other failure ends the search.
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return fail(std::string("getwd: ") + std::strerror(errno));
    buffer.resize(buffer.size() * 2);
  }
  std::string working_directory = Clean_Path(buffer.data());
  auto search = Directory_or_Parent_Has_File(working_directory, start_at_filepath, 6);
  if (!search) return fail(search.error());
  return Clean_Path(search->found_at_path);
}

Result<Found_paths> Find_path_1_determine_path_2(const std::string& relative_path_1,
                                                 const std::string& relative_path_2) {
  auto found = Find_closest_filepath(relative_path_1);
  if (!found) return fail(found.error());
  // A bare file name is placed in the found file's directory.
  if (relative_path_2.find('/') == std::string::npos)
    return Found_paths{*found, join_path(dir_of(*found), relative_path_2)};

  // Example: found "/home/u/proj/conf/a.env" and "proj/keys/b.key" keep "/home/u" and give
  // "/home/u/proj/keys/b.key"; with no matching directory every piece is kept, giving
  // "/home/u/proj/conf/proj/keys/b.key".
  std::vector<std::string> pieces = split(*found, '/');
  pieces.pop_back();
  std::string first_directory = split(relative_path_2, '/').front();
  size_t keep = pieces.size();
  // Scanned from the end, so the nearest directory of that name wins.
  for (size_t i = pieces.size(); i-- > 0;) {
    if (pieces[i] == first_directory) {
      keep = i;
      break;
    }
  }
  return Found_paths{*found, join(pieces, keep) + "/" + relative_path_2};
}

}  // namespace bc2pg
