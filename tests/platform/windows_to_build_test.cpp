#include "support/source_folders.h"
#include "platform/windows_to_build.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace zephra::platform {
namespace {

std::string Text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every name a source file matches with `pattern`'s first group.
std::set<std::string> Names(const std::regex& pattern, bool headersOnly) {
  std::set<std::string> names;
  const std::filesystem::path src = zephra::test::SourceFolder() / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".h" && (headersOnly || extension != ".cpp")) continue;
    const std::string text = Text(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) names.insert((*it)[1]);
  }
  return names;
}

// A window built leaves the table: no entry names a window class.
TEST(WindowsToBuildTest, NoEntryNamesAWindowThatExists) {
  const std::set<std::string> windows =
      Names(std::regex(R"re(class (\w+)(?: final)? : public Q(?:Dialog|MainWindow|Widget)\b)re"), true);
  ASSERT_TRUE(windows.contains("BBMAIN"));
  for (const WindowToBuild& entry : WindowsToBuild()) {
    EXPECT_FALSE(windows.contains(std::string(entry.Window))) << entry.Window << " exists: take it out of the table";
    EXPECT_GE(entry.Subsystem, 1) << entry.Window;
    EXPECT_LE(entry.Subsystem, 33) << entry.Window;
  }
}

// Every notice the code gives names a window of the table, with the
// subsystem that builds it.
TEST(WindowsToBuildTest, EveryNoticeNamesAWindowOfTheTable) {
  const std::regex notice(R"re(TellNotBuilt\("([^"]+)"\))re");
  ASSERT_TRUE(std::regex_search(std::string(R"(platform::TellNotBuilt("BBMAIN");)"), notice)) << "the pattern finds a notice";
  const std::set<std::string> noticed = Names(notice, false);
  for (const std::string& name : noticed) EXPECT_NE(SubsystemBuilding(name), 0) << name;
  // The roster screen's editors name their windows in its entry table
  // while they are not built; every one of them is built now.
  const std::set<std::string> editors =
      Names(std::regex(R"re((?:NotBuilt|NeedsPick)\(window, Entry\([^)]*\), "([^"]+)")re"), false);
  for (const std::string& name : editors) EXPECT_NE(SubsystemBuilding(name), 0) << name;
}

}  // namespace
}  // namespace zephra::platform
