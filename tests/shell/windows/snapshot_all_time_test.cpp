/*
 * Checks the "All-Time" view of the opening screen's snapshot panel against a career file whose
 * leaders are known beforehand. The fixture opens the demo league, plays ten days and names
 * "Fixture" as the current encyclopedia, but leaves the file itself to WriteCareers(), which a
 * test calls before it chooses the view. Choosing the view ranks the careers into the labels of
 * Panel(), and the tests read captions and visibility there. Mouse clicks and screen positions go
 * through SnapshotPanelView.
 */
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QTest>
#include <gtest/gtest.h>

#include "shell/windows/snapshot_window_test.h"

#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "platform/twips.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "season/autoplay/autoplay_run.h"
#include "shell/main_window.h"
#include "shell/snapshot/panel_model.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "shell/windows/opening_screen/snapshot_panel_view.h"
#include "store/basics/random.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/schedule/schedule.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/setup/shipped_files.h"
#include "store/stats/careers/career_file.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/source_folders.h"
#include "support/windows/window_shot.h"

namespace zephra::shell {
namespace {

using test_support::ReportCatcher;

// The entry's place in the view box, counted from 0. The same number is stored as
// MainLeaderPictureChoice.
constexpr int kAllTimeIndex = 12;

// The demo league as the program opens it, ten replay days played, showing
// career statistics from the "Fixture" encyclopedia.
class SnapshotAllTimeTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::InstallShippedPictures(zephra::test::ShippedDataFolder() / "pictures");
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    store::League().LeagueRules.DisplayCareerStats = 1;
    // The switch for career statistics is saved as well as set, so it holds when the league is
    // read again on activation.
    store::SaveLeagueRules();
    store::LoadSchedule();
    store::League().LeagueRules.AutoplayDisplayChoice = 0;
    store::Setup().ComputerGameMode = 0;
    ASSERT_GT(test::MarkFirstScheduledDays(10), 0);
    // A fixed seed makes the replayed games come out the same on each run.
    store::SeedRandom(136);
    season::StartRun();
    // The name links the setup to the file: "Fixture" here goes with "Career-Fixture" in the data
    // root, the name that WriteCareers() uses. The two must change together.
    store::Setup().EncyclopediaNames[1] = "Fixture";
    store::Setup().CurrentEncyclopedia = 1;
    store::Setup().MainLeaderPictureChoice = 0;
    store::Setup().MainOpeningLeagueChoice = 0;
    store::SaveSetupFile();
    window_.SetProgramEnd([] {});
    window_.resize(1024, 768);
    window_.show();
    // The window is a member and so exists before SetUp() runs, but it is shown and activated only
    // now, when the league, the games and the setup are in place.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    ActivateBBMAIN();
    view_ = window_.findChild<SnapshotPanelView*>("SnapshotPanel");
    ASSERT_NE(view_, nullptr);
  }

  // Twenty careers of the past, and one of a player of the league.
  void WriteCareers() {
    std::vector<store::CareerRecord> careers;
    // The counts rise with k, so Timer20 leads the old players in them: 200 + 10 * 20 = 400 home
    // runs against 390 for Timer19. The batting average runs the other way, 1820 / 6100 = .298 for
    // Timer1 and 2200 / 8000 = .275 for Timer20. Every other career has no pitching games.
    for (int k = 1; k <= 20; ++k) {
      store::CareerRecord c;
      c.FirstName = "Old";
      c.LastName = "Timer" + std::to_string(k);
      c.BirthYear = static_cast<std::int16_t>(1900 + k);
      c.Bats = "R";
      c.Throws = "R";
      c.AtBats = 6000 + 100 * k;
      c.Hits = 1800 + 20 * k;
      c.Doubles = static_cast<std::int16_t>(300 + k);
      c.Triples = static_cast<std::int16_t>(40 + k);
      c.HomeRuns = static_cast<std::int16_t>(200 + 10 * k);
      c.Walks = 600;
      c.RunsBattedIn = 900 + 15 * k;
      c.StolenBases = static_cast<std::int16_t>(100 + 7 * k);
      c.PitchingGames = k % 2 == 0 ? 300 : 0;
      c.Outs = 9000 + 30 * k;
      c.EarnedRuns = 900 + 5 * k;
      c.Wins = static_cast<std::int16_t>(150 + k);
      c.Saves = static_cast<std::int16_t>(k);
      c.StrikeoutsPitching = 1500 + 11 * k;
      c.HitsAllowed = 2800;
      c.AtBatsAgainst = 11000;
      careers.push_back(c);
    }
    const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(1);
    star_ = p.FirstName.Str() + " " + p.LastName.Str();
    store::CareerRecord mine;
    mine.FirstName = p.FirstName.Str();
    mine.LastName = p.LastName.Str();
    // The record carries the player's own name, birth year and hands, the year being worked out
    // from season and age: a player of 27 in 1990 gets 1963. This makes it the career of a man in
    // the league, whom the list marks with a star.
    mine.BirthYear = static_cast<std::int16_t>(p.Season - p.Age);
    mine.Bats = p.Bats.Str();
    mine.Throws = p.Throws.Str();
    mine.AtBats = 100;
    // Far above the 400 of the best old player, so the league's player is sure to head the home
    // runs.
    mine.HomeRuns = 900;
    careers.push_back(mine);
    store::WriteCareerFile(DataRoot() / "Career-Fixture", careers);
  }

