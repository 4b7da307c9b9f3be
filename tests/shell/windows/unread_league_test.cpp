#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/qt/qt_modal.h"
#include "shell/main_window.h"
#include "shell/news/set_news.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/passing_file_layer.h"
#include "support/files/raw_file.h"
#include "support/windows/window_shot.h"

// A league whose files the program cannot read at its start: the main
// window stays open on a screen that tells what failed and from which the
// user chooses another league.
namespace zephra::shell {
namespace {

namespace fs = std::filesystem;

// The disk, except that reading one file throws as a fault in the data
// deep inside the load would.
class FaultyFile : public test::PassingFileLayer {
 public:
  explicit FaultyFile(const fs::path& faulty) : faulty_(faulty.lexically_normal()) {
    store::InstallFileLayer(this);
  }
  ~FaultyFile() override { store::InstallFileLayer(nullptr); }

  store::ReadStatus Read(const fs::path& p, std::uint64_t offset, std::size_t count,
                         std::vector<std::uint8_t>& bytes) override {
    if (p.lexically_normal() == faulty_) throw std::length_error("a table of " + p.filename().string() + " ran past its end");
    return disk_.Read(p, offset, count, bytes);
  }

 private:
  fs::path faulty_;
};

// Every file of a folder, by name, with its bytes.
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = test::ReadRaw(entry.path());
  }
  return files;
}

class UnreadLeagueTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    test::OpenShippedDemoLeague(drive_);
    faulty_ = store::Folders().LeagueFolder;
    other_ = faulty_.parent_path().parent_path() / "Other League";
    fs::copy(faulty_, other_, fs::copy_options::recursive);
    // The league that fails is the active one; the other is the next recent.
    store::DataTree().RecentLeagues[1] = faulty_.string();
    store::DataTree().RecentLeagues[2] = store::WithTrailingSeparator(other_).string();
    store::SaveRecentLeagues();
  }

  int LeagueMessages() const {
    int told = 0;
    for (const auto& shown : dialogs_.shown) told += shown.title == "League" ? 1 : 0;
    return told;
  }

  fs::path faulty_;
  fs::path other_;
};

TEST_F(UnreadLeagueTest, ALeagueThatCannotBeReadLeavesTheProgramOpenToChooseAnother) {
  // The league as an earlier run of the program left it, its one-time
  // repairs made.
  LoadLeagueForNews();
  ResetShellState();
  const std::map<std::string, std::string> before = FolderBytes(faulty_);
  const FaultyFile fault(store::ResolveFileName(faulty_, "BBPLAYER2"));
  BBMAIN main;
  main.resize(1024, 740);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  ActivateBBMAIN();

  ASSERT_EQ(LeagueMessages(), 1);
  const std::string told = dialogs_.shown.back().text;
  EXPECT_TRUE(told.starts_with("The league in " + faulty_.string() + " could not be opened: ")) << told;
  EXPECT_NE(told.find("a table of BBPLAYER2 ran past its end"), std::string::npos) << told;
  EXPECT_NE(told.find("Setup > Active Season"), std::string::npos) << told;
  EXPECT_TRUE(main.isVisible());
  auto* unread = main.findChild<QLabel*>("NoTeamsLabel");
  ASSERT_NE(unread, nullptr);
  EXPECT_TRUE(unread->isVisible());
  EXPECT_TRUE(unread->text().contains("could not be opened"));
  // The whole text inside its panel: the long first line wraps.
  const QWidget* panel = unread->parentWidget();
  EXPECT_GE(unread->x(), 0);
  EXPECT_LE(unread->geometry().right(), panel->width()) << unread->width() << " in " << panel->width();
  EXPECT_GE(unread->height(), unread->heightForWidth(unread->width()));
  EXPECT_GT(unread->height(), 3 * unread->fontMetrics().height()) << "the first line wrapped";
  EXPECT_FALSE(main.findChild<QLabel*>("RealLifeStandingsLabel")->isVisible());
  auto* recent = main.findChild<QComboBox*>("RecentList");
  ASSERT_EQ(recent->count(), 2);
  test::SaveWindowShots(main, "unread");

  // The window comes back to the front again and again (the message box
  // closing): the league is not read again, nor told again.
  ActivateBBMAIN();
  ActivateBBMAIN();
  EXPECT_EQ(LeagueMessages(), 1);

  // The leader board has nothing to rank: it says so and does not open.
  bool opened = false;
  platform::ActOnNextModal([&](QWidget* window) {
    opened = true;
    window->hide();
  });
  auto* leaders = main.findChild<QAbstractButton*>("MainCommand(8)");
  ASSERT_EQ(leaders->text(), "Leaders");
  QTest::mouseClick(leaders, Qt::LeftButton);
  platform::ActOnNextModal({});
  EXPECT_FALSE(opened);
  EXPECT_EQ(LeagueMessages(), 2);
  const std::map<std::string, std::string> after = FolderBytes(faulty_);
  for (const auto& [name, bytes] : before) {
    EXPECT_TRUE(after.contains(name) && after.at(name) == bytes) << name << " is written to in the league that failed";
  }
  EXPECT_EQ(after.size(), before.size()) << "a file is made in the league that failed";

  // The other recent league opens from the box.
  emit recent->activated(1);
  QApplication::processEvents();
  EXPECT_EQ(store::Folders().LeagueFolder, store::WithTrailingSeparator(other_));
  EXPECT_EQ(LeagueMessages(), 2);
  EXPECT_FALSE(unread->isVisible());
  EXPECT_TRUE(main.findChild<QLabel*>("RealLifeStandingsLabel")->isVisible());
  test::SaveWindowShots(main, "other");
}

}  // namespace
}  // namespace zephra::shell
