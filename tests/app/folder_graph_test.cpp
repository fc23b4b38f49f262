// The folders under src/ depend on each other one way only: the includes between them form no
// cycle and point down the layer order of ARCHITECTURE.md, so each component can be read, built
// and tested with only what lies below it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace bc2pg {
namespace {

namespace fs = std::filesystem;

using Graph = std::map<std::string, std::set<std::string>>;

// For every folder of `src`, the other folders whose headers its files include ("folder/file").
Graph folder_graph(const fs::path& src) {
  Graph graph;
  const std::regex include(R"(^\s*#\s*include\s+"([^/"]+)/[^"]+")");
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    fs::path relative = fs::relative(entry.path(), src);
    std::string folder = relative.has_parent_path() ? relative.begin()->string() : relative.string();
    std::ifstream in(entry.path());
    std::string line;
    std::smatch match;
    while (std::getline(in, line))
      if (std::regex_search(line, match, include) && match[1] != folder) graph[folder].insert(match[1]);
  }
  return graph;
}

// A cycle through the graph as "a -> b -> a", or "" when there is none.
std::string find_cycle(const Graph& graph) {
  std::map<std::string, int> state;  // 1: on the current path, 2: done
  std::vector<std::string> path;
  std::string found;
  std::function<bool(const std::string&)> visit = [&](const std::string& folder) {
    state[folder] = 1;
    path.push_back(folder);
    if (auto it = graph.find(folder); it != graph.end()) {
      for (const std::string& next : it->second) {
        if (state[next] == 1) {
          auto start = std::find(path.begin(), path.end(), next);
          for (auto p = start; p != path.end(); ++p) found += *p + " -> ";
          found += next;
          return true;
        }
        if (state[next] == 0 && visit(next)) return true;
      }
    }
    path.pop_back();
    state[folder] = 2;
    return false;
  };
  for (const auto& [folder, _] : graph)
    if (state[folder] == 0 && visit(folder)) return found;
  return "";
}

// The layers, top down: a folder may include its own layer's and lower layers' folders. The entry
// point, a file of src/ itself, sits with the composition root.
const std::vector<std::set<std::string>> layers{{"app", "main.cpp"},
                                                {"conductor"},
                                                {"fetcher", "ledger", "copier", "bc", "identity"},
                                                {"page"},
                                                {"config", "options", "vlot"},
                                                {"pg", "http"},
                                                {"platform"}};

// The table declarations sit beside the copier, and see only it and what it exposes.
const std::set<std::string> table_folder_may_include{"copier", "page", "platform"};

// Every include against the order, one "from -> to" each; a folder in no layer is one too.
std::vector<std::string> against_the_layers(const Graph& graph) {
  std::map<std::string, size_t> rank;
  for (size_t i = 0; i < layers.size(); ++i)
    for (const std::string& folder : layers[i]) rank[folder] = i;
  std::vector<std::string> found;
  for (const auto& [folder, includes] : graph) {
    if (folder == "bc") {
      for (const std::string& to : includes)
        if (!table_folder_may_include.count(to)) found.push_back("bc -> " + to);
      continue;
    }
    auto from = rank.find(folder);
    if (from == rank.end()) {
      found.push_back(folder + " is in no layer");
      continue;
    }
    for (const std::string& to : includes) {
      auto it = rank.find(to);
      if (it == rank.end() || it->second < from->second) found.push_back(folder + " -> " + to);
    }
  }
  return found;
}

TEST(Folder_graph, FindsACycleWhereThereIsOne) {
  Graph cyclic{{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}, {"d", {"a"}}};
  EXPECT_EQ(find_cycle(cyclic), "a -> b -> c -> a");
  Graph layered{{"a", {"b", "c"}}, {"b", {"c"}}, {"d", {"a", "c"}}};
  EXPECT_EQ(find_cycle(layered), "");
}

TEST(Folder_graph, TheFoldersOfSrcFormNoCycle) {
  Graph graph = folder_graph(fs::path(BC2PG_SOURCE_DIR) / "src");
  ASSERT_TRUE(graph.count("app")) << "the composition root includes nothing?";
  EXPECT_EQ(find_cycle(graph), "");
}

TEST(Folder_graph, FindsTheIncludesThatPointUp) {
  Graph upward{{"config", {"ledger", "platform"}},
               {"ledger", {"copier", "options"}},
               {"bc", {"copier", "fetcher"}},
               {"platform", {"bc"}},
               {"app", {"tools"}},
               {"extra", {"platform"}}};
  EXPECT_EQ(against_the_layers(upward),
            (std::vector<std::string>{"app -> tools", "bc -> fetcher", "config -> ledger",
                                      "extra is in no layer", "platform -> bc"}));
  Graph downward{{"app", {"conductor", "config", "platform"}},
                 {"copier", {"ledger", "options"}},
                 {"bc", {"copier"}},
                 {"conductor", {"bc"}}};
  EXPECT_EQ(against_the_layers(downward), std::vector<std::string>{});
}

TEST(Folder_graph, TheFoldersOfSrcFollowTheLayerOrder) {
  Graph graph = folder_graph(fs::path(BC2PG_SOURCE_DIR) / "src");
  ASSERT_TRUE(graph.count("app")) << "the composition root includes nothing?";
  EXPECT_EQ(against_the_layers(graph), std::vector<std::string>{});
}

}  // namespace
}  // namespace bc2pg
