#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "gamescreen/windows/game_window_test.h"
#include "platform/qt/qt_modal.h"
#include "postgame/box_file/played_boxes.h"
#include "season/archive/box_search.h"
#include "season/archive/box_search_criteria.h"
#include "season/archive/team_vs_team.h"
#include "season/archive/win_matrix.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/windows/autoplay/autoplay_window.h"
#include "shell/windows/main_window.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/random.h"
#include "support/deadline.h"

namespace zephra::season {
namespace {

constexpr std::uint64_t kSeed = 178;

// A club's record: wins and losses.
struct Record {
  int Wins = 0;
  int Losses = 0;
  bool operator==(const Record&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Record& r) { return out << r.Wins << "-" << r.Losses; }

std::vector<int> LeagueClubs() {
  std::vector<int> clubs;
  for (const int t : store::kTeamNumbers) {
    if (store::Teams(t).InLeague == 1) clubs.push_back(t);
  }
  return clubs;
}

// The number a cell ends with ("Coral Point 7" is 7).
int LastNumber(const std::string& cell) { return std::stoi(cell.substr(cell.find_last_of(' ') + 1)); }

class ArchivedSeasonTest : public gamescreen::ProgramGameTest {
 protected:
  void TearDown() override {
    postgame::ForgetPlayedGameBoxes();
    gamescreen::ProgramGameTest::TearDown();
  }

  // The main window's menu entry, its window handed to `use` and closed after.
  void FromMainMenu(shell::BBMAIN& main, const char* entry, const std::function<void(QWidget*)>& use) {
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* window) {
      opened = true;
      struct Closer {
        QWidget* window;
        ~Closer() { window->hide(); }
      } closer{window};
      use(window);
    });
    QAction* action = main.findChild<QAction*>(entry);
    ASSERT_NE(action, nullptr) << entry;
    action->trigger();
    EXPECT_TRUE(opened) << entry;
  }

  bool Told(const std::string& text) const {
    for (const auto& shown : dialogs_.shown) {
      if (shown.text == text) return true;
    }
    return false;
  }

