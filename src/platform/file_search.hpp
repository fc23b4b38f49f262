// The upward file search: finds a relative path in the working directory or its nearest parent
// directories (never the root directory), and derives a second file's path beside the found one.
// Reads the working directory and file status only; call from the main thread.
#pragma once

#include <string>

#include "platform/error.hpp"

namespace bc2pg {

struct Search_result {
  std::string found_at_path;
};

// The nearest existing `start_at_filepath`, searched from the working directory and its five
// nearest ancestors; the search's error when none is found.
Result<std::string> Find_closest_filepath(const std::string& start_at_filepath);
// Looks for `search_for_filename` under `dir_path`, then under each parent, at most
// `depth_parent` directories in all, stopping before "/" or "."; fails on a status error other
// than "does not exist", and when not found returns the last status query's error.
Result<Search_result> Directory_or_Parent_Has_File(const std::string& dir_path,
                                                   const std::string& search_for_filename, int depth_parent);
// `path` with every "\" replaced by "/".
std::string Clean_Path(const std::string& path);

struct Found_paths {
  std::string path_1;  // where relative_path_1 was found
  std::string path_2;  // where relative_path_2 belongs beside it
};
// Finds `relative_path_1` upwards and places `relative_path_2` next to it: inside the same
// directory named by relative_path_2's first directory when the found path runs through one.
Result<Found_paths> Find_path_1_determine_path_2(const std::string& relative_path_1,
                                                 const std::string& relative_path_2);

// The lexical clean of a slash-separated path: no empty, "." or resolvable ".." elements.
std::string clean_lexically(const std::string& path);
// `dir` and `name` joined by "/" and cleaned.
std::string join_path(const std::string& dir, const std::string& name);
// All but the last element of a cleaned path ("." when there is none).
std::string dir_of(const std::string& path);

}  // namespace bc2pg
