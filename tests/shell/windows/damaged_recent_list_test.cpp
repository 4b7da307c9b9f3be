/*
 * Starts the program's main window on a prepared data root with various contents in the
 * recent-league file, then compares the boxes shown and the bytes on disk. SetUp builds two
 * leagues, a second data root and a baseline copy of the drive. Each case restores the drive from
 * that copy, writes its list and only then starts, so cases don't affect each other through files.
 * The snapshots are taken around a start or a choice in the list, and MayChange names the files
 * they may differ in.
 */
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "shell/data_root_hold.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/shipped_files.h"
#include "store/setup/text_items.h"
#include "support/fixtures/data_tree_test.h"
#include "support/files/file_tree.h"
#include "support/files/raw_file.h"
#include "support/windows/program_start.h"
#include "support/windows/shown_boxes.h"
#include "support/source_folders.h"
#include "support/windows/window_shot.h"

// A list of recent leagues damaged on disk, met by the program as a user
// starts it: at most one box, the settings and every file outside the
// leagues as they were, a league that opens, and a second start as quiet
// as any.
namespace zephra::shell {
namespace {

namespace fs = std::filesystem;

using Files = test::FileTree;
using test::TreeBytes;

std::string Quoted(const fs::path& folder) { return store::QuotedItemLine(folder.string()); }

// The seed is fixed and the generator's sequence is set by the standard, so each run gets the same
// bytes.
std::string RandomBytes(std::size_t count, unsigned seed) {
  std::mt19937 draw(seed);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(draw() & 0xFF);
  return bytes;
}

// The folders of a data root that a test names in its lists.
struct Places {
  fs::path root;
  fs::path seasons;
  fs::path demo;
  fs::path other;
  fs::path elsewhere;  // the default drive of another data root
};

// The text is a function because the table is built before SetUp knows the folders; boxes is the
// number the first start must show.
struct DamagedList {
  const char* name;
  std::function<std::string(const Places&)> text;
  int boxes;
};

// Several lists carry the good league "Other League" as second entry, yet the test expects the
// demo league each time: a bad first entry doesn't hand over to the next one.
const DamagedList kDamagedLists[] = {
    {"random bytes", [](const Places&) { return RandomBytes(4096, 225); }, 1},
    {"a path cut short",
     [](const Places& p) {
       const std::string line = Quoted(p.other);
       // Takes off the closing quote and the end of the folder's name, so what is left names no
       // existing folder.
       return line.substr(0, line.size() - 8);
     },
     1},
    {"an entry naming the seasons folder",
     [](const Places& p) { return Quoted(store::WithTrailingSeparator(p.seasons)) + Quoted(p.other); }, 0},
    {"an entry naming a file", [](const Places& p) { return Quoted(p.demo / "BBPLAYER") + Quoted(p.other); }, 1},
    {"an entry naming a folder that holds no league",
     [](const Places& p) { return Quoted(store::WithTrailingSeparator(p.root / "Ballparks")) + Quoted(p.other); }, 1},
    {"a league folder of another data root",
     [](const Places& p) {
       // SetUp copies a complete league to this folder, so the box comes from where the league
       // lies, not from missing files.
       return Quoted(store::WithTrailingSeparator(p.elsewhere / "oqsports-data" / "baseball" / "Seasons" / "Far"));
     },
     1},
    {"50 garbage entries",
     [](const Places&) {
       std::string text;
       // Fifty bad entries must still share a single box.
       for (int n = 1; n <= 50; ++n) text += "\"garbage entry " + std::to_string(n) + " \x01\x7f\"\r\n";
       return text;
     },
     1},
    {"an empty file", [](const Places&) { return std::string(); }, 0},
};

class DamagedRecentListTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    setenv("ZEPHRA_SHIPPED_DATA", zephra::test::ShippedDataFolder().c_str(), 1);
    places_.root = DataRoot();
    places_.seasons = DataRoot() / "Seasons";
    places_.demo = places_.seasons / store::kDemoLeagueName;
    places_.other = places_.seasons / "Other League";
    places_.elsewhere = folder_.Path() / "elsewhere";
    // A first start opened the demo league; the user copied it as a second
    // league and started again on the demo league.
    Start();
    fs::copy(places_.demo, places_.other, fs::copy_options::recursive);
    // Adds the copy as a further entry and saves it, so the next start reads a sound list of two
    // leagues.
    store::DataTree().RecentLeagues[2] = store::WithTrailingSeparator(places_.other).string();
    store::SaveRecentLeagues();
    // A sound list must start without a box; otherwise the box counts in the tests would say
    // nothing about the damage.
    ASSERT_TRUE(Start().empty());
    // Another data root with a league of its own there.
    const fs::path far = places_.elsewhere / "oqsports-data" / "baseball" / "Seasons" / "Far";
    fs::create_directories(far);
    fs::copy(places_.demo, far, fs::copy_options::recursive);
    test::WriteRaw(places_.elsewhere / store::kDriveMarkerFile, Quoted(places_.elsewhere));
    baseline_ = folder_.Path() / "baseline";
    // Copied last, so it holds both leagues, the saved list and the settings file the starts left
    // behind.
    fs::copy(drive_, baseline_, fs::copy_options::recursive);
  }
  void TearDown() override {
    // A start leaves this process holding the data root, so the hold is let go before the base
    // fixture finishes.
    ReleaseDataRoot();
    unsetenv("ZEPHRA_SHIPPED_DATA");
    DataTreeTest::TearDown();
  }

