/*
 * Builds the matchup lists and grids from player records written straight into the shared store,
 * and checks which players are listed, in what order, and which pairs are measured. The pitch
 * model is called through a function pointer in the game services, so the fixture swaps in one
 * that logs its inputs and answers with figures made from the two slots. Outside a game the
 * visitors sit on side 3 and frame 0, the home team on side 4 and frame 1. A second fixture sets
 * up a running game on sides 1 and 2. Teams and players must be stored before a list is built, and
 * lists before an opponent is chosen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services.h"
#include "game/state.h"
#include "narration/startup_tables.h"
#include "reports/analysis/matchup_grids.h"
#include "reports/analysis/matchup_lists.h"
#include "reports/analysis/matchup_measure.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

// A stand-in model: the chances name the pair it was asked about, so a
// cell shows who was measured against whom.
struct Measured {
  int BatterSide, Batter, PitcherSide, Pitcher, OutsideGame, Park;
};
// The log is one static vector for the whole program, because a plain function pointer can carry
// no state of its own. It outlives a test, so SetUp empties it.
std::vector<Measured>& Calls() {
  static std::vector<Measured> calls;
  return calls;
}
// The model takes no arguments: the caller leaves the pair, the park and the outside-game flag in
// global state before calling, and the log copies them at that moment, before the caller can put
// them back.
void StandInModel() {
  game::GameState& g = game::Game();
  Calls().push_back({g.AnalysisBattingSide, g.AnalysisBatterSlot, g.AnalysisFieldingSide, g.AnalysisPitcherSlot,
                     g.AnalysisOutsideGame, store::Ballparks().CurrentPark});
  // Chances are per thousand and the grid shows them per hundred, so batter slot 1 gives 10 and
  // reads "1.0", and pitcher slot 5 gives 50 and reads "5.0".
  g.Outcome.AnalysisChances = {10.0 * g.AnalysisBatterSlot, 10.0 * g.AnalysisPitcherSlot, 0, 0, 0, 0, 0};
}

class MatchupTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    narration::LoadNameTables();
    // The real model must be saved before it is replaced, or TearDown would have nothing to
    // restore.
    saved_ = game::Services().FindPitchResult;
    game::Services().FindPitchResult = StandInModel;
    Calls().clear();
    for (const int team : {1, 2}) {
      store::Teams(team).InLeague = 1;
      store::Teams(team).City = team == 1 ? "Boston" : "Albany";
      // The home parks become 11 and 12. Only 12, the park of the home team on side 4, is given a
      // name below.
      store::Teams(team).HomePark = static_cast<std::int16_t>(10 + team);
    }
    store::Parks(12).ParkName = "Harbor Field";
    store::Sides().SideTeam[3] = 1;
    store::Sides().SideTeam[4] = 2;
  }
  void TearDown() override {
    game::Services().FindPitchResult = saved_;
    StoreTest::TearDown();
  }

  // Writes a bare right-handed player into a slot. The record is cleared first, so nothing stays
  // from an earlier use, and the team is read from the side, so SideTeam must be set before. The
  // reference is to the stored record itself, and tests go on changing it.
  static store::PlayerRecord& Player(int side, int slot, const char* last) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    p = {};
    p.LastName = last;
    p.FirstName = "Al";
    p.Bats = "R";
    p.Throws = "R";
    p.Season = 2000;
    p.Team = static_cast<std::int16_t>(store::Sides().SideTeam[side]);
    return p;
  }
  // The plate appearances go in as at-bats alone, with walks and the like left at zero, so both
  // totals are equal. Position 7 shows as LF.
  static store::PlayerRecord& Hitter(int side, int slot, const char* last, int pa = 300) {
    store::PlayerRecord& p = Player(side, slot, last);
    p.Fielding(7, 1).G = 50;
    p.SeasonBatting.AB = static_cast<std::int16_t>(pa);
    return p;
  }
  // Games are written both as fielding at position 1 and as pitching, so the two agree. Innings
  // are kept as outs: the default 300 outs are 100 innings. Games and starts are cut to eight bits
  // and must stay within 255.
  static store::PlayerRecord& Arm(int side, int slot, const char* last, int g = 30, int gs = 0, int outs = 300) {
    store::PlayerRecord& p = Player(side, slot, last);
    p.Fielding(1, 1).G = static_cast<std::uint8_t>(g);
    p.Pitching[1].G = static_cast<std::uint8_t>(g);
    p.Pitching[1].GS = static_cast<std::uint8_t>(gs);
    p.Pitching[1].Outs = static_cast<std::int16_t>(outs);
    return p;
  }
  // Turns slots into last names in list order, so comparing the result checks the sorting as well
  // as the choice of players.
  static std::vector<std::string> Names(const std::vector<int>& slots, int side) {
    std::vector<std::string> names;
    for (const int slot : slots) names.push_back(store::Sides().SidePlayers(side, slot).LastName.Str());
    return names;
  }

  MatchupAnalysis m_;
  void (*saved_)() = nullptr;
};

// Dee has at-bats but no games at any position and is listed. Pitch has 40 at-bats too, but his
// games are all as a pitcher, which keeps him off. Abel comes first from slot 6, so the order is
// by name and not by slot.
TEST_F(MatchupTest, BattersArePlayersOfTheFieldOrHittersWithoutAnyGames) {
  Hitter(3, 1, "Young");
  store::PlayerRecord& dh = Player(3, 2, "Dee");
  dh.SeasonBatting.AB = 10;
  store::PlayerRecord& batted = Arm(3, 3, "Pitch");
  batted.SeasonBatting.AB = 40;
  Player(3, 4, "Never");               // no games, no at-bats
  Hitter(3, 5, "Other").Team = 7;      // not of the side's team
  Hitter(3, 6, "Abel");
  BuildBatterList(m_, 3);
  EXPECT_EQ(Names(m_.BatterList[3], 3), (std::vector<std::string>{"Abel", "Dee", "Young"}));
}

// Each pair of players stands on either side of a limit: 99 and 100 plate appearances, 19 and 20
// games, 4 and 5 starts, 74 and 75 outs. As 75 outs are 25 innings, a player exactly on the limit
// stays in.
TEST_F(MatchupTest, MinimumsTakeTheirThresholds) {
  struct Case {
    const char* What;
    int MinPa, MinG, MinGS, MinIp;
    std::vector<std::string> Batters, Pitchers;
  };
  Hitter(3, 1, "Short", 99);
  Hitter(3, 2, "Enough", 100);
  Arm(3, 3, "Thin", 19, 4, 74);
  Arm(3, 4, "Full", 20, 5, 75);
  // The numbers are positions in the choice lists, not the minimums themselves: 2 for plate
  // appearances means 100, and 1 for innings means 25.
  const std::vector<Case> cases = {
      {"none", 0, 0, 0, 0, {"Enough", "Short"}, {"Full", "Thin"}},
      {"PA 100", 2, 0, 0, 0, {"Enough"}, {"Full", "Thin"}},
      {"IP 25", 0, 0, 0, 1, {"Enough", "Short"}, {"Full"}},
      {"G 20", 0, 2, 0, 0, {"Enough", "Short"}, {"Full"}},
      {"GS 5", 0, 0, 1, 0, {"Enough", "Short"}, {"Full"}},
  };
  // The analysis object is kept from case to case, so all four choices are set each time, zeros
  // included.
  for (const Case& c : cases) {
    m_.Choices.MinPa = c.MinPa;
    m_.Choices.MinG = c.MinG;
    m_.Choices.MinGS = c.MinGS;
    m_.Choices.MinIp = c.MinIp;
    BuildBatterList(m_, 3);
    BuildPitcherList(m_, 3);
    EXPECT_EQ(Names(m_.BatterList[3], 3), c.Batters) << c.What;
    EXPECT_EQ(Names(m_.PitcherList[3], 3), c.Pitchers) << c.What;
  }
  EXPECT_EQ(MinPaEntries()[2], "100");
  EXPECT_EQ(MinIpEntries()[1], "25");
  EXPECT_EQ(MinIpEntries().back(), "250");
  EXPECT_EQ(MinGSEntries().size(), 11u);
  // Position 0 is a line of dashes and stands for no minimum.
  EXPECT_EQ(MinPaEntries()[0], std::string(19, '-'));
}

// Type 1 asks for at least one start, type 2 for games beyond the starts. Swing, with 30 games and
// 10 starts, has 20 in relief and so appears under both.
TEST_F(MatchupTest, StartingAndReliefPitchersByTheirGames) {
  Arm(3, 1, "Starter", 30, 30);
  Arm(3, 2, "Swing", 30, 10);
  Arm(3, 3, "Closer", 60, 0);
  for (const auto& [type, names] : std::vector<std::pair<int, std::vector<std::string>>>{
           {0, {"Closer", "Starter", "Swing"}}, {1, {"Starter", "Swing"}}, {2, {"Closer", "Swing"}}}) {
    m_.Choices.PitcherType = type;
    BuildPitcherList(m_, 3);
    EXPECT_EQ(Names(m_.PitcherList[3], 3), names) << type;
  }
}

// With games at SS 100, 2B 30 and 3B 5, the third position is dropped. On a tie of 81 games the
// lower position number goes first, so 1B stands before RF. Pitching games alone give an empty
// text.
TEST_F(MatchupTest, PositionTextTakesTheTwoBusiestPositionsWithTheirRange) {
  struct Case {
    std::vector<std::pair<int, int>> Games;  // position, games
    const char* Text;
  };
  const std::vector<Case> cases = {
      {{{6, 100}, {4, 30}, {5, 5}}, "SS-3 2B-7"},
      {{{9, 81}, {3, 81}}, "1B-5 RF-2"},
      {{{2, 1}}, "C-4"},
      {{{1, 30}}, ""},
  };
  for (const Case& c : cases) {
    store::PlayerRecord p;
    p.Range[2] = 4;
    p.Range[3] = 5;
    p.Range[4] = 7;
    p.Range[5] = 1;
    p.Range[6] = 3;
    p.Range[9] = 2;
    for (const auto& [position, games] : c.Games) p.Fielding(position, 1).G = static_cast<std::uint8_t>(games);
    EXPECT_EQ(MatchupPositionText(p), c.Text);
  }
}

// Without fielding games the season decides: PH up to 1972, DH from 1973. On a tie the lower
// position number wins, and one-letter positions are padded to two characters.
TEST_F(MatchupTest, PrimaryPositionOfAPlayerWithoutFieldingGames) {
  store::PlayerRecord p;
  for (const auto& [season, text] : std::vector<std::pair<int, std::string>>{{1972, "PH"}, {1973, "DH"}}) {
    p.Season = static_cast<std::int16_t>(season);
    EXPECT_EQ(PrimaryPositionText(p), text);
  }
  p.Fielding(2, 1).G = 5;
  p.Fielding(7, 1).G = 5;
  EXPECT_EQ(PrimaryPositionText(p), "C ");
}

// The first chance counts all hits, with doubles, triples and homers inside it. Type 0 divides
// each chance by ten and leaves out the sixth, so the last cell is the seventh chance, 180, as
// "18.0".
TEST_F(MatchupTest, RateCellsOfBothDisplayTypes) {
  std::string cells[6];
  MatchupRateCells({245, 50, 5, 30, 80, 10, 180}, 0, cells);
  EXPECT_EQ(std::vector<std::string>(cells, cells + 6),
            (std::vector<std::string>{"24.5", "5.0", "0.5", "3.0", "8.0", "18.0"}));
  MatchupRateCells({250, 50, 5, 30, 80, 10, 180}, 1, cells);
  // 910 at-bats; on-base over them too.
  EXPECT_EQ(std::vector<std::string>(cells, cells + 4),
            (std::vector<std::string>{".275 ", ".374 ", ".440 ", ".813 "}));
  // Walks and hit batsmen of 1000 leave one at-bat.
  MatchupRateCells({0.2, 0.1, 0, 0, 990, 10, 0}, 1, cells);
  EXPECT_EQ(std::vector<std::string>(cells, cells + 4),
            (std::vector<std::string>{".200 ", "1000.200 ", ".300 ", "1000.500 "}));
}

TEST_F(MatchupTest, OutsideAGameTheHomeTeamsParkMeasuresBothWays) {
  Hitter(3, 1, "Visitor");
  Arm(3, 2, "Vpitch");
  Hitter(4, 1, "Homer");
  Arm(4, 2, "Hpitch");
  // Park 3 belongs to neither team, so the checks can tell measuring at park 12 from leaving the
  // current park alone, and can see it put back afterwards.
  store::Ballparks().CurrentPark = 3;
  m_.InGame = false;
  DisplayTeam(m_, 3);
  DisplayTeam(m_, 4);
  EXPECT_EQ(m_.AtLabel, "@ Harbor Field");
  EXPECT_EQ(m_.Frames[0].Caption, "Boston");
  ASSERT_EQ(m_.Frames[0].OpponentPitcherEntries, (std::vector<std::string>{"R Hpitch         "}));
  ASSERT_EQ(m_.Frames[1].OpponentBatterEntries, (std::vector<std::string>{"R Visitor         LF"}));
  // Filling the lists runs no model; measuring waits for an opponent to be chosen.
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(m_.Frames[0].BatterGrid.Cell(2, 7), "");  // no opposing pitcher yet

  // The last argument is a position in the opponent list, not a slot: position 0 here is Hpitch,
  // who sits in slot 2.
  ChooseOpposingPitcher(m_, 0, 0);
  ChooseOpposingBatter(m_, 1, 0);
  // One call comes from each frame. Both have the visitor batting against the home pitcher, since
  // frame 1 looks at the same pair from the pitcher's side.
  ASSERT_EQ(Calls().size(), 2u);
  EXPECT_EQ(Calls()[0].BatterSide, 3);
  EXPECT_EQ(Calls()[0].PitcherSide, 4);
  EXPECT_EQ(Calls()[1].BatterSide, 3);
  EXPECT_EQ(Calls()[1].PitcherSide, 4);
  for (const Measured& call : Calls()) {
    EXPECT_EQ(call.OutsideGame, 1);
    EXPECT_EQ(call.Park, 12);
  }
  EXPECT_EQ(m_.Frames[0].BatterGrid.Cell(2, 7), "1.0");   // batter slot 1
  EXPECT_EQ(m_.Frames[0].BatterGrid.Cell(2, 8), "2.0");   // pitcher slot 2
  // The pitcher grid has one column fewer before its rates, so they begin at 6 and not at 7. Row 2
  // is the first player, under two heading rows.
  EXPECT_EQ(m_.Frames[1].PitcherGrid.Cell(2, 6), "1.0");
  EXPECT_EQ(store::Ballparks().CurrentPark, 3);
  EXPECT_EQ(game::Game().AnalysisOutsideGame, 0);
  EXPECT_FALSE(game::Game().ChanceAnalysisOnly);

  // The home team's dash line: nothing to measure the visitors against.
  store::Sides().SideTeam[4] = 0;
  // The log is emptied so that the next check speaks for the change of display type alone.
  Calls().clear();
  ChangeDisplayType(m_, 1);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(m_.Frames[0].BatterGrid.Cell(2, 7), "");
}

// Changing the type redraws from the lists already built, so Added does not show and the chosen
// pitcher stays. UpdateGrids builds the lists anew: two heading rows and two batters make four
// rows, and outside a game the choice of pitcher is dropped.
TEST_F(MatchupTest, ChangingTheDisplayTypeKeepsTheListsAndTheirChoices) {
  Hitter(3, 1, "Visitor");
  Arm(4, 2, "Hpitch");
  DisplayTeam(m_, 3);
  DisplayTeam(m_, 4);
  ChooseOpposingPitcher(m_, 0, 0);
  Hitter(3, 3, "Added");  // a rebuild would list him
  ChangeDisplayType(m_, 1);
  EXPECT_EQ(m_.Frames[0].BatterGrid.Cols(), 11);
  EXPECT_EQ(m_.Frames[1].PitcherGrid.Cols(), 10);
  EXPECT_EQ(m_.Frames[0].BatterGrid.Rows(), 3);
  EXPECT_EQ(m_.Frames[0].BatterGrid.Cell(0, 9), "  Slug");
  // Slot 1 gives 10 hits per thousand and no walks, so the average is 10 / 1000.
  EXPECT_EQ(m_.Frames[0].BatterGrid.Cell(2, 7), ".010 ");
  UpdateGrids(m_);
  EXPECT_EQ(m_.Frames[0].BatterGrid.Rows(), 4);
  EXPECT_EQ(m_.OpposingPitcher[3], 0);
  EXPECT_EQ(m_.Frames[0].BatterGrid.Cell(2, 7), "");
}

// The names stay, but each column from 3 on is dashes in both grids, and the model is not run even
// with a pitcher chosen.
TEST_F(MatchupTest, ALeagueHidingRealStatisticsShowsDashes) {
  store::League().LeagueRules.HideRealStats = 1;
  Hitter(3, 1, "Visitor");
  Arm(3, 2, "Vpitch");
  Arm(4, 2, "Hpitch");
  DisplayTeam(m_, 3);
  DisplayTeam(m_, 4);
  ChooseOpposingPitcher(m_, 0, 0);
  for (const store::GridTable* grid : {&m_.Frames[0].BatterGrid, &m_.Frames[0].PitcherGrid}) {
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->Cell(2, 2), grid == &m_.Frames[0].BatterGrid ? "Visitor" : "Vpitch");
    for (int col = 3; col < grid->Cols(); ++col) EXPECT_EQ(grid->Cell(2, col), std::string(26, '-')) << col;
  }
  EXPECT_TRUE(Calls().empty());
}

class MatchupInGameTest : public MatchupTest {
 protected:
  void SetUp() override {
    MatchupTest::SetUp();
    store::Sides().SideTeam[1] = 1;
    store::Sides().SideTeam[2] = 2;
    game::Game().GameInProgress = true;
    Hitter(1, 1, "Leadoff");
    Hitter(1, 2, "Bench");
    Hitter(1, 3, "Used");
    Arm(2, 5, "Ace", 30, 30);
    Arm(2, 6, "Relief");
    Hitter(2, 1, "Homer");
    game::GameCounts& c = game::Game().Counts;
    // Slot 1, Leadoff, bats first for side 1, and slot 5, Ace, is side 2's pitcher, position 1 in
    // the field. Slot 3 is marked as used, which leaves Bench as the one free batter.
    c.BattingOrder(1, 1) = 1;
    c.Fielders(2, 1) = 5;
    store::Sides().UsedInGame(1, 3) = 1;
    // Building the lists moves the store's cursor between sides; the opener's side and team are
    // what it must hold again when the update is done.
    m_.OpenerSide = 2;
    m_.OpenerTeam = 2;
  }
};

TEST_F(MatchupInGameTest, BattersFaceTheCurrentPitcherUntilAnotherIsChosen) {
  ActivateMatchup(m_, true);
  EXPECT_EQ(m_.OpposingPitcher[1], 5);
  EXPECT_EQ(m_.Frames[0].OpponentPitcherText, "Ace");
  EXPECT_EQ(m_.Frames[0].BatterGrid.Cell(2, 8), "5.0");
  for (const Measured& call : Calls()) EXPECT_EQ(call.OutsideGame, 0);

  // Ace and Relief are listed by name, so position 1 is Relief in slot 6, and the cell reads
  // "6.0".
  ChooseOpposingPitcher(m_, 0, 1);  // "Relief"
  EXPECT_EQ(m_.Frames[0].BatterGrid.Cell(2, 8), "6.0");
  // A minimum changed: the lists are rebuilt and the batters face the
  // current pitcher again.
  m_.Choices.MinPa = 1;
  UpdateGrids(m_);
  EXPECT_EQ(m_.Frames[0].BatterGrid.Cell(2, 8), "5.0");
  EXPECT_EQ(store::Cursor().CurrentSide, 2);
  EXPECT_EQ(store::Cursor().CurrentTeam, 2);
}

TEST_F(MatchupInGameTest, TheHidingBoxesTakeLineupAndUsedPlayersOff) {
  struct Case {
    bool Lineup, Unavailable;
    std::vector<std::string> Names;
  };
  for (const Case& c : {Case{false, false, {"Bench", "Leadoff", "Used"}}, Case{true, false, {"Bench", "Used"}},
                        Case{false, true, {"Bench", "Leadoff"}}, Case{true, true, {"Bench"}}}) {
    // ActivateMatchup is not called here, so the in-game flag is set by hand before the lists are
    // built.
    m_.InGame = true;
    m_.Choices.HidePlayersInLineup = c.Lineup;
    m_.Choices.HideUnavailablePlayers = c.Unavailable;
    BuildBatterList(m_, 1);
    EXPECT_EQ(Names(m_.BatterList[1], 1), c.Names) << c.Lineup << c.Unavailable;
  }
}

}  // namespace
}  // namespace zephra::reports