  // Returns the first label with this caption. Labels are used from 1, so 0 can mean "not found".
  // The search stops at LabelIndex, the last label in use, and does not look at visibility.
  int Find(const std::string& caption) const {
    const SnapshotPanel& panel = Panel();
    for (int i = 1; i <= panel.LabelIndex; ++i) {
      if (panel.Labels[static_cast<std::size_t>(i)].Caption == caption) return i;
    }
    return 0;
  }

  // The labels are laid out in twips while mouse positions are in pixels, hence the division. At
  // 15 twips a pixel, a label at Left 300 and 600 wide has its centre at (300 + 300) / 15 = 40.
  static QPoint Centre(int index) {
    const PanelLabel& label = Panel().Labels[static_cast<std::size_t>(index)];
    const double px = platform::kTwipsPerPixel;
    return {static_cast<int>((label.Left + label.Width / 2) / px),
            static_cast<int>((label.Top + label.Height / 2) / px)};
  }

  BBMAIN window_;
  SnapshotPanelView* view_ = nullptr;
  // Empty until WriteCareers() has run; then the first and last name of league player 1, as the
  // list shows them.
  std::string star_;
};

TEST_F(SnapshotAllTimeTest, TheAllTimeViewListsTheEncyclopediasLeadersAndARowOpensNothing) {
  WriteCareers();
  auto* views = window_.findChild<QComboBox*>("LeaderPictureList");
  ASSERT_NE(views, nullptr);
  ASSERT_EQ(views->itemText(kAllTimeIndex), "All-Time");
  emit views->activated(kAllTimeIndex);
  EXPECT_EQ(store::Setup().MainLeaderPictureChoice, kAllTimeIndex);
  EXPECT_EQ(Panel().Labels[1].Caption, "All-Time Batting Leaders");
  EXPECT_EQ(Panel().Labels[2].Caption, "All-Time Pitching Leaders");
  for (const char* category : {"Average", "Home Runs", "OPS", "Earned Run Average", "Average Allowed"}) {
    EXPECT_NE(Find(category), 0) << category;
  }
  // The league's own player leads the home runs, marked; the rest are of the past.
  const int homeRuns = Find("Home Runs");
  ASSERT_NE(homeRuns, 0);
  // A row takes three labels after the category's heading. The names of the first, second and
  // third leader are therefore at +2, +5 and +8, each set in by two blanks.
  EXPECT_EQ(Panel().Labels[static_cast<std::size_t>(homeRuns + 2)].Caption, "  " + star_ + "*");
  EXPECT_EQ(Panel().Labels[static_cast<std::size_t>(homeRuns + 5)].Caption, "  Old Timer20");
  EXPECT_EQ(Panel().Labels[static_cast<std::size_t>(homeRuns + 5 + 3)].Caption, "  Old Timer19");
  const int row = homeRuns + 2;
  EXPECT_TRUE(Panel().Labels[static_cast<std::size_t>(row)].Visible);
  // Proves that the point clicked below really hits the row. Without it, a click that missed the
  // label would also open nothing and the test would pass for the wrong reason.
  EXPECT_EQ(view_->LabelAt(Centre(row)), row);
  test::SaveWindowShots(window_);

  bool opened = false;
  platform::ActOnNextModal([&](QWidget* w) {
    opened = true;
    w->hide();
  });
  ReportCatcher reports;
  QTest::mouseClick(view_, Qt::LeftButton, {}, Centre(row));
  // Clears the handler, which is still waiting if no window opened and refers to the local flag.
  platform::ActOnNextModal({});
  EXPECT_FALSE(opened) << "an all-time row links to nothing";
  EXPECT_TRUE(reports.kinds.empty());
}

