/*
 * Checks the lines said after a play that ends a half inning or the game: recap, inning count,
 * score and sign-off. The wording is drawn at random, so most tests set up a half inning, run the
 * comments under many seeds and check what must hold for each of them. Lines are counted from the
 * end where the number of lines before them can vary.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/play_commentary.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/box_game_test.h"

namespace zephra::narration {
namespace {

using game::Game;

class PostPlayCommentsTest : public test::BoxGameTest {
 protected:
  void SetUp() override {
    BoxGameTest::SetUp();
    store::Setup().InningRecapOn = 1;
    Game().Counts.RunnerOnBase = {};
    Game().Counts.Outs = 3;
    Game().Play.PitcherNameText = "Ace";
    Game().Play.BatterNameText = "Doe";
  }

  // The lines said after the play under each of the first seeds.
  static std::vector<std::vector<std::string>> SaidUnderSeeds(int seeds) {
    std::vector<std::vector<std::string>> said;
    for (int seed = 1; seed <= seeds; ++seed) {
      store::SeedRandom(static_cast<std::uint64_t>(seed));
      game::GameState& g = Game();
      // Both resets are needed for each seed: the done flag would silence every run after the
      // first, and old lines would be read again as new ones.
      g.Play.PlayLineCount = 0;
      g.Play.PostPlayCommentsDone = false;
      ColorPostPlayComments();
      std::vector<std::string> lines;
      for (int line = 1; line <= g.Play.PlayLineCount; ++line) lines.emplace_back(game::PlayLineText(line));
      said.push_back(lines);
    }
    return said;
  }

  static void SetHalf(int inning, int battingSide, int visitors, int home) {
    game::GameCounts& c = Game().Counts;
    c.Inning = inning;
    c.BattingSide = battingSide;
    c.FieldingSide = 3 - battingSide;
    c.TeamRuns[1] = visitors;
    c.TeamRuns[2] = home;
    // Only innings 4, 7 and 9 get a matching ordinal; a test of another inning has to add its own
    // here.
    Game().Step.InningOrdinal = std::string_view(inning == 4 ? "4th" : inning == 7 ? "7th" : "9th");
  }
};

// The top of the 4th is over, so three and a half innings are played. Sixty seeds give both recap
// wordings the chance to turn up, and the set comparison demands both and no third.
TEST_F(PostPlayCommentsTest, AOneTwoThreeHalfInningIsRecappedEitherWay) {
  SetHalf(4, 1, 2, 0);
  std::set<std::string> recaps;
  for (const auto& lines : SaidUnderSeeds(60)) {
    ASSERT_EQ(lines.size(), 3u);
    recaps.insert(lines[0]);
    EXPECT_EQ(lines[1], "after 3 and a half");
    EXPECT_EQ(lines[2], "Rivertown 2, Lakeview 0");
  }
  EXPECT_EQ(recaps, (std::set<std::string>{"no runs, no hits, no errors", "nothing across in the top of the 4th"}));
}

TEST_F(PostPlayCommentsTest, TheInningCountSaysHowFarTheGameHasCome) {
  struct Case {
    int battingSide;
    std::string usual;
    std::set<std::string> allowed;
  };
  const Case cases[] = {
      {1, "after 6 and a half", {"after 6 and a half"}},
      {2,
       "after 7 complete",
       {"after 7 complete", "after 7", "we've played 7 complete", "7 are in the books", "we've played 7"}},
  };
  for (const Case& c : cases) {
    SetHalf(7, c.battingSide, 2, 1);
    std::set<std::string> counts;
    for (const auto& lines : SaidUnderSeeds(60)) {
      ASSERT_GE(lines.size(), 3u);
      // The score comes last and the count just before it. The top of the 7th makes 6 and a half,
      // the bottom makes 7.
      counts.insert(lines[lines.size() - 2]);
    }
    for (const std::string& count : counts) EXPECT_TRUE(c.allowed.contains(count)) << count;
    EXPECT_TRUE(counts.contains(c.usual));
  }
}

TEST_F(PostPlayCommentsTest, ATiedGameAfterNineGoesOnWithTheVisitorsNamedFirst) {
  SetHalf(9, 2, 3, 3);
  for (const auto& lines : SaidUnderSeeds(30)) {
    ASSERT_GE(lines.size(), 2u);
    // The 13 characters cover "Rivertown 3, " with its final space; what follows the visitors'
    // score is left open.
    EXPECT_EQ(lines.back().substr(0, 13), "Rivertown 3, ");
  }
}

TEST_F(PostPlayCommentsTest, TheEndOfTheGameSignsOffWithTheFinalScore) {
  SetHalf(9, 2, 5, 3);
  Game().PitchersUsedCount[1] = 2;
  for (const auto& lines : SaidUnderSeeds(30)) {
    ASSERT_GE(lines.size(), 3u);
    // The final score has no comma between the teams, unlike the score given between innings.
    EXPECT_EQ(lines.back(), "Rivertown 5 Lakeview 3");
    EXPECT_TRUE(lines[lines.size() - 2].starts_with("that")) << lines[lines.size() - 2];
  }
}

// With one out the half inning is not complete, but the home team leads 4 to 3 in the 9th, so the
// game is over and neither recap nor score follows.
TEST_F(PostPlayCommentsTest, AWalkOffBeforeTheSecondOutIsTheOnlyThingSaid) {
  SetHalf(9, 2, 3, 4);
  Game().Counts.Outs = 1;
  Game().Play.Result = game::ResultCode::Walk;
  for (const auto& lines : SaidUnderSeeds(30)) {
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].ends_with(" wins!") || lines[0].ends_with(" with the walk off win!")) << lines[0];
  }
}

TEST_F(PostPlayCommentsTest, NothingIsSaidTwiceInAPlayOrWithTheRecapOff) {
  SetHalf(4, 1, 2, 0);
  ColorPostPlayComments();
  const int said = Game().Play.PlayLineCount;
  EXPECT_GT(said, 0);
  ColorPostPlayComments();
  EXPECT_EQ(Game().Play.PlayLineCount, said);

  // The flag is cleared so that the silence below can come only from the recap setting.
  Game().Play.PostPlayCommentsDone = false;
  Game().Play.PlayLineCount = 0;
  store::Setup().InningRecapOn = 0;
  ColorPostPlayComments();
  EXPECT_EQ(Game().Play.PlayLineCount, 0);
}

}  // namespace
}  // namespace zephra::narration