  static std::vector<test::ShownBoxes::Box> Start(const std::function<void(BBMAIN&)>& thenDo = {}) {
    // An empty function throws when called, so a start with nothing further to do takes the plain
    // form.
    if (!thenDo) return test::StartAsMainDoes();
    return test::StartAsMainDoes([&](BBMAIN& window, const test::ShownBoxes&) { thenDo(window); });
  }

  void StartFromBaselineWith(const std::string& list) {
    fs::remove_all(drive_);
    fs::copy(baseline_, drive_, fs::copy_options::recursive);
    // Written after the copy, which brings the baseline's own sound list with it.
    test::WriteRaw(DataRoot() / store::kRecentLeaguesFile, list);
  }

  // The files that may change outside a league's folder in a start: the
  // list, the run-state marker and the lock of the data root in use.
  bool MayChange(const std::string& path) const {
    for (const fs::path& league : {places_.demo, places_.other}) {
      // The trailing separator keeps the match inside the folder: a neighbour such as "Other
      // League 2" doesn't pass as "Other League".
      if (path.starts_with(store::WithTrailingSeparator(league).string())) return true;
    }
    return path == (DataRoot() / store::kRecentLeaguesFile).string() || path == (drive_ / "Baseball-Status").string() ||
           path == (DataRoot() / kDataInUseFile).string();
  }

  void ExpectNothingWrittenOutsideTheLeagues(const Files& before, const Files& after) const {
    for (const auto& [path, bytes] : after) {
      if (MayChange(path)) continue;
      const auto was = before.find(path);
      EXPECT_TRUE(was != before.end()) << path << " is made";
      if (was != before.end()) {
        EXPECT_TRUE(was->second == bytes) << path << " is written";
      }
    }
    // No exception is made here: even files that may change, a league's own included, must still
    // exist afterwards.
    for (const auto& [path, bytes] : before) EXPECT_TRUE(after.contains(path)) << path << " is gone";
  }

  static std::string Told(const std::vector<test::ShownBoxes::Box>& boxes) {
    std::string told;
    for (const auto& box : boxes) told += "\n[" + box.title.toStdString() + "] " + box.text.toStdString();
    return told;
  }

  Places places_;
  fs::path baseline_;
};

