/*
 * Checks the texts and small decisions behind the base coach and replay review windows: the clock,
 * the double play chance, the suspense dots, the pictures and the wording of a review. The first
 * tests pass plain values and compare the results, while the picture and review tests fill the
 * shared folders, teams and game state first. ReviewWindowTexts takes no arguments and reads that
 * state, so a test changes a few fields and calls it again for the next window.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "game/state.h"
#include "manager/dialogs/base_coach_lines.h"
#include "manager/dialogs/replay_review_texts.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/lineup_test.h"

namespace zephra::manager::dialogs {
namespace {

class DecisionTextsTest : public test::LineupTest {};

TEST_F(DecisionTextsTest, TheClockCountsDownInTwoDigitsFromTheRulesSeconds) {
  // The rule counts in steps of five seconds, so 5 gives 25, and 0 gives no time at all.
  EXPECT_EQ(ClockSeconds(0), 0);
  EXPECT_EQ(ClockSeconds(1), 5);
  EXPECT_EQ(ClockSeconds(5), 25);
  EXPECT_EQ(ClockText(25), ":25");
  EXPECT_EQ(ClockText(10), ":10");
  EXPECT_EQ(ClockText(9), ":09");
  EXPECT_EQ(ClockText(1), ":01");
}

TEST_F(DecisionTextsTest, TheDoublePlayChanceIsRoundedHalfUpAndHiddenWhenNone) {
  // The half is what matters here: 44.5 must give 45, where rounding to the nearest even number
  // would give 44.
  const DoublePlayLine line = DoublePlayText(44.5, false, 1);
  EXPECT_TRUE(line.Shown);
  EXPECT_EQ(line.Text, "DP% 45");
  EXPECT_EQ(line.Tip, " Double Play Chance If Not Throwing Home. ");
  EXPECT_EQ(DoublePlayText(44.5, true, 0).Tip, " Double Play Chance. ");
  // The line is hidden for a chance of -99, and also for a real chance of 30 when the last
  // argument is 2.
  EXPECT_FALSE(DoublePlayText(-99, false, 0).Shown);
  EXPECT_FALSE(DoublePlayText(30, false, 2).Shown);
}

TEST_F(DecisionTextsTest, TheSuspenseIsLongestNearAnEvenChance) {
  std::set<int> atFifty;
  std::set<int> atFive;
  // The number of dots is random, so 400 seeds are tried and the values collected in ordered sets,
  // whose first and last elements are the shortest and longest suspense. An even chance reaches
  // from 2 to 7 dots; a chance of 5 gives just 2 or 3.
  for (int seed = 1; seed <= 400; ++seed) {
    store::SeedRandom(seed);
    atFifty.insert(SuspenseDots(50));
    atFive.insert(SuspenseDots(5));
  }
  EXPECT_EQ(*atFifty.begin(), 2);
  EXPECT_EQ(*atFifty.rbegin(), 7);
  EXPECT_EQ(atFive, (std::set<int>{2, 3}));
}

// Picture names from the league are names in their folders: a name that
// leaves the folder shows no picture, even when the file it points at exists.
TEST_F(DecisionTextsTest, AManagerPhotoOrLogoNameThatLeavesItsFolderShowsNothing) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "zephra_coach_pictures";
  std::filesystem::create_directories(root / "photos");
  std::filesystem::create_directories(root / "logos");
  // The first file lies in the root, above both picture folders, so "../coach.jpg" leads to a file
  // that exists from either of them. An empty result then comes from the name and not from a
  // missing file.
  for (const char* file : {"coach.jpg", "photos/coach2.jpg", "logos/logo1.jpg"}) {
    std::ofstream(root / file) << std::string(100, 'x');
  }
  store::Folders().PhotoFolder = root / "photos";
  store::Folders().LogoFolder = root / "logos";
  store::ManagerRecord& manager = store::Managers(kTeam);
  store::TeamRecord& team = store::Teams(kTeam);
  manager.ManagerPhoto = "../coach.jpg";
  team.LogoFile = "../coach.jpg";
  EXPECT_FALSE(CoachPhoto(kSide).has_value());
  EXPECT_FALSE(TeamLogo(kSide).has_value());
  manager.ManagerPhoto = "coach2.jpg";
  team.LogoFile = "logo1.jpg";
  EXPECT_EQ(CoachPhoto(kSide), root / "photos" / "coach2.jpg");
  EXPECT_EQ(TeamLogo(kSide), root / "logos" / "logo1.jpg");
  // A failed EXPECT does not end the test, so the folder is removed in that case too.
  std::filesystem::remove_all(root);
}

TEST_F(DecisionTextsTest, TheReviewWindowNamesTheCallAndWhoMayAnswerIt) {
  game::GameState& g = game::Game();
  store::Teams(kTeam).City = "Denver";
  g.SideManagerType[kSide] = game::ManagerType::Human;
  // ReviewPlayerSlot holds a side here, not a player: it selects the city, the manager type and
  // the challenges left.
  g.Play.ReviewPlayerSlot = kSide;
  g.Play.ReviewPlayCode = std::string_view("BANGBANG-OUT");
  g.Play.BatterNameText = std::string_view("Jones");
  g.Play.ReviewOverturnChance = 33;
  g.Rules.ChallengesLeft[kSide] = 2;
  ReviewTexts t = ReviewWindowTexts();
  EXPECT_EQ(t.Big, "Replay");
  EXPECT_EQ(t.Question, "Denver challenge the ruling on the field?");
  EXPECT_EQ(t.Ruling, "Jones out at 1st?");
  EXPECT_EQ(t.Chance, "Reversal Chance: 33%");
  EXPECT_EQ(t.Remaining, "Challenges Remaining: 2");
  EXPECT_TRUE(t.MayDecide);
  EXPECT_TRUE(t.MayDecline);
  EXPECT_FALSE(t.StartsItself);

  // With the crew chief's review the human still decides but can't decline it.
  g.Play.CrewChiefReview = true;
  t = ReviewWindowTexts();
  EXPECT_EQ(t.Big, "Crew Chief Review");
  EXPECT_TRUE(t.MayDecide);
  EXPECT_FALSE(t.MayDecline);

  g.SideManagerType[kSide] = game::ManagerType::Computer;
  // Cleared again, so that the third window is a computer manager's challenge, which starts by
  // itself and takes no decision from the user.
  g.Play.CrewChiefReview = false;
  g.Play.ComputerChallenge = true;
  t = ReviewWindowTexts();
  EXPECT_EQ(t.Big, "Denver requested a review");
  EXPECT_EQ(t.Question, "Denver is challenging the ruling on the field.");
  EXPECT_FALSE(t.MayDecide);
  EXPECT_TRUE(t.StartsItself);
}

// The ruling line names the man of the call and, for a play at a base, the
// base the code ends in; the remote names the man the host sent.
TEST_F(DecisionTextsTest, TheRulingNamesTheManAndTheBaseOfTheCall) {
  game::GameState& g = game::Game();
  g.SideManagerType[kSide] = game::ManagerType::Human;
  g.Play.ReviewPlayerSlot = kSide;
  g.Play.BatterNameText = std::string_view("Jones");
  g.Play.RunnerNameText = std::string_view("Ortiz");
  struct Case {
    const char* code;
    bool remote;
    const char* ruling;
  };
  // BANGBANG and FOUL codes name the batter, while BASEPLAY codes name the runner and end in the
  // base, with 4 for home: "BASEPLAY-SAFE-4" reads "Ortiz safe at home?". On the remote even a
  // FOUL code takes its man from RunnerNameText.
  const Case cases[] = {{"BANGBANG-SAFE", false, "Jones safe at 1st?"}, {"FOUL-HR", false, "Jones hit a fair ball?"},
                        {"BASEPLAY-OUT-3", false, "Ortiz out at 3rd?"}, {"BASEPLAY-SAFE-4", false, "Ortiz safe at home?"},
                        {"BASEPLAY-SAFE-2", false, "Ortiz safe at 2nd?"}, {"FOUL-D", true, "Ortiz hit a fair ball?"}};
  for (const Case& k : cases) {
    g.Play.ReviewPlayCode = std::string_view(k.code);
    g.IsInternetClient = k.remote;
    g.LocalInternetSide = k.remote ? kSide : 0;
    EXPECT_EQ(ReviewWindowTexts().Ruling, k.ruling) << k.code;
  }
  // Over the internet the other machine's side is not answered here.
  g.LocalInternetSide = 2;
  // The last case leaves IsInternetClient true, so this call is made as a remote that plays side 2
  // while the review belongs to kSide. Moving a case that isn't remote to the end of the table
  // would change what is checked here.
  const ReviewTexts t = ReviewWindowTexts();
  EXPECT_FALSE(t.MayDecide);
  EXPECT_FALSE(t.MayDecline);
}

}  // namespace
}  // namespace zephra::manager::dialogs
