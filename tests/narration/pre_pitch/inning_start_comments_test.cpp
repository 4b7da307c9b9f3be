/*
 * Checks what the announcer says as a half-inning begins: extra-inning records, a starter close to
 * a no-hitter, shutout or complete game, his pitch count, and a park's stretch customs. The
 * fixture starts in the top of the tenth, and tests move the inning, runs and hits to reach the
 * remark they want. Apart from the stretch, which has its own function, they go through
 * ColorInningStartComments. Its scripts share the same closing draws, with those of the remark
 * under test placed before them.
 */
#include <gtest/gtest.h>

#include "game/state.h"
#include "narration/pre_pitch/batter_topics.h"
#include "narration/pre_pitch/inning_start.h"
#include "pre_pitch_test.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"

namespace zephra::narration {
namespace {

using test::ScriptedDraws;

// The top of the tenth, tied, Rivertown at bat in Lakeport.
class InningStartCommentsTest : public test::PrePitchTest {
 protected:
  void SetUp() override {
    PrePitchTest::SetUp();
    store::Teams(kVisitors).City = "Rivertown";
    store::Teams(kHome).City = "Lakeport";
    Counts().Inning = 10;
  }
  // The draws of a half-inning that says nothing else: the bullpens are
  // not looked at and no part of the order is called.
  static void QuietDraws(ScriptedDraws& draws) { draws.Int(2, 2).Int(4, 1).Int(2, 1).Int(3, 2); }
};

TEST_F(InningStartCommentsTest, TheTenthOpensWithBothTeamsExtraInningRecordsBelowThirtyGames) {
  struct Case {
    int visitorsWon, visitorsLost, homeWon, homeLost;
    const char* first;
    const char* second;
  };
  // The limit is on games played: 15-14 is 29 and is told, 15-15 is 30 and silences both teams,
  // even though the home side has played none. A team without such games gets the "first" wording,
  // but two of them together say nothing.
  const Case cases[] = {
      {0, 0, 3, 2, "first extra inning game for Rivertown", "Lakeport is 3-2 in extra innings"},
      {15, 14, 0, 0, "Rivertown is 15-14 in extra innings", "first extra inning game for Lakeport"},
      {15, 15, 0, 0, nullptr, nullptr},
      {0, 0, 0, 0, nullptr, nullptr},
  };
  for (const Case& k : cases) {
    game::Game().Play.PlayLineCount = 0;
    // The call sets this mark for side 1 in inning 10, so it is taken back to let every case start
    // from the same state.
    game::Game().Commentary.InningStartCommentsDone(1, 10) = false;
    store::Managers(kVisitors).ExtraInningWins = static_cast<std::uint8_t>(k.visitorsWon);
    store::Managers(kVisitors).ExtraInningLosses = static_cast<std::uint8_t>(k.visitorsLost);
    store::Managers(kHome).ExtraInningWins = static_cast<std::uint8_t>(k.homeWon);
    store::Managers(kHome).ExtraInningLosses = static_cast<std::uint8_t>(k.homeLost);
    {
      ScriptedDraws draws;
      QuietDraws(draws);
      ColorInningStartComments();
    }
    // The mark is set even when neither team's record was told.
    EXPECT_TRUE(game::Game().Commentary.InningStartCommentsDone(1, 10));
    if (k.first == nullptr) {
      EXPECT_EQ(LineCount(), 0) << k.visitorsWon << "-" << k.visitorsLost;
      continue;
    }
    ASSERT_EQ(LineCount(), 2);
    EXPECT_EQ(Line(1), k.first);
    EXPECT_EQ(Line(2), k.second);
  }
}

TEST_F(InningStartCommentsTest, AStarterLeadingInTheNinthWithoutAHitAllowedWorksOnANoHitter) {
  Counts().Inning = 9;
  Counts().TeamRuns[2] = 1;
  // Two shutouts so far make this one his 3rd.
  Player(2, kPitcher).Pitching[2].ShO = 2;
  struct Case {
    int hits, form;
    const char* line;
  };
  // The visitors have no runs in any case, so their hits decide. With none the no-hitter comes
  // first; a single hit turns the remark to the shutout. The form then picks between "looking for"
  // and "working on".
  const Case cases[] = {{0, 1, "Hurler is working on a no-hitter"},
                        {1, 1, "Hurler looking for his 3rd shutout"},
                        {1, 4, "Hurler working on his 3rd shutout"}};
  for (const Case& k : cases) {
    game::Game().Play.PlayLineCount = 0;
    Counts().TeamHits[1] = k.hits;
    {
      ScriptedDraws draws;
      // This is the quiet script with the wording draw and one more draw of 2 inserted after its
      // first draw.
      draws.Int(2, 2).Int(10, k.form).Int(2, 2).Int(4, 1).Int(2, 1).Int(3, 2);
      ColorInningStartComments();
    }
    EXPECT_EQ(LineCount(), 1);
    EXPECT_EQ(Line(1), k.line);
  }
}

TEST_F(InningStartCommentsTest, AStarterLeadingInTheNinthAfterAllowingARunWorksOnACompleteGameWithPlainThSuffixes) {
  Counts().Inning = 9;
  // One run allowed rules out the shutout, and the 2-1 lead keeps the complete game in view.
  Counts().TeamRuns[1] = 1;
  Counts().TeamRuns[2] = 2;
  struct Case {
    int completeGames, form;
    const char* line;
  };
  // The number told is one more than the complete games on record: 20 gives 21, and 21 gives 22.
  // In the ordinal forms the suffix stays "th" whatever the last digit; form 4 uses the bare
  // number.
  const Case cases[] = {{20, 1, "Hurler looking for his 21th complete game"},
                        {20, 4, "Hurler working on complete game number 21"},
                        {21, 6, "Hurler working on his 22th complete game"}};
  for (const Case& k : cases) {
    game::Game().Play.PlayLineCount = 0;
    Player(2, kPitcher).Pitching[2].CG = static_cast<std::uint8_t>(k.completeGames);
    {
      ScriptedDraws draws;
      draws.Int(2, 2).Int(3, 1).Int(10, k.form).Int(4, 1).Int(2, 1).Int(3, 2);
      ColorInningStartComments();
    }
    ASSERT_EQ(LineCount(), 1) << k.completeGames;
    EXPECT_EQ(Line(1), k.line);
  }
}

TEST_F(InningStartCommentsTest, AStarterNearHisLimitMayHaveHisPitchesOfTheGameCounted) {
  Counts().Inning = 7;
  struct Case {
    int thrown, countDraw;
    const char* last;
  };
  const Case cases[] = {{95, 1, "Hurler st 95 pitches"},
                        {95, 2, "probably his last inning"},
                        {69, 1, "probably his last inning"},
                        {70, 1, "Hurler st 70 pitches"}};
  for (const Case& k : cases) {
    game::Game().Play.PlayLineCount = 0;
    PitchesThrown() = k.thrown;
    // The estimate is kept five above the real count, so the text shows which one is spoken: 95
    // thrown is told as 95, not as 100.
    store::FatigueTables().EstimatedPitchCount(2, kPitcher) = k.thrown + 5;
    {
      ScriptedDraws draws;
      draws.Int(2, 2).Int(2, 1).Int(6, 1).Int(10, 5).Int(10, 5).Int(3, k.countDraw);
      draws.Int(4, 1).Int(2, 1).Int(3, 2);
      ColorInningStartComments();
    }
    ASSERT_EQ(LineCount(), 2) << k.thrown;
    EXPECT_EQ(Line(1), "Hurler back on the mound for the 7th");
    EXPECT_EQ(Line(2), k.last);
  }
}

TEST_F(InningStartCommentsTest, AParkWithAStretchTraditionTellsItAtTheFirstPitchOfTheHomeHalf) {
  store::Ballparks().CurrentPark = 12;
  store::Setup().SeventhInningStretch = 0;
  Counts().BattingSide = 2;
  Counts().FieldingSide = 1;
  struct Case {
    const char* park;
    const char* city;
    int inning;
    const char* first;
    const char* second;
  };
  // Customs belong to a park and an inning: North Field has one for the sixth and another for the
  // seventh, but none for the fifth. The last case has names that merely begin like the real ones,
  // so a match on the first letters would wrongly speak.
  const Case cases[] = {
      {"North Field", "Bayview", 7, "it's the seventh inning stretch", "and they're the 'Sweet Summer Nine'"},
      {"Miner Park", "Ridgewood", 7, "it's the seventh inning stretch", "and they're dancing 'The Sawmill Shuffle'"},
      {"North Field", "Bayview", 6, "it's time for the great concession stand race", "the pretzel wins!"},
      {"North Field", "Bayview", 5, nullptr, nullptr},
      {"Norther Field", "Bay City", 7, nullptr, nullptr},
  };
  for (const Case& k : cases) {
    game::Game().Play.PlayLineCount = 0;
    store::Parks(12).ParkShortName = k.park;
    store::Parks(12).ParkCity = k.city;
    Counts().Inning = k.inning;
    {
      ScriptedDraws draws;
      // Only the race in the sixth has an outcome to draw; the songs of the seventh are fixed.
      if (k.inning == 6) draws.Int(8, 3);
      ColorSeventhInningStretch();
    }
    if (k.first == nullptr) {
      EXPECT_EQ(LineCount(), 0) << k.park << " " << k.inning;
      continue;
    }
    ASSERT_EQ(LineCount(), 2) << k.park << " " << k.inning;
    EXPECT_EQ(Line(1), k.first);
    EXPECT_EQ(Line(2), k.second);
  }
}

}  // namespace
}  // namespace zephra::narration
