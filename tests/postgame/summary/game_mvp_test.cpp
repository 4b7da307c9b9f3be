/*
 * Checks how the player of the game is picked and how a game's headline and hitter lines are
 * worded. The fixture puts six named players on both sides; a test writes runs, entry codes and
 * stat lines into the shared state, calls PickGameMVP or BuildGameSummaryLines, and reads the
 * outcome from Summary(). The two GameSummaryLine tests need no fixture, since they pass bare stat
 * lines to the wording and scoring functions.
 */
#include "postgame/game_mvp.h"

#include <gtest/gtest.h>

#include "game/state.h"
#include "postgame/state.h"
#include "postgame/summary/game_summary_lines.h"
#include "store/state/sides.h"
#include "support/draws/scripted_draws.h"
#include "support/fixtures/store_test.h"

namespace zephra::postgame {
namespace {

class GameMvpTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    for (int side = 1; side <= 2; ++side) {
      store::Sides().SideTeam[side] = side == 1 ? 3 : 44;
      for (int slot = 1; slot <= 6; ++slot) {
        store::PlayerRecord& p = Player(side, slot);
        p.Team = static_cast<std::int16_t>(store::Sides().SideTeam[side]);
        p.FirstName = "Al";
        p.LastName = "Hitter" + std::to_string(slot);
      }
    }
  }
  static store::PlayerRecord& Player(int side, int slot) { return store::Sides().SidePlayers(side, slot); }
  // Spot x 20 + place in that spot: slot 2 gets 41, the first man of spot 2.
  static void Enter(int side, int slot) { game::Game().Players.GameEntryCodes(side, slot) = 20 * slot + 1; }
};

// Side two's batter has four hits against two, yet side one's man is named: at 3-3 the side is
// settled before any scores are compared.
TEST_F(GameMvpTest, ATieNamesAPlayerOfSideOne) {
  game::Game().Counts.TeamRuns[1] = 3;
  game::Game().Counts.TeamRuns[2] = 3;
  Enter(1, 2);
  Player(1, 2).Batting(3, 2).H = 2;
  Enter(2, 4);
  Player(2, 4).Batting(3, 1).H = 4;
  test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
  PickGameMVP();
  EXPECT_EQ(game::Game().Record.WinningPitcherSide, 1);
  EXPECT_EQ(Summary().GameMvpSlot, 2);
  EXPECT_EQ(Summary().GameMvpScore, 9);  // 1.5 x 3 x 2 hits
  EXPECT_EQ(Summary().GameMvpText, "Al Hitter2");
}

// Four at-bats without a hit earn no score above zero. The winning side is still recorded, while
// slot 0 stands for nobody, as real slots start at 1.
TEST_F(GameMvpTest, NobodyAboveZeroLeavesNoPlayerOfTheGame) {
  game::Game().Counts.TeamRuns[2] = 1;
  Enter(2, 1);
  Player(2, 1).Batting(3, 1).AB = 4;
  test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
  PickGameMVP();
  EXPECT_EQ(game::Game().Record.WinningPitcherSide, 2);
  EXPECT_EQ(Summary().GameMvpSlot, 0);
  EXPECT_EQ(Summary().GameMvpText, "");
}

TEST_F(GameMvpTest, TwoScorelessEightInningPitchersCapAndTheLowerSlotWins) {
  game::Game().Counts.TeamRuns[1] = 2;
  // Slot 5 is entered first, so a win for slot 3 shows that the slot number, not the order of
  // entry, settles equal scores. 24 outs are eight innings.
  for (const int slot : {5, 3}) {
    Enter(1, slot);
    Player(1, slot).Pitching[3].Outs = 24;
    Player(1, slot).Fielding(1, 3).Great = 2;
  }
  test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
  PickGameMVP();
  EXPECT_EQ(Summary().GameMvpSlot, 3);
  EXPECT_EQ(Summary().GameMvpScore, 32000);
}

TEST_F(GameMvpTest, APitcherWithoutAnEntryCodeCountsOnlyWithRealSeasonOuts) {
  game::Game().Counts.TeamRuns[1] = 2;
  Player(1, 5).Pitching[3].Outs = 27;
  test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
  PickGameMVP();
  EXPECT_EQ(Summary().GameMvpSlot, 0);
  // The unchanged game line counts once Pitching[1] holds 600 outs, which is 200 innings; the
  // second pick replaces the slot 0 left by the first.
  Player(1, 5).Pitching[1].Outs = 600;
  PickGameMVP();
  EXPECT_EQ(Summary().GameMvpSlot, 5);
}

