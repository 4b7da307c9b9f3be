/*
 * Scripts the random draws, calls ColorNewPitcherComments and compares the lines it leaves in the
 * play. The fixture gives the home pitcher a season worth telling, and the tests then change what
 * adds or drops lines: games against the batting club, the playoffs, being the starter, an empty
 * season or a nearing career save. Lines add up in the shared game state, so a loop over cases has
 * to set the line count back to 0 itself.
 */
#include <gtest/gtest.h>

#include "game/state.h"
#include "narration/play_commentary.h"
#include "narration/state.h"
#include "pre_pitch_test.h"
#include "store/league/league_tables.h"
#include "store/stats/careers/career_records.h"

namespace zephra::narration {
namespace {

using test::ScriptedDraws;

// A reliever, the home side's second pitcher, with 20 games, 3 wins, 2
// losses and 10 earned runs in 90 outs (an ERA of 3.00).
class NewPitcherCommentsTest : public test::PrePitchTest {
 protected:
  void SetUp() override {
    PrePitchTest::SetUp();
    game::Game().PitchersUsedCount[2] = 2;
    store::PitchingStatLine& season = Player(2, kPitcher).Pitching[2];
    season.G = 20;
    season.W = 3;
    season.L = 2;
    season.ER = 10;
    // The average is earned runs times 27 over outs: 10 * 27 / 90 = 3.00.
    season.Outs = 90;
    // A different number of games in the neighbouring entry: the expected 21 is 20 + 1 from entry
    // 2, while adding these in would give 24.
    Player(2, kPitcher).Pitching[1].G = 3;
    store::Teams(kVisitors).City = "Rivertown";
    Names().OrdinalTexts[4] = "4th";
  }
};

TEST_F(NewPitcherCommentsTest, AReliefPitcherIsIntroducedWithHisSeason) {
  struct Case {
    int mound, appearance, record;
    const char* first;
    const char* second;
    const char* third;
  };
  const Case cases[] = {
      {1, 1, 1, "Hank Hurler now takes the mound", "appearance  21 on the year", "he has a 3 and 2 record with a 3.00 ERA"},
      {2, 4, 2, "Hank Hurler now pitching", "appearance number 21 on the season", "3 wins and 2 losses on the year with a 3.00 ERA"},
      {2, 10, 3, "Hank Hurler now pitching", "appearance number 21 on the season", "he's 3 and 2 with a 3.00 ERA"}};
  for (const Case& k : cases) {
    game::Game().Play.PlayLineCount = 0;
    {
      ScriptedDraws draws;
      // The order matters: the mound wording, the appearance wording, the record wording, then one
      // more draw of three.
      draws.Int(10, k.mound).Int(10, k.appearance).Int(10, k.record).Int(3, 2);
      ColorNewPitcherComments();
    }
    EXPECT_EQ(LineCount(), 3);
    EXPECT_EQ(Line(1), k.first);
    EXPECT_EQ(Line(2), k.second);
    EXPECT_EQ(Line(3), k.third);
  }
  EXPECT_EQ(game::Game().Play.PitcherNameText, "Hurler");
}

TEST_F(NewPitcherCommentsTest, HisAppearancesAgainstTheBattingClubComeWithHisEarnedRunAverageAgainstIt) {
  store::PlayerRecord3& against = Player3(2, kPitcher);
  against.OppPitchedGames[kVisitors] = 3;
  against.OppER[kVisitors] = 5;
  // 5 * 27 / 28 is 4.821, told as 4.82. The three games already pitched make this one the 4th, a
  // text the fixture put in the ordinals.
  against.OppOuts[kVisitors] = 28;
  {
    ScriptedDraws draws;
    draws.Int(10, 2).Int(10, 4).Int(10, 3).Int(3, 2);
    ColorNewPitcherComments();
  }
  EXPECT_EQ(LineCount(), 4);
  EXPECT_EQ(Line(4), "4th appearance against Rivertown, 4.82 ERA");
}

TEST_F(NewPitcherCommentsTest, AStarterOrAPlayoffReliefPitcherGetsNoSeasonLines) {
  game::Game().PlayoffGame = true;
  {
    ScriptedDraws draws;
    draws.Int(10, 2);
    ColorNewPitcherComments();
  }
  EXPECT_EQ(LineCount(), 1);
  EXPECT_EQ(Line(1), "Hank Hurler now pitching");
  // As the side's first pitcher he takes no draw and adds no line; the count of 1 below is the
  // line left by the call before.
  game::Game().PitchersUsedCount[2] = 1;
  {
    ScriptedDraws draws;
    ColorNewPitcherComments();
  }
  EXPECT_EQ(LineCount(), 1);
}

TEST_F(NewPitcherCommentsTest, AFirstAppearanceIsSaidSo) {
  Player(2, kPitcher).Pitching[2].G = 0;
  {
    ScriptedDraws draws;
    // With no games behind him there is no record to word, so the script ends after the appearance
    // draw.
    draws.Int(10, 2).Int(10, 5);
    ColorNewPitcherComments();
  }
  EXPECT_EQ(LineCount(), 2);
  EXPECT_EQ(Line(2), "he's making his first appearance of the year");
}

TEST_F(NewPitcherCommentsTest, AReliefPitcherOneSaveShortOfARoundNumberInACloseGameIsWatched) {
  store::League().LeagueRules.DisplayCareerStats = 1;
  store::PlayerRecord& pitcher = Player(2, kPitcher);
  pitcher.PlayerId = 7;
  pitcher.Season = 1985;
  pitcher.Pitching[2].Sv = 9;
  // The player id indexes the totals, so id 7 needs eight entries.
  store::CareerTotals().resize(8);
  struct Case {
    int careerSaves, lead;
    bool seasonHeld;
    const char* watch;
  };
  // Nine saves this season: the next save is career save careerSaves + 10.
  const Case cases[] = {{140, 2, true, "looking for career save number 150"},
                        {90, 1, true, "looking for career save number 100"},
                        {190, 3, true, "looking for career save number 200"},
                        {140, 4, true, nullptr},
                        {140, 0, true, nullptr},
                        {140, 2, false, nullptr},
                        {40, 2, true, nullptr},
                        {141, 2, true, nullptr}};
  for (const Case& k : cases) {
    game::Game().Play.PlayLineCount = 0;
    Counts().TeamRuns[1] = 1;
    // The pitcher is on side 2, so this is his lead over a side with one run. Leads of 1, 2 and 3
    // are watched; a tie or a lead of 4 is not.
    Counts().TeamRuns[2] = 1 + k.lead;
    store::CareerTotals()[7].Saves = static_cast<std::int16_t>(k.careerSaves);
    store::CareerTotals()[7].Seasons[1985] = k.seasonHeld ? 1 : 0;
    {
      ScriptedDraws draws;
      draws.Int(10, 2).Int(10, 4).Int(10, 3).Int(3, 2);
      ColorNewPitcherComments();
    }
    if (k.watch == nullptr) {
      EXPECT_EQ(LineCount(), 3) << k.careerSaves << " lead " << k.lead;
      continue;
    }
    // The watch adds two lines to the usual three, the second of them empty, and needs no draw
    // beyond the same four.
    ASSERT_EQ(LineCount(), 5) << k.careerSaves;
    EXPECT_EQ(Line(4), k.watch);
    EXPECT_EQ(Line(5), "");
  }
}

}  // namespace
}  // namespace zephra::narration
