#include "store/files/path_key.h"

#include <gtest/gtest.h>

#include <string>

namespace zephra::store {
namespace {

// Each spelling with the key it must give, and whether the key can be a
// view of the path itself (nothing to normalize).
struct KeyCase {
  const char* Path;
  const char* Key;
  bool InPlace;
};

TEST(PathKeyTest, EverySpellingOfAPathGivesOneKeyAndAnOrdinaryPathIsItsOwnKey) {
  const KeyCase cases[] = {
      {"/a/b/BBPLAYER", "/a/b/BBPLAYER", true},
      {"/a/b/", "/a/b", true},
      {"/", "/", true},
      {"a/b", "a/b", true},
      {"/a/.hidden/b", "/a/.hidden/b", true},
      {"/a/..b/c", "/a/..b/c", true},
      {"/a/b.", "/a/b.", true},
      {"/a/...", "/a/...", true},
      {"/a//b", "/a/b", false},
      {"//a/b", "/a/b", false},
      {"/a/./b", "/a/b", false},
      {"/a/b/.", "/a/b", false},
      {"/a/b/..", "/a", false},
      {"/a/x/../b", "/a/b", false},
      {"/a/.hidden/./b", "/a/.hidden/b", false},
      {"./a", "a", false},
      {"../a", "../a", false},
      {".", ".", false},
      {"..", "..", false},
  };
  for (const KeyCase& c : cases) {
    const std::filesystem::path path(c.Path);
    std::string buffer;
    const std::string_view key = PathKey(path, buffer);
    EXPECT_EQ(key, c.Key) << c.Path;
    EXPECT_EQ(key.data() == path.native().data(), c.InPlace) << c.Path;
  }
}

}  // namespace
}  // namespace zephra::store
