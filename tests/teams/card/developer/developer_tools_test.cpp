/*
 * Checks the card's developer tools: raising or lowering a projection by a percentage, estimating
 * splits by hand from season totals, and writing the rating check. The calculations are called
 * directly on copies of the player, while the click handlers work on the card's player and are
 * judged by the messages they show. Refused adjustments must leave the figures exactly as they
 * were.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/folders.h"
#include "store/eras_parks/era_tables.h"
#include "support/recording/recording_dialogs.h"
#include "teams/card/card_test.h"
#include "teams/card/developer/developer_mode.h"
#include "teams/card/developer/projection_adjustment.h"
#include "teams/card/developer/rating_check.h"

namespace zephra::teams {
namespace {

class DeveloperToolsTest : public PlayerCardTest {
 protected:
  // The click handlers are not told which player they work on, so the cursor has to point at him
  // first.
  void SetUp() override {
    PlayerCardTest::SetUp();
    store::Cursor().PlayerSlot = slot_;
  }
  // Reduces the recorded dialogs to their texts in the order shown, so one comparison checks both
  // which messages came and that no others did.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs_.shown) texts.push_back(shown.text);
    return texts;
  }
  test::RecordingDialogs dialogs_;
};

TEST_F(DeveloperToolsTest, FactorsLimitsAndScaledCounts) {
  struct Case {
    const char* text;
    bool raise;
    int homeRuns;  // real home runs before
    ProjectionResult result;
    int after;
  };
  const Case cases[] = {
      {"10", true, 20, ProjectionResult::Applied, 22},
      {"1", true, 5, ProjectionResult::Applied, 5},
      {"99", false, 50, ProjectionResult::Applied, 1},  // factor 0.01: 0.5 rounds up
      {"100", false, 20, ProjectionResult::TooMuchReduction, 20},
      {"abc", true, 20, ProjectionResult::Applied, 20},
      {"10", true, 70, ProjectionResult::InvalidAdjustment, 70},  // 77 home runs break 75
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.raise ? "+" : "-"));
    // Works on a copy, so each case starts from the same clean player.
    store::PlayerRecord p = Player();
    p.SeasonBatting.HR = static_cast<std::uint8_t>(c.homeRuns);
    // Raised by a tenth these become 550 and 154, which are accepted, so the home runs alone
    // decide the outcome.
    p.SeasonBatting.AB = 500;
    p.SeasonBatting.H = 140;
    const store::PlayerRecord before = p;
    EXPECT_EQ(AdjustProjection(p, c.text, c.raise), c.result);
    EXPECT_EQ(p.SeasonBatting.HR, c.after);
    // Compares the whole batting line, because a refusal halfway through the scaling would leave
    // other counts changed.
    if (c.result != ProjectionResult::Applied) {
      EXPECT_TRUE(p.SeasonBatting == before.SeasonBatting);
    }
  }
}

// The batter goes to 695 x 1.1 = 764.5 plate appearances and the pitcher to 352 innings, each just
// past its limit. Both records must come back unchanged.
TEST_F(DeveloperToolsTest, RaisesPastTheLimitsChangeNothing) {
  store::PlayerRecord batter = Player();
  batter.SeasonBatting.AB = 650;
  batter.SeasonBatting.BB = 40;
  batter.SeasonBatting.HBP = 5;  // 695 x 1.1 is above 750
  store::PlayerRecord pitcher = Player();
  pitcher.Pitching[1].Outs = 960;  // 320 innings x 1.1 is above 350
  for (store::PlayerRecord* p : {&batter, &pitcher}) {
    const store::PlayerRecord before = *p;
    EXPECT_EQ(AdjustProjection(*p, "10", true), ProjectionResult::InvalidAdjustment);
    EXPECT_TRUE(p->SeasonBatting == before.SeasonBatting);
    EXPECT_TRUE(p->Pitching[1] == before.Pitching[1]);
  }
  // The first click finds nothing to refuse and stays silent. The second would raise 80 home runs
  // to 88, and the third, with 0 for lowering, takes off the full 100 percent; hence exactly two
  // messages.
  ProjectionAdjustmentCommandClick(1, "10");
  Player().SeasonBatting.HR = 80;
  ProjectionAdjustmentCommandClick(1, "10");
  ProjectionAdjustmentCommandClick(0, "100");
  EXPECT_EQ(Messages(), (std::vector<std::string>{kInvalidAdjustment, kTooMuchReduction}));
}

TEST_F(DeveloperToolsTest, SplitsByHandAndAtBatsPerGame) {
  struct Case {
    const char* bats;
    int atBats, games;
    int againstLeft;
  };
  const Case cases[] = {
      {"L", 600, 150, 147},  // s 0.245
      {"R", 250, 99, 80},    // 2.5 a game: s 0.32
      {"R", 150, 99, 49},    // 1.5 a game: s 0.33
      {"S", 600, 150, 156},  // s 0.26
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bats) + std::to_string(c.atBats));
    store::PlayerRecord p = Player();
    p.Bats = c.bats;
    p.SeasonBatting.AB = static_cast<std::int16_t>(c.atBats);
    p.BattingExtra[1].G = static_cast<std::int16_t>(c.games);
    EstimateRealSplits(p);
    EXPECT_EQ(p.Batting(1, 1).AB, c.againstLeft);
    EXPECT_EQ(p.Batting(1, 2).AB, c.atBats - c.againstLeft);
  }
}

// Thirty outs are 10 innings, so batters faced become 27 + 12 + 3 = 42, and at-bats are those less
// the 3 walks, 39. The split needs the at-bats, so they have to be filled in first. Hits are
// divided so that both parts still add up to 12.
TEST_F(DeveloperToolsTest, PitcherWithoutBattersFacedGetsThemFirst) {
  store::PlayerRecord p = Player();
  p.Throws = "R";
  p.Pitching[1].Outs = 30;
  p.SeasonAgainst.H = 12;
  p.SeasonAgainst.BB = 3;
  EstimateRealSplits(p);
  EXPECT_EQ(p.Pitching[1].BF, 42);  // 10 x 2.7 + 12 + 3
  EXPECT_EQ(p.SeasonAgainst.AB, 39);
  EXPECT_EQ(p.Against(1, 1).AB, 17);  // whole part of 39 x 0.45
  EXPECT_EQ(p.Against(1, 1).H + p.Against(1, 2).H, 12);
}

TEST_F(DeveloperToolsTest, RatingCheckNeedsItsOwnFolderAndWritesBothBlocks) {
  std::filesystem::create_directories(platform::DeveloperRoot());
  // The developer folder alone is not enough: without the rating check's own folder the click does
  // nothing and says nothing.
  BatsLabelClick();
  EXPECT_TRUE(dialogs_.shown.empty());
  std::filesystem::create_directories(RatingCheckFolder());
  Player().FirstName = "Ann";
  Player().LastName = "Lee";
  Player().Durability = 5;
  Player2().AltReality.AltDurability = 7;
  Player2().AltReality.AltHomeRunIndex = 100;
  // With no at-bats the averages must read .000 instead of dividing by zero.
  Player().SeasonBatting.AB = 0;
  store::EraRecord era;
  era.HitsRate = 250;
  era.HomeRunRate = 400;
  const std::string text = RatingCheckText(Player(), Player2(), era);
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Lines are separated by a carriage return alone, and the last one has none after it, which is
  // why the remainder is added after the loop.
  for (std::size_t end; (end = text.find('\r', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  ASSERT_EQ(lines.size(), 23U);
  EXPECT_EQ(lines[0], "Ann Lee");
  EXPECT_EQ(lines[2], "---Batting---");
  EXPECT_EQ(lines[3], "Ave   .000   .000");
  EXPECT_EQ(lines[7], "HR    0  0");  // 1 / 1000 x 100 / 100 x 400 + 0.5
  EXPECT_EQ(lines[12], "---Pitching---");
  EXPECT_EQ(lines[22], "Durability  5  7");
  BatsLabelClick();
  EXPECT_EQ(dialogs_.shown.size(), 1U);
}

}  // namespace
}  // namespace zephra::teams
