#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/state.h"
#include "gamescreen/card/card_state.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/game_screen_entry.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/screen_reset.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "narration/startup_tables.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/qt/qt_modal.h"
#include "postgame/state.h"
#include "shell/main_window.h"
#include "shell/state.h"
#include "shell/play_menu/team_choice.h"
#include "shell/windows/main_window.h"
#include "store/state/cursors.h"
#include "store/files/file_names.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/report_file.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/windows/roster_window.h"

namespace zephra::gamescreen {
namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 41;

// A player's line of the finished game, as the box score's pitching block
// prints it.
struct PitcherGame {
  int Outs, Hits, Runs, Earned, Walks, Strikeouts;
};

PitcherGame GameOf(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::PitchingStatLine& line = p.Pitching[3];
  const auto against = [&p](auto field) { return p.Against(3, 1).*field + p.Against(3, 2).*field; };
  return {line.Outs, against(&store::BattingStatLine::H), line.R, line.ER, against(&store::BattingStatLine::BB),
          against(&store::BattingStatLine::K)};
}

// The game score worked by hand: 50, one per out, two per whole inning
// after the fourth once he recorded 15 outs, one per strikeout; two off per
// hit, four per earned run, two per unearned run, one per walk.
int HandWorkedGameScore(const PitcherGame& p) {
  int score = 50 + p.Outs;
  if (p.Outs >= 15) score += 2 * (p.Outs / 3 - 4);
  return score + p.Strikeouts - 2 * p.Hits - 4 * p.Earned - 2 * (p.Runs - p.Earned) - p.Walks;
}

std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// An exhibition whose two sides both are the user's, from the main window's
// Play menu to the box score.
class HumanExhibitionWindowTest : public ProgramGameTest {
 protected:
  void ChooseSettings(store::SetupRecord& prefs) override {
    prefs.BoxScoreExtraOption = 0;
    prefs.EndOfGameStuffReport = 1;
    prefs.StartingPitcherGameScore = 1;
  }