TEST_F(DamagedRecentListTest, ADamagedListCostsAtMostOneBoxAndLeavesTheSettingsAndTheDataAsTheyWere) {
  const fs::path setup = DataRoot() / "BaseballSetup.dat";
  const std::string settings = test::ReadRaw(setup);
  // Without this, two empty reads would compare equal and the settings checks below would prove
  // nothing.
  ASSERT_FALSE(settings.empty());
  for (const DamagedList& list : kDamagedLists) {
    SCOPED_TRACE(list.name);
    StartFromBaselineWith(list.text(places_));
    // Taken after the damaged list is in place, so the damage itself doesn't count as a change.
    const Files before = TreeBytes(drive_);
    const Files elsewhere = TreeBytes(places_.elsewhere);

    const auto boxes = Start();
    EXPECT_EQ(static_cast<int>(boxes.size()), list.boxes) << Told(boxes);
    EXPECT_EQ(ActiveLeagueName(), store::kDemoLeagueName);
    EXPECT_EQ(store::Folders().LeagueFolder, store::WithTrailingSeparator(places_.demo));
    EXPECT_TRUE(test::ReadRaw(setup) == settings) << "the settings file is rewritten";
    ExpectNothingWrittenOutsideTheLeagues(before, TreeBytes(drive_));
    EXPECT_TRUE(TreeBytes(places_.elsewhere) == elsewhere) << "another data root is written";
    // The first start must also mend the list on disk, with the demo league in front; the second
    // start then has nothing to report.
    const std::vector<std::string> kept = store::ReadItemsFromFile(DataRoot() / store::kRecentLeaguesFile);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.front(), store::WithTrailingSeparator(places_.demo).string());

    // A fresh snapshot, so the second start is measured against what the first one left.
    const Files first = TreeBytes(drive_);
    const auto again = Start();
    EXPECT_TRUE(again.empty()) << Told(again);
    EXPECT_EQ(ActiveLeagueName(), store::kDemoLeagueName);
    EXPECT_TRUE(test::ReadRaw(setup) == settings) << "the settings file is rewritten";
    ExpectNothingWrittenOutsideTheLeagues(first, TreeBytes(drive_));
  }
}

// The entries after the first stay in the list; one that holds no league
// is refused when it is chosen, and a league among them opens.
TEST_F(DamagedRecentListTest, TheOtherEntriesStayAndAreRefusedOnlyWhenChosen) {
  const std::string garbage = "garbage \x01 entry";
  StartFromBaselineWith("\"" + garbage + "\"\n" + Quoted(store::WithTrailingSeparator(places_.seasons)) +
                        Quoted(places_.other));
  std::vector<std::string> chosenTexts;
  // Filled while the window is open and compared once Start has returned, so both live outside the
  // lambda.
  Files before;
  Files afterRefusals;
  const auto boxes = Start([&](BBMAIN& window) {
    auto* recent = window.findChild<QComboBox*>("RecentList");
    ASSERT_NE(recent, nullptr);
    // The demo league comes first, then the three entries of the file: 1 is the garbage, 2 the
    // seasons folder and 3 the other league.
    ASSERT_EQ(recent->count(), 4);
    test::SaveWindowShots(window, "started");
    // Taken with the start finished, so its rewriting of the list isn't blamed on the refusals.
    before = TreeBytes(drive_);
    for (int entry : {1, 2}) {
      // Emitting the signal stands in for the user's choice; the events are then run so that
      // queued work is done before the league is checked.
      emit recent->activated(entry);
      QApplication::processEvents();
      EXPECT_EQ(ActiveLeagueName(), store::kDemoLeagueName) << entry;
    }
    // Must come before entry 3 is chosen, since opening a league may write files.
    afterRefusals = TreeBytes(drive_);
    emit recent->activated(3);
    QApplication::processEvents();
    EXPECT_EQ(ActiveLeagueName(), "Other League");
    test::SaveWindowShots(window, "other");
  });
  // One box from the start and one for each refused entry; opening the other league adds none.
  ASSERT_EQ(boxes.size(), 3u) << Told(boxes);
  EXPECT_EQ(boxes[0].title, "Recent Leagues");
  // The start's box shows the control character as a question mark, while the refusal below
  // carries it unchanged and with a separator added.
  EXPECT_TRUE(boxes[0].text.contains("garbage ? entry")) << boxes[0].text.toStdString();
  EXPECT_EQ(boxes[1].text.toStdString(), garbage + "/ is not available!");
  EXPECT_EQ(boxes[2].text.toStdString(), store::WithTrailingSeparator(places_.seasons).string() + " is not available!");
  ExpectNothingWrittenOutsideTheLeagues(before, afterRefusals);
  // Stricter than the check above: a refusal may not touch even the list, the marker or a league's
  // files.
  EXPECT_TRUE(before == afterRefusals) << "a refused entry writes a file";
}

}  // namespace
}  // namespace zephra::shell
