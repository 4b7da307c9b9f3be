#include <gtest/gtest.h>

#include <algorithm>

#include "manager/game_decisions.h"
#include "manager/relief/reliever_score.h"
#include "manager/state.h"
#include "support/fixtures/relief_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::manager {
namespace {

// The starter (slot 1) has faced batters; the bullpen is made by each test.
class RelieverChoiceTest : public test::ReliefTest {
 protected:
  // A man the scoring never picks: no games, no bullpen rank.
  void NeverScored(int slot) {
    Player(slot);
    Fresh(slot, 40);
  }

  std::uint8_t& Preferred(int choice, int scoreClass, int inningClass) {
    return store::PreferredReliever(store::Managers(kTeam), choice, scoreClass, inningClass);
  }

  int Choose() {
    store::Cursor().CurrentSide = kSide;
    ChooseReliefPitcher();
    return OnMound();
  }
};

TEST_F(RelieverChoiceTest, ThePreferredTableIsReadByTheLeadAndTheInning) {
  struct Case {
    int fielding, batting, inning;
    int scoreClass, inningClass;
  };
  const Case cases[] = {
      {0, 2, 6, 1, 2},   // the batting side leads by 2: "Behind 2-3"
      {1, 4, 7, 1, 3},   // by 3
      {3, 2, 10, 4, 6},  // "Lead 1", "10th Inning & Later"
      {0, 0, 3, 3, 0},   // "Tied", "1st - 4th Inning"
      {9, 0, 9, 6, 5},   // "Lead 4+", "9th Inning"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fielding << "-" << c.batting << " in inning " << c.inning);
    SetUp();
    NeverScored(10);
    Score(c.fielding, c.batting);
    game::Game().Counts.Inning = c.inning;
    Preferred(2, c.scoreClass, c.inningClass) = 10;
    const int offset = 49 + c.scoreClass * 7 + c.inningClass;
    EXPECT_EQ(store::Managers(kTeam).PreferredRelievers[offset], 10);
    EXPECT_EQ(Choose(), 10);
    EXPECT_EQ(game::Game().PitchersUsed(kSide, 2), 10);
  }
}

TEST_F(RelieverChoiceTest, APreferredManWhoCannotComeInIsPassedOver) {
  struct Case {
    const char* why;
    void (*unfit)(int slot);
  };
  const Case cases[] = {
      {"pitched today", [](int slot) { game::Game().PitchesThrown(kSide, slot) = 12; }},
      {"nine pitches left", [](int slot) { store::FatigueTables().EstimatedPitchCount(kSide, slot) = 9; }},
      {"no relief", [](int slot) { store::Sides().SidePlayers(kSide, slot).DontPitchInRelief = 1; }},
      {"short rest", [](int slot) { store::FatigueTables().EstimatedPitchCountFlag(kSide, slot) = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    SetUp();
    NeverScored(10);
    NeverScored(11);
    Preferred(1, 3, 1) = 10;
    Preferred(2, 3, 1) = 11;
    c.unfit(10);
    EXPECT_EQ(Choose(), 11);
  }
}

TEST_F(RelieverChoiceTest, APreferredEntryOutsideTheRosterIsIgnored) {
  NeverScored(11);
  Preferred(1, 3, 1) = 150;
  Preferred(2, 3, 1) = 11;
  EXPECT_EQ(Choose(), 11);
}

TEST_F(RelieverChoiceTest, NobodyScoringAboveZeroInTwoPassesMeansNoChange) {
  NeverScored(10);
  NeverScored(11);
  test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
  EXPECT_EQ(Choose(), 1);
  // Each pass sizes up the situation afresh, with one uniform draw.
  EXPECT_EQ(std::ranges::count(draws.Log(), std::string("Uniform")), 2);
}

TEST_F(RelieverChoiceTest, AnEmptyMoundIsFilledEvenWhenNobodyScores) {
  NeverScored(10);
  NeverScored(11);
  game::Game().Counts.Fielders(kSide, 1) = 0;
  EXPECT_EQ(Choose(), 10);
}

// Men with no real games and a mop-up rank in the 9th of a blowout score
// the same, draw for draw.
class MopUpChoiceTest : public RelieverChoiceTest {
 protected:
  void SetUp() override {
    RelieverChoiceTest::SetUp();
    game::Game().Counts.Inning = 9;
    Score(8, 0);
  }
  void MopUpMan(int slot, int seasonGames) {
    NeverScored(slot);
    store::Sides().SidePlayers(kSide, slot).MopUp = 5;
    store::UsageTables().SideSeasonGames(kSide, slot) = seasonGames;
  }
};

TEST_F(MopUpChoiceTest, OnEqualScoresTheLowerSlotComesIn) {
  MopUpMan(14, 162);
  MopUpMan(11, 162);
  EXPECT_EQ(Choose(), 11);
}

TEST_F(MopUpChoiceTest, AManWithoutSeasonGamesIsScoredAsOfAFullSeason) {
  MopUpMan(11, 0);
  MopUpMan(14, 81);  // his score doubles
  EXPECT_EQ(Choose(), 14);
}

TEST_F(RelieverChoiceTest, APitcherWhoHasNotFacedABatterStays) {
  NeverScored(10);
  Preferred(1, 3, 1) = 10;
  store::Sides().SidePlayers(kSide, 1).Pitching[3].BF = 0;
  EXPECT_EQ(Choose(), 1);
  game::Game().IsInternetClient = true;
  store::Sides().SidePlayers(kSide, 1).Pitching[3].BF = 5;
  EXPECT_EQ(Choose(), 1);
}

TEST_F(RelieverChoiceTest, ADailyLineupsStarterSoonIsAScheduledStarter) {
  struct Case {
    int month, day;  // today
    int listedMonth, listedDay, game;
    int starts, season;
    bool scheduled;
  };
  const Case cases[] = {
      {5, 10, 5, 10, 2, 10, 1985, true},    // today's second game
      {5, 10, 5, 14, 1, 10, 1985, true},    // four days ahead
      {5, 10, 5, 15, 1, 10, 1985, false},
      {5, 10, 5, 13, 1, 39, 1985, false},   // a workhorse looks two days ahead
      {5, 10, 5, 13, 1, 10, 1970, false},   // and so does the old game
      {2, 28, 3, 4, 1, 10, 1985, true},     // February has 28 days here
      {12, 31, 1, 2, 1, 10, 1985, true},    // after December comes January
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.month << "/" << c.day << ": " << c.listedMonth << "/" << c.listedDay);
    store::Managers(kTeam) = store::ManagerRecord{};
    store::TeamLineups(kTeam) = store::TeamLineupRecord{};
    game::Game().CurrentMonth = c.month;
    game::Game().CurrentDay = c.day;
    store::PlayerRecord& p = Pitcher(10, 40, c.starts, 0, 600, 70);
    p.Season = static_cast<std::int16_t>(c.season);
    store::ManagerRecord& m = store::Managers(kTeam);
    store::TeamLineupRecord& l = store::TeamLineups(kTeam);
    store::DailyLineupSlot(m, l, c.listedMonth, c.listedDay, 10, c.game) = 10;
    store::DailyLineupMark(m, l, c.listedMonth, c.listedDay, 10, c.game) = 1;
    EXPECT_EQ(ScheduledStarter(kSide, kTeam, 10), c.scheduled);
  }
}

}  // namespace
}  // namespace zephra::manager
