/*
 * Works the manager windows from the main window's menu and checks what they ask and what they
 * leave in the league's files. A test installs its modal handler first and then triggers the menu
 * action, so the handler fills in and closes the form while trigger() is still running. Values
 * needed later are copied out of the form inside the handler. Saved settings are then read back
 * from disk, so a change made merely in memory does not pass.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <map>
#include <gtest/gtest.h>

#include "manager/profiles/manager_editor.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/teams/team_files.h"
#include "store/setup/folders_state.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/state/state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::manager {
namespace {

class ManagerProfileWindowsTest : public test::DataTreeTest {
 protected:
  // The league is opened again for each test, because the tests write to its files.
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    test::OpenShippedDemoLeagueAsLastUsed(drive_);
  }

  // Opens the file anew on each call and uses the team number as the record number, so it shows
  // what was written and not the record held in memory.
  static store::ManagerRecord OnDisk(int team) {
    const store::RecordFile file(store::Folders().LeagueFolder / store::kManagerFile, store::kManagerRecordLength);
    return file.Read<store::ManagerRecord>(team);
  }
  // The team file's bytes of teams 81..200, which no step may touch.
  static std::vector<std::uint8_t> TeamsOutsideTheLeague() {
    const store::RecordFile file(store::Folders().LeagueFolder / store::kTeamFile, store::kTeamRecordLength);
    std::vector<std::uint8_t> bytes;
    for (int team = 81; team <= 200; ++team) {
      // Raw bytes are compared instead of decoded records, so a change shows up even where no
      // field covers it. The range holds 120 records.
      const std::vector<std::uint8_t> record = file.ReadBytes(team, store::kTeamRecordLength);
      bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
  }
};

TEST_F(ManagerProfileWindowsTest, TeamManagersGivesEveryClubTheProfileDefaults) {
  const std::vector<int> clubs = LeagueClubsByNumber();
  ASSERT_FALSE(clubs.empty());
  for (int team : clubs) {
    // Both values differ from the defaults expected below, 3 and either 3 or 4, so a club the
    // window passes over cannot pass by chance. They are saved to disk before the window opens.
    store::Managers(team).Tendencies[1] = 6;
    store::Managers(team).Tendencies[7] = 0;
    store::SaveManagerRecords(team);
  }
  // Taken after the test's own saving, so a later difference can come only from the window's work.
  const std::vector<std::uint8_t> outside = TeamsOutsideTheLeague();
  shell::BBMAIN window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  std::string button;
  platform::ActOnNextModal([&](QWidget* shown) {
    EXPECT_EQ(shown->objectName(), "BBDEFAULTMANAGERS");
    button = shown->findChild<QPushButton*>("Command1")->text().toStdString();
    shown->findChild<QCheckBox*>("PreferencesCheck")->setChecked(true);
    // The confirming question comes up during the next click, so its answer must already be
    // waiting.
    dialogs_.yesNoAnswers = {true};
    shown->findChild<QPushButton*>("Command1")->click();
    EXPECT_FALSE(shown->isVisible());
  });
  window.findChild<QAction*>("DEFAULTMANAGERS")->trigger();
  EXPECT_EQ(button, "Generate Managers For All Teams");
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown.back().text, "Generate Default Managers For All Teams?");
  EXPECT_EQ(dialogs_.shown.back().title, "Warning: All changes are permanent!");
  EXPECT_EQ(dialogs_.shown.back().icon, platform::DialogIcon::Critical);
  for (int team : clubs) {
    const store::ManagerRecord m = OnDisk(team);
    EXPECT_EQ(m.Tendencies[1], 3) << team;
    // The season decides this default: 1929 gives 3, 1930 gives 4.
    EXPECT_EQ(m.Tendencies[7], store::Teams(team).Season < 1930 ? 3 : 4) << team;
  }
  EXPECT_EQ(TeamsOutsideTheLeague(), outside);
}

TEST_F(ManagerProfileWindowsTest, ManagersOpensTheEditorAndOkSavesAChoice) {
  shell::BBMAIN window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  int team = 0;
  int chosen = -1;
  std::string caption;
  platform::ActOnNextModal([&](QWidget* shown) {
    EXPECT_EQ(shown->objectName(), "BBMANAGERform");
    // The club is taken from the cursor while the editor is open, and it names the record to read
    // afterwards. Had no window opened, team would stay 0 and the check after the trigger would
    // fail.
    team = store::Cursor().CurrentTeam;
    caption = shown->windowTitle().toStdString();
    auto* steal = shown->findChild<QComboBox*>("OffenseList(2)");
    ASSERT_NE(steal, nullptr);
    // Picks an entry other than the current one, 1 when 4 is set and 4 otherwise, so an unsaved
    // choice cannot look saved.
    chosen = steal->currentIndex() == 4 ? 1 : 4;
    steal->setCurrentIndex(chosen);
    // Qt emits activated for a user's choice but not for setCurrentIndex, so the test emits it
    // itself.
    emit steal->activated(chosen);
    auto* left = shown->findChild<QComboBox*>("NextVsLeftList");
    left->setCurrentIndex(2);
    shown->findChild<QPushButton*>("OkCommand")->click();
    EXPECT_FALSE(shown->isVisible());
  });
  window.findChild<QAction*>("MANAGERSMENU")->trigger();
  ASSERT_GT(team, 0);
  EXPECT_EQ(caption, store::Teams(team).City.Str() + " Manager Preferences");
  const store::ManagerRecord m = OnDisk(team);
  EXPECT_EQ(m.Tendencies[2], chosen) << "\"Steal 2nd\"";
  // Entry 2 of the list is stored as 3, counting from one, whereas the tendency above is stored as
  // the plain index.
  EXPECT_EQ(m.NextLineupVsLeft, 3);
}

// The questions that would rebuild the club's charts, lineups or lineup
// choices warn with the critical icon; answered No they change nothing.
TEST_F(ManagerProfileWindowsTest, TheEditorsRebuildingQuestionsCarryTheWarningIcon) {
  shell::BBMAIN window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  platform::ActOnNextModal([&](QWidget* shown) {
    shown->findChild<QPushButton*>("ResetDepthCommand")->click();
    shown->findChild<QPushButton*>("ClearSelectionsCommand")->click();
    auto* usage = shown->findChild<QComboBox*>("PlayerUsagePreferenceList");
    ASSERT_NE(usage, nullptr);
    // The usage must really change, so entry 1 becomes 0 and anything else becomes 1.
    const int other = usage->currentIndex() == 1 ? 0 : 1;
    usage->setCurrentIndex(other);
    emit usage->activated(other);
    shown->findChild<QPushButton*>("OkCommand")->click();
  });
  window.findChild<QAction*>("MANAGERSMENU")->trigger();
  // Keyed by title, because the test cares which questions came and not in what order. A question
  // asked twice keeps its last icon.
  std::map<std::string, platform::DialogIcon> icons;
  for (const auto& s : dialogs_.shown) {
    if (s.kind == "yesno") icons[s.title] = s.icon;
  }
  for (const char* title : {"Reset depth charts and lineups?", "Clear all lineup selections?", "Reset depth charts?",
                            "Reset saved lineups?"}) {
    // The title is checked first, because icons[title] would add a missing one with a default
    // icon.
    ASSERT_EQ(icons.count(title), 1u) << title;
    EXPECT_EQ(icons[title], platform::DialogIcon::Critical) << title;
  }
}

// Walks through all clubs twice. The first pass settles the one-time defaults, then the test
// writes known records, and the second pass may change nothing in them but the marker.
TEST_F(ManagerProfileWindowsTest, EveryClubWalkedAndClosedByOkKeepsItsStoredSettings) {
  shell::BBMAIN window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Organize > "Managers" on the demo league, every club chosen in turn,
  // then "Ok": the tick of "ComputerGMCheck" each club showed.
  const auto walkEveryClubAndPressOk = [&] {
    std::map<int, bool> shown;
    // Opened anew so that the second pass shows the records written straight to the file, and not
    // those held since the first.
    test::OpenDemoLeagueCopy(drive_);
    platform::ActOnNextModal([&](QWidget* form) {
      auto* list = form->findChild<QComboBox*>("TeamList");
      auto* gm = form->findChild<QCheckBox*>("ComputerGMCheck");
      ASSERT_NE(list, nullptr);
      ASSERT_NE(gm, nullptr);
      // The club shown on opening is noted before any is chosen. The walk notes it again under the
      // same key, so the map keeps one entry for each club.
      shown[store::Cursor().CurrentTeam] = gm->isChecked();
      for (int row = 0; row < list->count(); ++row) {
        list->setCurrentIndex(row);
        emit list->activated(row);
        shown[store::Cursor().CurrentTeam] = gm->isChecked();
      }
      form->findChild<QPushButton*>("OkCommand")->click();
    });
    window.findChild<QAction*>("MANAGERSMENU")->trigger();
    test::OpenDemoLeagueCopy(drive_);
    return shown;
  };
  // On a fresh install every club is human. The first pass also gives every
  // club the one-time defaults of its first load and of the form; then half
  // the clubs are human, half computer, and none carries the form's
  // one-time general-manager marker.
  const std::map<int, bool> fresh = walkEveryClubAndPressOk();
  ASSERT_EQ(fresh.size(), 16u);
  for (const auto& [team, ticked] : fresh) {
    EXPECT_FALSE(ticked) << store::Teams(team).City.Str() << " on a fresh install";
    EXPECT_EQ(OnDisk(team).ComputerGM, 0) << store::Teams(team).City.Str() << " on a fresh install";
  }
  std::map<int, store::ManagerRecord> before;
  std::map<int, std::vector<std::uint8_t>> lineupsBefore;
  {
    // The braces end this writer before the second pass works on the same file.
    store::RecordFile file(store::Folders().LeagueFolder / store::kManagerFile, store::kManagerRecordLength);
    int k = 0;
    for (const auto& [team, ticked] : fresh) {
      store::ManagerRecord m = file.Read<store::ManagerRecord>(team);
      m.Stamp19853 = 0;
      // Alternates 0, 1, 0, 1 in order of team number, which gives eight clubs of each kind among
      // the sixteen.
      m.ComputerGM = static_cast<std::uint8_t>(k++ % 2);
      file.Write(team, m);
      before[team] = m;
      // A club's lineups lie 80 records after its manager record: for club 5, record 85.
      lineupsBefore[team] = file.ReadBytes(team + 80, store::kManagerRecordLength);
    }
  }
  std::map<int, bool> shown = walkEveryClubAndPressOk();
  ASSERT_EQ(shown.size(), fresh.size());
  const store::RecordFile file(store::Folders().LeagueFolder / store::kManagerFile, store::kManagerRecordLength);
  for (const auto& [team, ticked] : shown) {
    const std::string city = store::Teams(team).City.Str();
    EXPECT_EQ(ticked, before[team].ComputerGM == 1) << city << ": the tick shows the stored general manager";
    store::ManagerRecord expected = before[team];
    // The marker was cleared to 0 before the pass, and 99 is the one difference the form is
    // allowed to leave.
    expected.Stamp19853 = 99;
    const std::vector<std::uint8_t> want = store::EncodeRecord(expected);
    const std::vector<std::uint8_t> got = store::EncodeRecord(file.Read<store::ManagerRecord>(team));
    std::string changed;
    for (std::size_t at = 0; at < want.size(); ++at) {
      // Collects the offsets that differ, so a failure reads like " 12 40" and points at the
      // changed fields. Both sides encode the same record type and so have the same length.
      if (want[at] != got[at]) changed += " " + std::to_string(at);
    }
    EXPECT_EQ(changed, "") << city << ": the manager record changed at these bytes";
    EXPECT_EQ(file.ReadBytes(team + 80, store::kManagerRecordLength), lineupsBefore[team]) << city << "'s lineups";
  }
}

}  // namespace
}  // namespace zephra::manager