  // The starters' lineups as the roster screen's "Ok" leaves them.
  struct Lineup {
    int Pitcher = 0;
    int Batters = 0;
  };
  static Lineup LineupOf(int side) {
    const game::GameCounts& c = game::Game().Counts;
    Lineup lineup{c.Fielders(side, 1), 0};
    for (int spot = 1; spot <= 9; ++spot) lineup.Batters += c.BattingOrder(side, spot) != 0 ? 1 : 0;
    return lineup;
  }
};

// Play > Exhibition, both sides the user's. The roster screen opens on the
// visitors: "Computer Lineup" names their starter only (the home side has
// none yet), and "Ok" then says how to go on: "View Opponent", "Computer
// Lineup" makes the home lineup whole, "View Opponent", "Computer Lineup"
// the visitors' whole, "Ok". The game
// window then offers its first call without being clicked; "Play Ball!",
// a zoom to the end, and the game-over window's "Box Score".
TEST_F(HumanExhibitionWindowTest, BothSidesSetTheirLineupsOnTheRosterAndTheBoxScoreIsThisGames) {
  // A player of the game of an exhibition played before this one.
  postgame::Summary().GameMvpText = "Rafael Tremblay";
  postgame::Summary().GameMvpSlot = 3;

  shell::BBMAIN main;
  main.resize(1200, 900);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();

  std::vector<std::string> steps;
  std::vector<std::string> refusals;  // every message the roster showed
  game::PerSideSpot<int> startingPositions{};
  platform::ActOnNextModal([&](QWidget* choice) {
    auto* calendar = choice->findChild<QCalendarWidget*>("MonthView");
    const QDate april1(calendar->yearShown(), 4, 1);
    calendar->setSelectedDate(april1);
    emit calendar->clicked(april1);
    auto* visitors = choice->findChild<QListWidget*>("TEAMList(1)");
    auto* home = choice->findChild<QListWidget*>("TEAMList(2)");
    visitors->setCurrentRow(Row(visitors, kVisitors));
    home->setCurrentRow(Row(home, kHome));
    platform::ActOnNextModal([&](QWidget* preferences) {
      preferences->findChild<QRadioButton*>("HUMANOption(1)")->setChecked(true);
      preferences->findChild<QRadioButton*>("HUMANOption(2)")->setChecked(true);
      platform::ActOnNextModal([&](QWidget* roster) {
        steps.push_back(roster->objectName().toStdString() + " side " + std::to_string(store::Cursor().CurrentSide));
        dialogs_.yesNoAnswers.assign(12, true);
        const auto click = [&](const char* name) {
          const std::size_t shown = dialogs_.shown.size();
          roster->findChild<QPushButton*>(name)->click();
          QApplication::processEvents();
          for (std::size_t i = shown; i < dialogs_.shown.size(); ++i) refusals.push_back(dialogs_.shown[i].text);
          const int side = store::Cursor().CurrentSide;
          const Lineup lineup = LineupOf(side);
          steps.push_back(std::string(name) + ": side " + std::to_string(side) + ", pitcher " +
                          (lineup.Pitcher != 0 ? "set" : "none") + ", batters " +
                          (lineup.Batters == 9 ? "whole" : "not whole"));
        };
        click("ComputerCommand");
        click("Command1");
        click("OPPONENTCommand");
        click("ComputerCommand");
        click("OPPONENTCommand");
        click("ComputerCommand");
        const game::GameCounts& c = game::Game().Counts;
        for (int side = 1; side <= 2; ++side) {
          for (int spot = 1; spot <= 9; ++spot) startingPositions(side, spot) = c.BattingOrderPosition(side, spot);
        }
        roster->findChild<QPushButton*>("Command1")->click();
        steps.push_back(roster->isVisible() ? "Ok refused" : "Ok");
        if (roster->isVisible()) roster->hide();
      });
      preferences->findChild<QPushButton*>("Command1")->click();
    });
    choice->findChild<QPushButton*>("PlayCommand")->click();
  });
  main.findChild<QAction*>("EXHIBTIONGAME")->trigger();

  EXPECT_EQ(steps, (std::vector<std::string>{
                       "BBROSTER side 1",
                       "ComputerCommand: side 1, pitcher set, batters not whole",
                       "Command1: side 1, pitcher set, batters not whole",
                       "OPPONENTCommand: side 2, pitcher none, batters not whole",
                       "ComputerCommand: side 2, pitcher set, batters whole",
                       "OPPONENTCommand: side 1, pitcher set, batters not whole",
                       "ComputerCommand: side 1, pitcher set, batters whole",
                       "Ok",
                   }));
  // "Ok" on the visitors' card with their starter only is refused with
  // what to do next; nothing else is refused.
  ASSERT_FALSE(refusals.empty());
  EXPECT_EQ(refusals.front(),
            "Your lineup is not complete!\r\nThe computer's lineup is made against the other team's starting pitcher, "
            "and that team has none yet: press \"View Opponent\" and \"Computer Lineup\" for it, then \"View "
            "Opponent\" and \"Computer Lineup\" again for this team. Or fill batting spots 1 to 9 yourself.");
  for (std::size_t i = 1; i < refusals.size(); ++i) {
    EXPECT_EQ(refusals[i].find("Your lineup is not complete!"), std::string::npos) << refusals[i];
    EXPECT_EQ(refusals[i].find("Both teams must select a starting pitcher!"), std::string::npos) << refusals[i];
  }
  game::GameState& g = game::Game();
  EXPECT_EQ(g.GameType, game::GameKind::Exhibition);
  EXPECT_EQ(g.SideManagerType[1], game::ManagerType::Human);
  EXPECT_EQ(g.SideManagerType[2], game::ManagerType::Human);
  ASSERT_TRUE(g.GameUnderWay);

  // No click on the game window: its first call is offered all the same.
  BBPLAYGAME* window = BBPLAYGAME::Instance();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_TRUE(GameScreen().Get("PlayCallPicture").Visible);
  auto* first = window->findChild<QPushButton*>("Command2(1)");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  // The caption's temperature carries the degree sign.
  EXPECT_TRUE(window->windowTitle().contains(QChar(0xB0))) << window->windowTitle().toStdString();
  EXPECT_FALSE(window->windowTitle().contains(QChar(0xF8))) << window->windowTitle().toStdString();
  // Each starter is listed at the position of his spot.
  for (int side = 1; side <= 2; ++side) {
    for (int spot = 1; spot <= 9; ++spot) {
      const int player = g.Counts.BattingOrder(side, spot);
      const auto position = static_cast<std::size_t>(startingPositions(side, spot));
      EXPECT_EQ(g.Lineup.SubstituteCodes(side, player).View(), narration::kPositionAbbreviations[position])
          << "side " << side << " spot " << spot;
      EXPECT_EQ(g.Players.GameEntryCodes(side, player), spot * 20 + 1) << "side " << side << " spot " << spot;
    }
  }

  window->findChild<QPushButton*>("PregameCommand")->click();
  QApplication::processEvents();
  EXPECT_TRUE(postgame::Summary().GameMvpText.empty()) << "the last game's player of the game is gone";

  // The computer finishes the game: "End of Game"; the game-over window's
  // "Box Score" writes the box score.
  std::string doneName;
  std::string box;
  platform::ActOnNextModal([&](QWidget* done) {
    doneName = done->objectName().toStdString();
    done->findChild<QPushButton*>("BOXCommand")->click();
    box = test::ReadRaw(store::ResolveFileName(store::Folders().LeagueFolder, store::kReportFile));
    done->findChild<QPushButton*>("Command1")->click();
  });
  window->findChild<QAction*>("QuickZoomInning(9)")->trigger();
  ASSERT_TRUE(g.GameOver);
  EXPECT_EQ(doneName, "BBGAMEDONE");
  ASSERT_FALSE(box.empty());

  std::vector<std::string> lines;
  for (std::size_t at = 0; at < box.size();) {
    const std::size_t end = box.find("\r\n", at);
    std::string line = box.substr(at, end - at);
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
    at = end == std::string::npos ? box.size() : end + 2;
  }
  // The player of the game is one of this game's winners.
  const int winners = g.Counts.TeamRuns[2] > g.Counts.TeamRuns[1] ? 2 : 1;
  const int mvp = postgame::Summary().GameMvpSlot;
  ASSERT_GE(mvp, 1);
  const store::PlayerRecord& star = store::Sides().SidePlayers(winners, mvp);
  EXPECT_TRUE(g.Players.GameEntryCodes(winners, mvp) != 0 || star.Pitching[3].Outs > 0);
  const std::string mvpLine = "Game MVP:" + star.FirstName.Str() + " " + star.LastName.Str();
  EXPECT_NE(std::find(lines.begin(), lines.end(), mvpLine), lines.end()) << box;
  EXPECT_EQ(box.find("Rafael Tremblay"), std::string::npos);

  // Each side's first pitcher: his estimate and stuff mark under "EPC" and
  // "Stf", his game score, worked by hand, under "GSc".
  int side = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string& header = lines[i];
    if (header.find("    IP  H  R ER") == std::string::npos) continue;
    ++side;
    SCOPED_TRACE("side " + std::to_string(side));
    ASSERT_NE(header.find("  BF     EPC  Stf  GSc"), std::string::npos) << header;
    const std::string& line = lines[i + 1];
    const std::size_t epc = header.find("EPC");
    const std::size_t gsc = header.find("GSc");
    ASSERT_GE(line.size(), gsc + 3) << line;
    const std::string estimate = Trim(line.substr(epc - 5, 10));
    EXPECT_TRUE(estimate.find('(') != std::string::npos && estimate.find(')') != std::string::npos) << line;
    EXPECT_EQ(line[epc + 5], ' ') << line;
    const std::string mark = Trim(line.substr(header.find("Stf"), 3));
    EXPECT_TRUE(mark.empty() || mark == "+" || mark == "++" || mark == "-" || mark == "--") << line;
    const int starter = g.PitchersUsed(side, 1);
    EXPECT_EQ(Trim(line.substr(gsc, 3)), std::to_string(HandWorkedGameScore(GameOf(side, starter)))) << line;
  }
  EXPECT_EQ(side, 2);
}

}  // namespace
}  // namespace zephra::gamescreen