TEST(GameSummaryLine, HitterLineShowsHitsHomeRunsAndRunsBattedIn) {
  store::BattingStatLine b;
  b.AB = 4;
  b.H = 3;
  b.HR = 1;
  b.RBI = 3;
  EXPECT_EQ(HitterSummaryLine("Smith", b, {}, 12), "Smith 3-4 HR(12)  3 Rbi");
  store::BattingStatLine single;
  single.AB = 3;
  single.H = 1;
  single.BB = 2;
  single.Doubles = 1;
  EXPECT_EQ(HitterSummaryLine("Jones", single, {}, 0), "Jones 1-3 2B 2 BB");
  store::BattingExtraLine runs;
  runs.SB = 2;
  // `single` still holds two walks, but the line shows the steals in their place.
  EXPECT_EQ(HitterSummaryLine("Swift", single, runs, 0), "Swift 1-3 2B  2 SB");
}

// Singles are what the other hits leave over: 4 - 1 double - 1 triple - 1 home run = 1, which
// completes the cycle. With 3 hits none is left, and the score falls by 43.
TEST(GameSummaryLine, MeritScoreRewardsTheCycle) {
  store::BattingStatLine b;
  b.AB = 4;
  b.H = 4;
  b.Doubles = 1;
  b.Triples = 1;
  b.HR = 1;
  // 40 + 1 double + 10 for 4 hits, + 3 + 4, less 2 for the at-bats.
  EXPECT_EQ(HitterMeritScore(b, {}), 56);
  b.H = 3;  // no single: no cycle
  EXPECT_EQ(HitterMeritScore(b, {}), 13);
}

TEST_F(GameMvpTest, WinningPitcherLineShowsHisInningsAsNumberText) {
  struct Case {
    int outs, earnedRuns, hits, strikeouts, pitchersUsed;
    const char* line;
  };
  // 22 outs print as 7.1 innings. With no earned runs the hits and strikeouts drop out of the
  // line, and no hits with one pitcher used makes a no-hitter. 20 outs, or 6.2 innings, leave the
  // headline empty.
  const Case cases[] = {
      {22, 2, 5, 7, 2, "Hitter2  7.1 IP 2 ER 5 H 7 K"},
      {27, 0, 8, 3, 2, "Hitter2  9.0 IP 0 ER"},
      {27, 0, 0, 5, 1, "Hitter2 No-Hitter"},
      {20, 0, 2, 9, 2, ""},
  };
  for (const Case& c : cases) {
    game::GameState& g = game::Game();
    g.Counts.TeamRuns[1] = 3;
    g.Record.WinningPitcherSide = 1;
    g.Record.WinningPitcherSlot = 2;
    g.PitchersUsedCount[1] = c.pitchersUsed;
    Player(1, 2).Pitching[3].Outs = static_cast<std::int16_t>(c.outs);
    Player(1, 2).Pitching[3].ER = static_cast<std::int16_t>(c.earnedRuns);
    Player(1, 2).Against(3, 1).H = static_cast<std::int16_t>(c.hits);
    Player(1, 2).Against(3, 1).K = static_cast<std::int16_t>(c.strikeouts);
    BuildGameSummaryLines();
    EXPECT_EQ(Summary().GameSummaryHeadline, c.line) << c.outs << " outs";
  }
}

TEST_F(GameMvpTest, SummaryTakesUpToThreeHittersByScore) {
  game::GameState& g = game::Game();
  g.Counts.TeamRuns[1] = 5;
  g.Record.WinningPitcherSide = 1;
  // Slots 1, 3 and 5 tie at score 1; the one place left after slots 2 and 4 goes to the lowest of
  // them.
  for (int slot = 1; slot <= 5; ++slot) {
    // Three hits in four score 6, two in four 3, one in two 1.
    Player(1, slot).Batting(3, 2).AB = static_cast<std::int16_t>(slot % 2 == 0 ? 4 : 2);
    Player(1, slot).Batting(3, 2).H = static_cast<std::int16_t>(slot == 2 ? 3 : slot == 4 ? 2 : 1);
  }
  Player(2, 1).Batting(3, 2).AB = 2;
  Player(2, 1).Batting(3, 2).H = 1;
  BuildGameSummaryLines();
  const GameSummary& s = Summary();
  EXPECT_EQ(s.GameSummaryMark, 99);
  EXPECT_EQ(s.GameSummaryHitterLines(1, 1), "Hitter2 3-4");
  EXPECT_EQ(s.GameSummaryHitterScores(1, 1), 6);
  EXPECT_EQ(s.GameSummaryHitterLines(1, 2), "Hitter4 2-4");
  EXPECT_EQ(s.GameSummaryHitterLines(1, 3), "Hitter1 1-2");
  EXPECT_EQ(s.GameSummaryHitterScores(1, 3), 1);
  EXPECT_EQ(s.GameSummaryHitterLines(2, 1), "Hitter1 1-2");
  EXPECT_EQ(s.GameSummaryHitterLines(2, 2), "");
  EXPECT_EQ(s.GameSummaryHitterScores(2, 2), 0);
}

}  // namespace
}  // namespace zephra::postgame
