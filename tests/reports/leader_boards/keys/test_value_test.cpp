/*
 * Checks the single number by which a statistic key ranks or filters a player. Each case builds a
 * player, sets the few fields its key reads and asks for the value under the replay set unless
 * another set is given. Statistics where less is better are turned round by subtracting from 1000,
 * so a higher value is better throughout. Players who miss a minimum get 0, while keys that yield
 * no number leave the starting value alone. Index keys also need the league averages service, a
 * shared hook that a test installs and must put back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "narration/startup_tables.h"
#include "narration/vocabulary/stat_names.h"
#include "reports/leader_boards/custom/custom_reports.h"
#include "reports/leader_boards/keys/replay_norms.h"
#include "reports/leader_boards/keys/test_value.h"
#include "reports/leader_boards/leader_board_test.h"
#include "store/eras_parks/park_tables.h"
#include "store/records/record_codec.h"

namespace zephra::reports {
namespace {

class TestValueTest : public test::LeaderBoardTest {
 public:
  // The case table's builders reach the fixture's players.
  using LeaderBoardTest::Pitcher;
  using LeaderBoardTest::Player;
  // A replay batter of team 1 with `pa` plate appearances (at-bats only)
  // and a hit every fourth.
  int BatterWithPA(int pa) { return Batter("Bat", 1, pa, pa / 4); }

 protected:
  // Set 2 is the replay and set 1 the real statistics.
  static double Value(std::string_view key, int player, int statSet = 2) { return FindTestVal(key, player, statSet); }
};

TEST_F(TestValueTest, EachRuleFamilyGivesItsValue) {
  struct Case {
    const char* what;
    int games;  // team 1's wins and losses
    // A function, not a player number, because the player has to be built inside the running
    // fixture, after the team's games are set.
    std::function<int(TestValueTest&)> player;
    const char* key;
    double expected;
  };
  // The batting minimum is 3.1 plate appearances per team game: 162 x 3.1 = 502.2, so 503 qualify
  // and 502 do not. The earned run average is rounded before it is turned round: 32 x 27 / 250 =
  // 3.456 becomes 3.46, then 1000 - 3.46 = 996.54. The starting value is 0.25 for these batters,
  // who hit 10 for 40 or 2 for 8, and 0 for the pitcher without at-bats in a later test.
  const Case cases[] = {
      {"503 PA qualify at 162 team games", 162, [](TestValueTest& t) { return t.BatterWithPA(503); },
       "BATTING AVERAGE", 0.249},
      {"502 PA do not", 162, [](TestValueTest& t) { return t.BatterWithPA(502); }, "BATTING AVERAGE", 0},
      {"runs created: 60 PA at 20 games do not", 20, [](TestValueTest& t) { return t.BatterWithPA(60); },
       "RC/27 OUTS", 0},
      {"earned run average 3.456", 10,
       [](TestValueTest& t) { return t.Pitcher("Era", 1, 250, 32, 100); }, "EARNED RUN AVERAGE", 996.54},
      {"no earned run, qualified", 10, [](TestValueTest& t) { return t.Pitcher("Zero", 1, 30, 0, 30); },
       "EARNED RUN AVERAGE", 1000},
      {"winning pct 10-5 as a proportion", 10,
       [](TestValueTest& t) {
         const int n = t.Pitcher("Win", 1, 30, 3, 30);
         t.Player(n).Pitching[2].W = 10;
         t.Player(n).Pitching[2].L = 5;
         return n;
       },
       "WINNING PCT", 10.0 / 15},
      {"15 decisions are too few at 162 games", 162,
       [](TestValueTest& t) {
         const int n = t.Pitcher("Win", 1, 30, 3, 30);
         t.Player(n).Pitching[2].W = 10;
         t.Player(n).Pitching[2].L = 5;
         return n;
       },
       "WINNING PCT", 0},
      {"17 decisions are enough", 162,
       [](TestValueTest& t) {
         // Two more losses lift the decisions from 15 to 17, past the minimum, although the
         // percentage itself falls.
         const int n = t.Pitcher("Win", 1, 30, 3, 30);
         t.Player(n).Pitching[2].W = 10;
         t.Player(n).Pitching[2].L = 7;
         return n;
       },
       "WINNING PCT", 10.0 / 17},
      {"pitcher steal pct with no attempt", 10, [](TestValueTest& t) { return t.Pitcher("Arm", 1, 30, 3, 30); },
       "PITCHER STOLEN BASE PCT", 1000},
      {"pitcher steal pct 3 of 4", 10,
       [](TestValueTest& t) {
         // 3 steals in 4 attempts are 75 percent, and 1000 - 75 = 925. With no attempts the rate
         // counts as 0, which gives the best value, 1000.
         const int n = t.Pitcher("Arm", 1, 30, 3, 30);
         t.Player(n).StolenVsPitcher[2] = 3;
         t.Player(n).CaughtStealingVsPitcher[2] = 1;
         return n;
       },
       "PITCHER STOLEN BASE PCT", 925},
      {"catcher steal pct 30 of 50", 10,
       [](TestValueTest& t) {
         // 30 of 50 is 60 percent, so 1000 - 60 = 940.
         const int n = t.BatterWithPA(40);
         t.Player(n).StolenVsCatcher[2] = 30;
         t.Player(n).CaughtStealingVsCatcher[2] = 20;
         return n;
       },
       "CATCHER STOLEN BASE PCT", 940},
      {"fielding pct at short", 10,
       [](TestValueTest& t) {
         // 600 plays made in 615 chances are .9756, rounded to .976.
         const int n = t.BatterWithPA(40);
         store::FieldingStatLine& f = t.Player(n).Fielding(6, 2);
         f.PO = 200;
         f.A = 400;
         f.E = 15;
         return n;
       },
       "FIELDING PCT/SS", 0.976},
      {"chances over all positions leave out errors", 10,
       [](TestValueTest& t) {
         // 10 putouts and 5 assists make 15; the 2 errors would make it 17 if they counted.
         const int n = t.BatterWithPA(40);
         store::FieldingStatLine& f = t.Player(n).Fielding(1, 2);
         f.PO = 10;
         f.A = 5;
         f.E = 2;
         return n;
       },
       "CHANCES/TOTAL", 15},
      {"steal jump stored 107", 10,
       [](TestValueTest& t) {
         // The jump is stored with 100 added, so that 0 can mean no rating.
         const int n = t.BatterWithPA(40);
         t.Player(n).SBJump = 107;
         return n;
       },
       "SB JUMP", 7},
      {"steal jump stored 0 keeps the starting value", 10, [](TestValueTest& t) { return t.BatterWithPA(40); },
       "SB JUMP", 0.25},
      {"an unknown key keeps the starting value", 10, [](TestValueTest& t) { return t.BatterWithPA(40); },
       "NO SUCH STATISTIC", 0.25},
      {"a text rating keeps the starting value, with no minimum", 10,
       [](TestValueTest& t) { return t.BatterWithPA(8); }, "BATTER TYPE", 0.25},
      {"innings pitched show thirds", 10, [](TestValueTest& t) { return t.Pitcher("Ip", 1, 100, 3, 30); },
       "INNINGS PITCHED", 33.1},
      {"home runs on the road are the season less the home line", 10,
       [](TestValueTest& t) {
         // No road line is stored: 9 in the season less 4 at home leaves 5.
         const int n = t.BatterWithPA(40);
         t.Player(n).Batting(2, 2).HR = 9;
         t.Player(n).BattingHome.HR = 4;
         return n;
       },
       "HOME RUNS ON ROAD", 5},
      {"an average allowed of 5 in 16 is inverted, then rounded", 10,
       [](TestValueTest& t) {
         // 5 / 16 = .3125, and 1000 - .3125 = 999.6875 rounds to 999.688. Rounding first to .313
         // would end at 999.687.
         const int n = t.Pitcher("Opp", 1, 30, 3, 16);
         t.Player(n).Against(2, 2).H = 5;
         return n;
       },
       "BATTING AVERAGE ALLOWED", 999.688},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The games must be in place before the value is asked for, since the minimums depend on them.
    // Team 1 is shared by the cases, so each one sets it anew.
    Team(1, c.games / 2, c.games - c.games / 2);
    const int player = c.player(*this);
    EXPECT_NEAR(Value(c.key, player), c.expected, 1e-9);
  }
}

// 61 plate appearances in 20 games are 3.05 a game, below 3.1 as it stands, but rounding to one
// decimal lifts it to 3.1. The 60 of the case table make exactly 3.0 and fail.
TEST_F(TestValueTest, RunsCreatedUseTheRoundedPlateAppearancesPerGame) {
  Team(1, 10, 10);
  const int qualified = BatterWithPA(61);
  EXPECT_GT(Value("RC/27 OUTS", qualified), 0) << "Int(30.5 + 0.5) reaches 31";
  EXPECT_EQ(Value("RUNS CREATED/27 OUTS", qualified), Value("RC/27 OUTS", qualified));
}

// The good hitter must be valued first: only then would a result left over from him show up as a
// nonzero value for the hitless one.
TEST_F(TestValueTest, ANegativeRunsCreatedEstimateGivesZeroNotTheLastPlayersText) {
  const int good = Batter("Good", 1, 100, 40, 20);
  const int bad = Batter("Bad", 1, 100, 0);
  Player(bad).Batting(2, 2).K = 100;
  ASSERT_GT(Value("RC/27 OUTS", good), 0);
  EXPECT_EQ(Value("RC/27 OUTS", bad), 0);
}

TEST_F(TestValueTest, SaveAndSpecialtyKeysLeaveThePlayerTableAsItWas) {
  const int closer = Pitcher("Closer", 1, 60, 5, 60);
  store::PlayerRecord& p = Player(closer);
  p.Season = 1985;
  p.Pitching[2].Sv = 30;
  // More saves than opportunities is deliberate: 30 of 28 must be held to 100 percent, and 28 - 30
  // blown saves must be held to 0.
  p.Pitching[2].SvOpp = 28;
  p.SpecialtyPitch = 7;
  // The encoded record is a snapshot of the player, compared after the lookups to show that they
  // only read him.
  const std::vector<std::uint8_t> before = store::EncodeRecord(p);
  EXPECT_EQ(Value("SAVE%", closer), 100);
  EXPECT_EQ(Value("SPECIALTY PITCH", closer), 0) << "no number: the starting value";
  EXPECT_EQ(Value("BLOWN SAVES", closer), 0) << "never negative";
  EXPECT_EQ(store::EncodeRecord(Player(closer)), before);
  EXPECT_EQ(Value("SAVE%", closer, 1), 0) << "replay only";

  // In 1985 a closer needs 0.15 x team games opportunities: 1.5 of 10.
  p.Pitching[2].Sv = 1;
  p.Pitching[2].SvOpp = 1;
  EXPECT_EQ(Value("SAVE%", closer), 0);
  p.Pitching[2].SvOpp = 2;
  EXPECT_EQ(Value("SAVE%", closer), 50);
}

TEST_F(TestValueTest, RealStatisticsZeroTheReplayOnlyKeys) {
  const int runner = BatterWithPA(40);
  store::PlayerRecord& p = Player(runner);
  p.StealsOf2nd = 4;
  p.BattingPinch.AB = 10;
  p.BattingPinch.H = 4;
  // The real set gets at-bats of its own, so a zero there comes from the replay-only rule and not
  // from an empty batting line.
  p.Batting(1, 2).AB = 40;
  for (const char* key : {"STEALS OF 2ND", "BATTING AVERAGE AS PINCH HITTER", "HITS AS PINCH HITTER"}) {
    SCOPED_TRACE(key);
    EXPECT_GT(Value(key, runner, 2), 0);
    EXPECT_EQ(Value(key, runner, 1), 0);
  }
}

// 40 earned runs in 90 innings equal the league's 4.00, so the index is 100. A park number beyond
// the table must give the same result instead of reading past its end.
TEST_F(TestValueTest, EarnedRunIndexTakesTheNeutralParkForAParkOutsideTheTable) {
  ReplayNormServiceTable().LeagueNorms = [](int) { return ReplayNorms{0.25, 0.32, 0.4, 4.0}; };
  const int pitcher = Pitcher("Par", 1, 270, 40, 300);  // 90 innings, ERA 4.00
  store::Teams(1).HomePark = 1;
  const double neutral = Value("EARNED RUN AVERAGE+", pitcher);
  EXPECT_EQ(neutral, 100);
  store::Teams(1).HomePark = 5000;
  EXPECT_EQ(Value("EARNED RUN AVERAGE+", pitcher), neutral);
  // The hook is shared by the whole program, so it is emptied again for the tests that expect no
  // league averages.
  ReplayNormServiceTable() = ReplayNormServices{};
}

TEST_F(TestValueTest, IndexKeysGiveNoNumberWithoutLeagueAverages) {
  const int batter = BatterWithPA(40);
  EXPECT_EQ(Value("BATTING AVERAGE+", batter), 0.25) << "the starting value, no minimum applied";
  ReplayNormServiceTable().LeagueNorms = [](int) { return ReplayNorms{0.25, 0.32, 0.4, 4.0}; };
  // Both hands are set, so the result does not depend on which one the batter is matched with.
  for (const int hand : {1, 2}) store::Parks(1).HitFactors(2020, hand) = 100;
  EXPECT_EQ(Value("BATTING AVERAGE+", batter), 100) << "a .250 hitter in a .250 league, neutral park";
  // A factor of 0 cuts the expected average to half, .125, and .250 / .125 gives 200.
  for (const int hand : {1, 2}) store::Parks(1).HitFactors(2020, hand) = 0;
  EXPECT_EQ(Value("BATTING AVERAGE+", batter), 200) << "a park that halves the hits doubles the index";
  ReplayNormServiceTable() = ReplayNormServices{};
}

// Every statistic name of codes 1..600, 650 and 651 is a key, but the few
// no key matches; keys without a name stay.
TEST_F(TestValueTest, TheStatisticNamesAreKeys) {
  // The names have to be loaded before StatKey can turn codes into keys.
  narration::LoadRecordStatNames();
  narration::LoadStatNames();
  std::vector<std::string> unmatched;
  std::vector<int> codes;
  for (int code = 1; code <= 600; ++code) codes.push_back(code);
  codes.push_back(650);
  codes.push_back(651);
  for (const int code : codes) {
    const std::string key = StatKey(code);
    // Codes without a name are skipped. A name used by two codes is counted twice if no key
    // matches it.
    if (!key.empty() && FindKey(key) == nullptr) unmatched.push_back(key);
  }
  // The count changes whenever a named statistic gains or loses its key, so such a change must be
  // made here too.
  EXPECT_EQ(unmatched.size(), 26u) << ::testing::PrintToString(unmatched);
  for (const char* name : {"BATTERS FACED", "RUNS CREATED"}) {
    EXPECT_NE(std::find(unmatched.begin(), unmatched.end(), name), unmatched.end()) << name;
  }
  for (const char* key : {"FIELDING PCT/TOTAL", "ON BASE%", "SACRIFICE HITS VS LEFTY"}) {
    EXPECT_NE(FindKey(key), nullptr) << key;
  }
}

}  // namespace
}  // namespace zephra::reports
