#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "season/autoplay/autoplay_run.h"
#include "season/autoplay/autoplay_state.h"
#include "season/schedule_screen/day_tiles.h"
#include "season/autoplay/game_marking.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_games.h"
#include "season/schedule_screen/standings_panel.h"
#include "season/state.h"
#include "season/schedule_screen/tile_starters.h"
#include "store/league/teams/league_teams_view.h"
#include "store/basics/random.h"
#include "support/fixed_clock.h"
#include "tiny_season_test.h"

namespace zephra::season {
namespace {

class DayTilesTest : public test::TinySeasonTest {
 protected:
  void SetUp() override {
    TinySeasonTest::SetUp();
    ResetSeasonState();
    teams_ = LeagueTeams();
    ASSERT_EQ(teams_.size(), 4u);
  }
  void TearDown() override {
    ResetSeasonState();
    TinySeasonTest::TearDown();
  }

  // Replaces the schedule with `games` (visitor index, home index, letter,
  // game of the day) on May 1, saved and loaded again, the home teams' time
  // zones as given.
  void LoadDay(const std::vector<std::array<int, 4>>& games, const std::map<int, int>& zones) {
    store::LeagueTables& league = store::League();
    league.ScheduleCount = 0;
    for (const auto& [visitor, home, letter, gameOfDay] : games) {
      store::ScheduleRecord& r = league.Schedule[++league.ScheduleCount];
      r = store::ScheduleRecord{};
      r.VisitorTeam = static_cast<std::uint8_t>(teams_[static_cast<std::size_t>(visitor)]);
      r.HomeTeam = static_cast<std::uint8_t>(teams_[static_cast<std::size_t>(home)]);
      r.Month = 5;
      r.Day = 1;
      r.Year = 2026;
      r.Park = 9999;
      store::SetStatus(r, 'U');
      r.ManagerType[1].Set("C");
      r.ManagerType[2].Set("C");
      store::SetDayNight(r, static_cast<char>(letter));
      r.GameOfDay = static_cast<std::uint8_t>(gameOfDay);
    }
    store::SaveScheduleRecord();
    store::LeagueTeamsView view = store::GatherLeagueTeams();
    std::map<int, int> byTeam;
    for (const auto& [index, zone] : zones) byTeam[teams_[static_cast<std::size_t>(index)]] = zone;
    view.TimeZoneOf = [byTeam](int team) {
      const auto it = byTeam.find(team);
      return it == byTeam.end() ? 0 : it->second;
    };
    store::LoadSchedule(view);
  }

  std::vector<int> teams_;
};

// An eastern day doubleheader, a western day game and an eastern night game:
// the first game of the pair leads, the second shares its key with the
// western game (higher game number first), the night game comes last.
TEST_F(DayTilesTest, ADateShowsItsGamesByStartTime) {
  LoadDay({{0, 1, 'D', 1}, {0, 1, 'D', 2}, {2, 3, 'D', 1}, {2, 0, 'N', 1}}, {{0, 0}, {1, 0}, {3, 3}});
  const store::LeagueTables& league = store::League();
  const std::vector<int> tiles = DayTileGames(5, 1, 0);
  ASSERT_EQ(tiles.size(), 4u);
  std::vector<int> keys;
  for (int n : tiles) keys.push_back(league.ScheduleDisplaySlot[n]);
  EXPECT_EQ(keys, (std::vector<int>{0, 4, 4, 7}));
  EXPECT_GT(tiles[1], tiles[2]);
  EXPECT_EQ(league.Schedule[tiles[0]].GameOfDay, 1);
  EXPECT_EQ(DayListRow(tiles[0], false)[0], "Unplayed (1)");
  const int second = league.Schedule[tiles[1]].GameOfDay == 2 ? tiles[1] : tiles[2];
  EXPECT_EQ(DayListRow(second, false)[0], "Unplayed (2)");
  EXPECT_EQ(TileTextsOf(tiles[0], false, false, {}).DayNight, " Day(1) ");
  EXPECT_EQ(TileTextsOf(tiles[3], false, false, {}).DayNight, " Night ");
  EXPECT_EQ(DayListHeader(5, 1)[0], "May 1");
  EXPECT_EQ(DayListRow(tiles[3], false)[1], "N");
}

TEST(TileScrollTest, OneStepForEachRowBeyondFour) {
  const std::vector<std::pair<int, int>> cases = {{0, 0}, {12, 0}, {13, 1}, {15, 1}, {16, 2}, {150, 46}};
  for (const auto& [tiles, maximum] : cases) EXPECT_EQ(TileScrollMaximum(tiles), maximum) << tiles;
}

// A game the Play buttons mark under a league filter because of its home
// team stays marked through the screen's repaint.
TEST_F(DayTilesTest, ARepaintKeepsWhatThePlayButtonsMarked) {
  LoadDay({{2, 0, 'D', 1}, {2, 3, 'D', 1}}, {});
  store::League().LeagueRules.AutoplayDisplayChoice = 1;
  MarkPlayDay(PlayDayChoice::AllGames, 5, 1);
  const store::LeagueTables& league = store::League();
  ASSERT_TRUE(store::HasStatus(league.Schedule[1], 'N'));
  ASSERT_TRUE(store::HasStatus(league.Schedule[2], 'U'));
  UnmarkGamesOutsideFilter(1);
  EXPECT_TRUE(store::HasStatus(league.Schedule[1], 'N'));
  EXPECT_EQ(DayTileGames(5, 1, 1), std::vector<int>{1});
  EXPECT_EQ(CountScheduleGames(1).ToPlay, 1);
  EXPECT_EQ(StatusText(CountScheduleGames(1)), "Played: 0\nTo Play: 1\nUnplayed: 1");
}

TEST_F(DayTilesTest, StandingsPanelOrdersByKeyAndCountsGamesBehindFromWinsLessLosses) {
  store::Teams(teams_[0]).Wins = 10;
  store::Teams(teams_[0]).Losses = 5;
  store::Teams(teams_[1]).Wins = 20;
  store::Teams(teams_[1]).Losses = 12;
  const StandingsPanel panel = BuildStandingsPanel();
  ASSERT_FALSE(panel.Divisions.empty());
  const DivisionPanel& first = panel.Divisions.front();
  ASSERT_EQ(first.Rows.size(), 2u);
  EXPECT_EQ(first.Rows[0].Name, store::Teams(teams_[0]).City.Str());
  EXPECT_EQ(first.Rows[1].Wins, "20");
  EXPECT_EQ(first.Rows[1].GamesBehind, "-1.5 ");
  EXPECT_TRUE(panel.ShowUpcoming);

  const std::vector<std::array<int, 4>> cases = {{10, 5, 9, 5}, {10, 5, 11, 6}, {10, 5, 6, 7}};
  const std::vector<std::string> shown = {".5 ", "      - ", "3.0 "};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& [lw, ll, w, l] = cases[i];
    EXPECT_EQ(GamesBehindText(lw, ll, w, l), shown[i]) << i;
  }

