/*
 * Checks wildcard matching and the folder listing that takes the same kind of pattern. Semicolons
 * separate alternatives, a star stands for any run of characters, even none, and a question mark
 * for exactly one.
 */
#include "platform/files/folder_files.h"

#include <gtest/gtest.h>

#include "support/files/raw_file.h"
#include "support/files/temp_folder.h"

namespace zephra::platform {
namespace {

TEST(FolderFilesTest, PatternsMatchIgnoringCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // In "abab" against "*ab" the first "ab" leaves text over, so the star has to take it and the
  // match be tried again further on.
  const Case cases[] = {
      {"BasePbp.BBp", "*.BBp", true},     {"basepbp.bbp", "*.BBp", true},   {"BasePbp.BBpx", "*.BBp", false},
      {"Park.JPG", "*.jpg;*.bmp", true},  {"Park.bmp", "*.jpg;*.bmp", true}, {"Park.gif", "*.jpg;*.bmp", false},
      {"a.b.c", "*", true},               {"Park1.jpg", "Park?.jpg", true},  {"Park12.jpg", "Park?.jpg", false},
      {"ab", "a*b*", true},               {"abab", "*ab", true},             {"aba", "*ab", false},
      {"", "*", true},                    {"", "?", false},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

TEST(FolderFilesTest, ListsMatchingFilesSortedIgnoringCase) {
  test::TempFolder folder;
  // Plain byte order would put "C.BBP" before "b.BBp".
  for (const char* name : {"b.BBp", "A.bbp", "c.txt", "C.BBP"}) test::WriteRaw(folder / name, "x");
  // A folder whose name fits the pattern must stay out of the list.
  std::filesystem::create_directories(folder / "sub.BBp");
  EXPECT_EQ(FolderFiles(folder.Path(), "*.BBp"), (std::vector<std::string>{"A.bbp", "b.BBp", "C.BBP"}));
  EXPECT_TRUE(FolderFiles(folder / "missing", "*").empty());
}

}  // namespace
}  // namespace zephra::platform