// The main window as the core reaches it, noting at each turn of the busy
// pointer whether the program's pointer is the hourglass.
class PointerNotingMain : public MainWindowPort {
 public:
  // Puts itself in the window's place for as long as it lives, and the destructor installs the
  // window again. Calls are passed on to the window, so the screen behaves as usual, except that
  // EndProgram() does nothing.
  explicit PointerNotingMain(BBMAIN& window) : window_(window) { InstallMainWindow(this); }
  ~PointerNotingMain() override { InstallMainWindow(&window_); }
  void SetMenuEnabled(std::string_view control, bool enabled) override { window_.SetMenuEnabled(control, enabled); }
  void SetMenuVisible(std::string_view control, bool visible) override { window_.SetMenuVisible(control, visible); }
  void SetWindowEnabled(bool enabled) override { window_.SetWindowEnabled(enabled); }
  void SetBarColour(std::uint32_t bgr) override { window_.SetBarColour(bgr); }
  OpeningSize OpeningScreenSize() const override { return window_.OpeningScreenSize(); }
  void ShowOpeningScreen(const OpeningPaint& paint) override { window_.ShowOpeningScreen(paint); }
  void EndProgram() override {}
  void ShowBusyPointer(bool on) override {
    // The window changes the pointer first and the note is taken after, so an entry says what the
    // user sees once the turn is done: true for the hourglass, false for no override or another
    // shape.
    window_.ShowBusyPointer(on);
    const QCursor* cursor = QApplication::overrideCursor();
    hourglass.push_back(cursor != nullptr && cursor->shape() == Qt::WaitCursor);
  }
  std::vector<bool> hourglass;

 private:
  BBMAIN& window_;
};

// The ranking of the careers into the lists runs under the hourglass and
// the arrow comes back after it; a repaint of lists already ranked, and a
// league without career statistics, rank nothing and keep the arrow.
TEST_F(SnapshotAllTimeTest, TheHourglassShowsWhileTheCareersAreRanked) {
  WriteCareers();
  auto* views = window_.findChild<QComboBox*>("LeaderPictureList");
  ASSERT_NE(views, nullptr);
  const struct Case {
    const char* name;
    bool careerStats;
    // The pointer notes expected, in order. {true, false} is one ranking, on and off again; an
    // empty list means that the busy pointer was never touched.
    std::vector<bool> hourglass;
  } cases[] = {
      {"the first showing ranks", true, {true, false}},
      {"lists already ranked", true, {}},
      {"no career statistics", false, {}},
  };
  // The order matters: the second case finds lists already ranked only because the first has just
  // ranked them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store::League().LeagueRules.DisplayCareerStats = c.careerStats ? 1 : 0;
    // Made anew for each case, so its notes start empty and the window is back in place before the
    // next one.
    PointerNotingMain noting(window_);
    emit views->activated(kAllTimeIndex);
    EXPECT_EQ(noting.hourglass, c.hourglass);
    // No override may be left over, or the hourglass would stay after the work is done.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
  EXPECT_EQ(Panel().Labels[1].Caption, "All-Time Batting Leaders");
}

TEST_F(SnapshotAllTimeTest, AHolderWithoutAFirstNameIsShownByHisLastNameTwoBlanksIn) {
  WriteCareers();
  // Reads back the careers just written and adds one, so the new man has to win against the full
  // list. His 4000 hits beat the 2200 of Timer20.
  std::vector<store::CareerRecord> careers = store::ReadCareerFile(DataRoot() / "Career-Fixture");
  store::CareerRecord nameless;
  nameless.LastName = "Nameless";
  nameless.BirthYear = 1890;
  nameless.Bats = "L";
  nameless.Throws = "R";
  nameless.AtBats = 12000;
  nameless.Hits = 4000;
  careers.push_back(nameless);
  store::WriteCareerFile(DataRoot() / "Career-Fixture", careers);
  emit window_.findChild<QComboBox*>("LeaderPictureList")->activated(kAllTimeIndex);
  const int hits = Find("Hits");
  ASSERT_NE(hits, 0);
  const PanelLabel& leader = Panel().Labels[static_cast<std::size_t>(hits + 2)];
  // With no first name, the usual blank between the names must go too; otherwise the caption would
  // have three blanks in front.
  EXPECT_EQ(leader.Caption, "  Nameless");
  EXPECT_TRUE(leader.Visible);
  test::SaveWindowShots(window_);
}

TEST_F(SnapshotAllTimeTest, WithoutCareerStatisticsTheViewShowsOnlyItsHeadings) {
  WriteCareers();
  store::League().LeagueRules.DisplayCareerStats = 0;
  store::SaveLeagueRules();
  emit window_.findChild<QComboBox*>("LeaderPictureList")->activated(kAllTimeIndex);
  int shown = 0;
  // Counts over the whole label array and not just up to LabelIndex, so a label left visible from
  // the view shown before would be counted as well.
  for (int i = 1; i <= kPanelLabelCount; ++i) shown += Panel().Labels[static_cast<std::size_t>(i)].Visible ? 1 : 0;
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(Panel().Labels[1].Caption, "All-Time Batting Leaders");
  EXPECT_EQ(Panel().Labels[2].Caption, "All-Time Pitching Leaders");
}

}  // namespace
}  // namespace zephra::shell