  store::League().LeagueRules.TenMinuteTicker = 1;
  const StandingsPanel hidden = BuildStandingsPanel();
  EXPECT_EQ(hidden.Divisions.front().Rows[0].Wins, "*******************");
}

// A command's run hands over to the screen's carrier after its first game;
// each step then plays one game, and the step that finds none ends the run.
TEST_F(DayTilesTest, ARunGoesOnOneGamePerStep) {
  test::FixedClock clock(2026, 10, 1);
  store::SeedRandom(11);
  LoadDay({{0, 1, 'D', 1}, {2, 3, 'N', 1}}, {});
  int carried = 0;
  SetRunCarrier([&carried] { ++carried; });
  MarkPlayDay(PlayDayChoice::Day, 5, 1);
  StartRun();
  SetRunCarrier({});
  const store::LeagueTables& league = store::League();
  const auto played = [&league] {
    return static_cast<int>(store::HasStatus(league.Schedule[1], 'P')) + store::HasStatus(league.Schedule[2], 'P');
  };
  EXPECT_EQ(carried, 1);
  EXPECT_EQ(played(), 1);
  EXPECT_TRUE(RunState().AutoPlayTimerOn);
  EXPECT_TRUE(RunStep());
  EXPECT_EQ(played(), 2);
  EXPECT_FALSE(RunStep());
  EXPECT_FALSE(RunState().AutoPlayTimerOn);
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown.back().text, "All requested games have been played.");
}

// Finding a tile's probable starters draws from the display generator:
// the next game draws exactly what it would have without the tile.
TEST_F(DayTilesTest, TileStartersLeaveTheGameDrawsAlone) {
  LoadDay({{0, 1, 'D', 1}}, {});
  store::SeedRandom(5);
  const int expected = store::RandomInt(30000);
  store::SeedRandom(5);
  const std::array<std::string, 2> lines = TileStarters(1);
  EXPECT_EQ(store::RandomInt(30000), expected);
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("TBD"), std::string::npos) << line;
    EXPECT_NE(line.find(", "), std::string::npos) << line;
  }
}

// The quick play's per-game hook stops the bracket after the game it
// answers false to.
TEST_F(DayTilesTest, QuickPlayStopsWhenItsHookSaysSo) {
  test::FixedClock clock(2026, 10, 1);
  store::SeedRandom(14);
  const store::PlayoffsRecord& b = SeedSemiFinals(2);
  dialogs_.yesNoAnswers = {true};
  int games = 0;
  QuickPlayBracket([&games] { return ++games < 2; });
  EXPECT_EQ(games, 2);
  int wins = 0;
  for (int s = 1; s <= 15; ++s) wins += b.SeriesWinsA[s] + b.SeriesWinsB[s];
  EXPECT_EQ(wins, 2);
  for (const auto& shown : dialogs_.shown) EXPECT_NE(shown.text, "Bracket Complete!");
}

}  // namespace
}  // namespace zephra::season