  // Scheduled Games: every manager the computer, "Play All Games", the run
  // to its closing message.
  void PlayTheSeason(shell::BBMAIN& main) {
    FromMainMenu(main, "SCHEDULEDGAME", [&](QWidget* window) {
      auto* autoplay = dynamic_cast<BBAUTOPLAY*>(window);
      ASSERT_NE(autoplay, nullptr);
      dialogs_.yesNoAnswers.assign(4, true);
      QAction* computer = nullptr;
      for (QAction* action : window->findChildren<QAction*>()) {
        if (action->text() == "Set All Managers To Computer(C)") computer = action;
      }
      ASSERT_NE(computer, nullptr);
      computer->trigger();
      platform::FindControl<QAction>(window, "ComputerVsComputerSubMenu", 0)->trigger();
      dialogs_.shown.clear();
      QTest::mouseClick(platform::FindControl<QPushButton>(window, "PlayDayCommand", 4), Qt::LeftButton);
      ASSERT_TRUE(QTest::qWaitFor([&] { return Told("All requested games have been played."); }, 600'000))
          << (dialogs_.shown.empty() ? std::string("nothing told") : dialogs_.shown.back().text);
    });
  }

  // Playoffs: each league's two best clubs seeded from the standings, every
  // round best of three, "Set Pairings" and "Quick Play Bracket".
  void PlayThePlayoffs(shell::BBMAIN& main) {
    FromMainMenu(main, "PLAYOFFGAMEMENU", [&](QWidget* window) {
      const auto choose = [&](const char* name, int index, const QString& text) {
        auto* list = platform::FindControl<QComboBox>(window, name, index);
        ASSERT_NE(list, nullptr) << name << index;
        const int item = list->findText(text);
        ASSERT_GE(item, 0) << text.toStdString();
        list->setCurrentIndex(item);
        emit list->activated(item);
      };
      QTest::mouseClick(window->findChild<QPushButton*>("ClearSeedingsCommand"), Qt::LeftButton);
      for (const int league : {1, 2}) {
        std::vector<int> clubs;
        for (const int t : LeagueClubs()) {
          if (store::TeamLeagueByNumber(t) == league) clubs.push_back(t);
        }
        ASSERT_GE(clubs.size(), 2u);
        std::ranges::stable_sort(clubs, [](int x, int y) { return store::Teams(x).Wins > store::Teams(y).Wins; });
        const int seed = league == 1 ? 1 : 9;
        for (int k = 0; k < 2; ++k) {
          choose("SeedingList", seed + k, QString::fromStdString(store::Teams(clubs[static_cast<std::size_t>(k)]).City.Str()));
        }
      }
      for (int round = 1; round <= 4; ++round) choose("RoundList", round, "Best Of 3");
      QTest::mouseClick(window->findChild<QPushButton*>("SetPairingsCommand"), Qt::LeftButton);
      dialogs_.shown.clear();
      dialogs_.yesNoAnswers.assign(4, true);
      QTest::mouseClick(window->findChild<QPushButton*>("QuickPlayBracketCommand"), Qt::LeftButton);
      EXPECT_TRUE(Told("Bracket Complete!")) << (dialogs_.shown.empty() ? std::string("nothing told") : dialogs_.shown.back().text);
    });
  }
};

// The whole demo season autoplayed from the scheduled-games window and its
// playoffs from the playoffs window: the played-games archive agrees with
// the standings. The win matrix gives each club its record (the playoff
// series' games on top), the team logs of each pair its cell, and the box
// search finds every game played, regular season and playoffs apart.
TEST_F(ArchivedSeasonTest, TheArchiveOfAWholeSeasonAgreesWithTheStandings) {
  const test::Deadline deadline(std::chrono::seconds{600});
  shell::BBMAIN main;
  main.resize(1024, 740);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  store::SeedRandom(kSeed);
  ASSERT_NO_FATAL_FAILURE(PlayTheSeason(main));
  store::LoadSchedule();
  const store::LeagueTables& league = store::League();
  int scheduled = 0;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    if (league.Schedule[n].VisitorTeam == 0) continue;
    ++scheduled;
    EXPECT_TRUE(store::HasStatus(league.Schedule[n], 'P')) << "game " << n << " not played";
  }
  ASSERT_GT(scheduled, 1000);
  ASSERT_NO_FATAL_FAILURE(PlayThePlayoffs(main));

  // The league as the program opens it again: its standings from its files.
  store::OpenLeague();
  store::LoadLeagueTeams();
  postgame::ForgetPlayedGameBoxes();
  const store::PlayoffsRecord& bracket = CurrentPlayoffs();
  ASSERT_NE(SeriesWinner(bracket, 15), 0) << "no champion";
  ASSERT_EQ(bracket.UpdateRecordsWithPlayoffs, 0) << "the standings would hold the playoffs";
  std::map<int, Record> standings, playoffs;
  int regularGames = 0, playoffGames = 0;
  for (const int t : LeagueClubs()) {
    standings[t] = {store::Teams(t).Wins, store::Teams(t).Losses};
    regularGames += store::Teams(t).Wins;
  }
  for (int s = 1; s <= 15; ++s) {
    const int a = bracket.SeriesTeamA[s], b = bracket.SeriesTeamB[s];
    if (a == 0 || b == 0) continue;
    playoffs[a].Wins += bracket.SeriesWinsA[s], playoffs[a].Losses += bracket.SeriesWinsB[s];
    playoffs[b].Wins += bracket.SeriesWinsB[s], playoffs[b].Losses += bracket.SeriesWinsA[s];
    playoffGames += bracket.SeriesWinsA[s] + bracket.SeriesWinsB[s];
  }
  EXPECT_EQ(regularGames, scheduled);
  EXPECT_GE(playoffGames, 6);
  ASSERT_EQ(static_cast<int>(league.GameScores.size()), regularGames + playoffGames);

  // The win matrix: each club's row and column, playoffs counted.
  const WinMatrix matrix = BuildWinMatrix(false);
  const std::vector<int> clubs = LeagueClubs();
  for (const int t : clubs) {
    Record counted;
    for (const int o : clubs) {
      counted.Wins += matrix.Wins(t, o);
      counted.Losses += matrix.Wins(o, t);
    }
    const Record expected{standings[t].Wins + playoffs[t].Wins, standings[t].Losses + playoffs[t].Losses};
    EXPECT_EQ(counted, expected) << store::Teams(t).City.Str();
  }
  // The cells the grid shows: "wins-losses" of row club against column
  // club, blank for clubs that never met.
  for (std::size_t r = 1; r < matrix.MatrixRowTeams.size(); ++r) {
    const int t = matrix.MatrixRowTeams[r];
    for (std::size_t c = 1; c < matrix.MatrixRowTeams.size(); ++c) {
      const int o = matrix.MatrixRowTeams[c];
      if (t == 0 || o == 0 || t == o) continue;
      const int won = matrix.Wins(t, o), lost = matrix.Wins(o, t);
      EXPECT_EQ(matrix.Grid.Cell(static_cast<int>(r), static_cast<int>(c)),
                won + lost == 0 ? "" : std::to_string(won) + "-" + std::to_string(lost))
          << store::Teams(t).City.Str() << " v " << store::Teams(o).City.Str();
    }
  }

  // The team logs of every club: a line per game, and a pairing's wins each
  // way the matrix cells.
  std::map<std::string, int> byCity;
  for (const int t : clubs) byCity[store::Teams(t).City.Str()] = t;
  ASSERT_EQ(byCity.size(), clubs.size()) << "two clubs of one city";
  const TeamVsTeamLogs all = BuildTeamVsTeam(clubs, std::vector<bool>(clubs.size(), true), 0);
  EXPECT_EQ(all.Grid.Rows() - 1, regularGames + playoffGames);
  int pairings = 0;
  for (int row = 1; row < all.SumGrid.Rows(); ++row) {
    const std::string own = all.SumGrid.Cell(row, 0), theirs = all.SumGrid.Cell(row, 1);
    const int t = byCity.at(own.substr(0, own.find_last_of(' ')));
    const int o = byCity.at(theirs.substr(0, theirs.find_last_of(' ')));
    EXPECT_EQ(LastNumber(own), matrix.Wins(t, o)) << own << " v " << theirs;
    EXPECT_EQ(LastNumber(theirs), matrix.Wins(o, t)) << own << " v " << theirs;
    ++pairings;
  }
  int pairsWithGames = 0;
  for (const int t : clubs)
    for (const int o : clubs) pairsWithGames += t != o && matrix.Wins(t, o) + matrix.Wins(o, t) > 0;
  EXPECT_EQ(pairings, pairsWithGames);
  // One pair alone: its lines are its games.
  const int first = clubs.front();
  for (const int o : clubs) {
    if (o == first || matrix.Wins(first, o) + matrix.Wins(o, first) == 0) continue;
    const TeamVsTeamLogs pair = BuildTeamVsTeam({first, o}, {true, true}, 0);
    EXPECT_EQ(pair.Grid.Rows() - 1, matrix.Wins(first, o) + matrix.Wins(o, first)) << store::Teams(o).City.Str();
  }

  // The box search: at most 999 runs by both clubs together lists every game once.
  const auto search = [](bool regular, bool playoff) {
    BoxSearchCriteria c;
    c.MaxRunsBothTeamsText = {"", "999"};
    c.GameLogRegularCheck = regular;
    c.GameLogPlayoffCheck = playoff;
    const BoxSearchResult result = RunBoxSearch(c);
    EXPECT_TRUE(result.Refusal.empty()) << result.Refusal;
    return result.Matches;
  };
  EXPECT_EQ(search(true, false), regularGames);
  EXPECT_EQ(search(false, true), playoffGames);
  EXPECT_EQ(search(true, true), regularGames + playoffGames);
}

}  // namespace
}  // namespace zephra::season
