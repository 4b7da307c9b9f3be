/*
 * Plays a dozen scheduled games of the demo league by computer, then drives the recaps window
 * through its menu action and checks the report file it writes. The window is modal, so each test
 * hands its clicks to a callback that runs while the window is up, and looks at the file, the
 * recorded dialogs and the recorded shell openings after the window has gone. The expected
 * headings come from restoring each game's box file into the shared postgame state. The last test
 * checks instead that the window's choices are kept in the league rules between openings.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/saves/restore_from_box.h"
#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "postgame/logs/report_text.h"
#include "postgame/state.h"
#include "season/autoplay/autoplay_run.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/recording/recording_dialogs.h"
#include "support/recording/recording_shell.h"

namespace zephra::reports {
namespace {

// The demo league after its first games, played by the computer; the game
// recaps window opened from the main window's Reports > Games menu.
class GameRecapsWindowTest : public test::DataTreeTest {
 protected:
  // The steps depend on their order: the schedule is loaded before games are marked in it, the run
  // plays the marked games, and the scores are loaded after the run so that the count covers the
  // games just played. The fixed seed keeps the run repeatable. A failed ASSERT here keeps the
  // test body from running.
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    store::LoadSchedule();
    ASSERT_GT(test::MarkFirstScheduledGames(12), 0);
    store::SeedRandom(11);
    season::StartRun();
    game::Game().GameInProgress = false;
    store::LoadGameScores();
    games_ = store::League().GameScoreCount;
    // One test picks list rows 0 to 2 and starts its order check at games_ - 3, so fewer than
    // three games would put both out of range.
    ASSERT_GE(games_, 3);
    dialogs_.shown.clear();  // the run's own closing notice
  }

  // A missing control is reported by its name, but the null pointer is still returned to the
  // caller.
  template <class T>
  static T* Find(QWidget* window, const char* name) {
    T* control = window->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  // Opens the window from the menu and runs `act` on it while it is shown.
  void WithRecaps(const std::function<void(QWidget&)>& act) {
    shell::BBMAIN main;
    main.show();
    bool acted = false;
    // The callback has to be in place before the menu action is triggered, because the window is
    // shown from inside that call. A failed ASSERT in `act` returns from `act` alone, so the
    // window is still hidden and `acted` still set.
    platform::ActOnNextModal([&](QWidget* window) {
      EXPECT_EQ(window->objectName(), "BbGameRecaps");
      act(*window);
      acted = true;
      // A test that clicks Exit has closed the window already; for the others this ends the modal
      // window.
      if (window->isVisible()) window->hide();
    });
    main.findChild<QAction*>("GameRecapsMenu")->trigger();
    EXPECT_TRUE(acted);
  }

  // Binary mode keeps "\r\n" as written, which the HTML test compares. A file that cannot be
  // opened reads as an empty string.
  std::string Read(const std::filesystem::path& file) const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The first heading line of each played game from `first` (0 the oldest)
  // on stands in the text in the order the games were played.
  void ExpectInPlayedOrder(const std::string& text, int first) const {
    const auto& scores = store::League().GameScores;
    // The search resumes behind the last heading found. Two games with the same heading must
    // therefore appear twice, and a game written too early is not found.
    std::size_t at = 0;
    for (std::size_t k = static_cast<std::size_t>(first); k < scores.size(); ++k) {
      const std::string box = scores[k].Game.BoxFile.Str();
      // Restoring a box file replaces the shared box score, so the heading has to be read before
      // the next game is restored.
      ASSERT_TRUE(engine::RestoreGameFromBoxFile(box)) << box;
      const std::string heading = postgame::RawText(postgame::Box().CurrentBoxScoreText.Lines[1].Raw());
      const std::size_t found = text.find(heading, at);
      ASSERT_NE(found, std::string::npos) << box;
      at = found + heading.size();
    }
  }

  test::RecordingDialogs dialogs_;
  test::RecordingShellOpener shell_;
  int games_ = 0;
};

TEST_F(GameRecapsWindowTest, SelectAllWritesOneFileOldestFirstAndOpensIt) {
  WithRecaps([&](QWidget& window) {
    auto* list = Find<QListWidget>(&window, "BoxList");
    // The list runs opposite to GameScores, which holds the oldest game first: row 0 matches
    // back().
    ASSERT_EQ(list->count(), games_);
    // Newest first: the first row is the last game played.
    const store::ScheduleRecord& last = store::League().GameScores.back().Game;
    EXPECT_TRUE(list->item(0)->text().contains(QString::fromStdString(store::Teams(last.VisitorTeam).City.Str())));
    // File type 0 gives the .txt file expected below; the HTML test uses type 1 and expects .htm.
    Find<QComboBox>(&window, "RecapFileTypeList")->setCurrentIndex(0);
    Find<QCheckBox>(&window, "GameRecapCheck")->setChecked(true);
    Find<QCheckBox>(&window, "BoxScoreCheck")->setChecked(false);
    Find<QLineEdit>(&window, "RecapText")->setText("week");
    QTest::mouseClick(Find<QPushButton>(&window, "SelectAllCommand"), Qt::LeftButton);
    EXPECT_EQ(list->selectedItems().size(), games_);
    QTest::mouseClick(Find<QPushButton>(&window, "CreateRecapReportCommand"), Qt::LeftButton);
  });
  const std::filesystem::path file = store::Folders().LeagueFolder / "week.txt";
  ASSERT_EQ(shell_.opened, std::vector<std::filesystem::path>{file});
  EXPECT_TRUE(dialogs_.shown.empty());
  const std::string text = Read(file);
  // One opening rule and one closing rule per game.
  int rules = 0;
  // Stepping by one character also checks the width of the rules: a line of 133 underscores would
  // count twice and spoil the total. Three games, for example, must give exactly four rules.
  for (std::size_t at = text.find(std::string(132, '_')); at != std::string::npos;
       at = text.find(std::string(132, '_'), at + 1)) {
    ++rules;
  }
  EXPECT_EQ(rules, games_ + 1);
  ExpectInPlayedOrder(text, 0);
}

// With no program for the written file the window says so and names it.
TEST_F(GameRecapsWindowTest, AFileNoProgramOpensIsNamedWithItsPlace) {
  // The recorder still notes the path it is asked to open, so the test can check both the attempt
  // and the message that follows it.
  shell_.opens = false;
  WithRecaps([&](QWidget& window) {
    Find<QComboBox>(&window, "RecapFileTypeList")->setCurrentIndex(0);
    Find<QLineEdit>(&window, "RecapText")->setText("unread");
    QTest::mouseClick(Find<QPushButton>(&window, "SelectAllCommand"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(&window, "CreateRecapReportCommand"), Qt::LeftButton);
  });
  const std::filesystem::path file = store::Folders().LeagueFolder / "unread.txt";
  ASSERT_EQ(shell_.opened, std::vector<std::filesystem::path>{file});
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].title, "Game Recaps");
  EXPECT_EQ(dialogs_.shown[0].text,
            "No program on this computer opened " + file.string() + ".\r\n\r\nThe recaps are kept in that file.");
  // The failed opening must not cost the user the report, since the message says that the file is
  // kept.
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST_F(GameRecapsWindowTest, RowsChosenInAnyOrderAreWrittenOldestFirst) {
  WithRecaps([&](QWidget& window) {
    auto* list = Find<QListWidget>(&window, "BoxList");
    Find<QComboBox>(&window, "RecapFileTypeList")->setCurrentIndex(1);
    // With both checks off, the page must still carry the heading of each chosen game.
    Find<QCheckBox>(&window, "GameRecapCheck")->setChecked(false);
    Find<QCheckBox>(&window, "BoxScoreCheck")->setChecked(false);
    Find<QLineEdit>(&window, "RecapText")->setText("three");
    // This order is neither the list's nor the played one. The played order is rows 2, 1, 0, so a
    // report written in the order of selection would fail the check below.
    for (int row : {2, 0, 1}) list->item(row)->setSelected(true);
    QTest::mouseClick(Find<QPushButton>(&window, "CreateRecapReportCommand"), Qt::LeftButton);
  });
  const std::filesystem::path file = store::Folders().LeagueFolder / "three.htm";
  ASSERT_EQ(shell_.opened, std::vector<std::filesystem::path>{file});
  const std::string page = Read(file);
  EXPECT_TRUE(page.starts_with("<HTML>\r\n"));
  EXPECT_TRUE(page.ends_with("</HTML>\r\n"));
  // The three newest games, in the order they were played.
  ExpectInPlayedOrder(page, games_ - 3);
}

TEST_F(GameRecapsWindowTest, ExitKeepsTheTeamAndTheTwoChecksInTheRules) {
  WithRecaps([&](QWidget& window) {
    Find<QComboBox>(&window, "TeamList")->setCurrentIndex(2);
    Find<QCheckBox>(&window, "GameRecapCheck")->setChecked(true);
    Find<QCheckBox>(&window, "BoxScoreCheck")->setChecked(true);
    QTest::mouseClick(Find<QPushButton>(&window, "ExitCommand"), Qt::LeftButton);
    // Exit closes the window by itself; WithRecaps then finds nothing left to hide.
    EXPECT_FALSE(window.isVisible());
  });
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  EXPECT_EQ(rules.RecapTeamChoice, 2);
  EXPECT_EQ(rules.RecapGameRecap, 1);
  EXPECT_EQ(rules.RecapBoxScore, 1);
  // The next opening shows them again, the list cut to the team's games.
  WithRecaps([&](QWidget& window) {
    // WithRecaps builds a new main window on each call, so the choice has to outlive the first
    // one.
    EXPECT_EQ(Find<QComboBox>(&window, "TeamList")->currentIndex(), 2);
    EXPECT_TRUE(Find<QCheckBox>(&window, "BoxScoreCheck")->isChecked());
    EXPECT_LT(Find<QListWidget>(&window, "BoxList")->count(), games_);
    QTest::mouseClick(Find<QPushButton>(&window, "ExitCommand"), Qt::LeftButton);
  });
}

}  // namespace
}  // namespace zephra::reports
