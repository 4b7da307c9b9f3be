#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "../grounders/grounder_test.h"
#include "engine/outs/out_resolvers.h"
#include "game/helpers/play_people.h"
#include "support/draws/pinned_draws.h"
#include "support/recording/recording_coach.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class FieldingChanceTest : public test::GrounderTest {
 protected:
  // A fresh chance of `code` with the bases empty and nobody out; with the
  // screen drawn its continuation is left for after the lines.
  void Chance(game::ResultCode code, bool screen) {
    FreshPlay(code, game::BaseState::Empty, 1);
    Counts().Outs = Counts().OutsAfterPlay = 0;
    game::Game().Play.PlayLines = {};
    game::Game().PlayWithoutScreen = !screen;
    game::Game().ZoomTarget = std::string_view("N");
  }
};

TEST_F(FieldingChanceTest, TheOutfielderGoesByTheBattersHandOverEveryDraw) {
  struct Case {
    int hand;
    std::array<int, 3> perThousand;  // left, centre, right
  };
  for (const Case& k : {Case{2, {375, 550, 75}}, Case{1, {60, 550, 390}}}) {
    SCOPED_TRACE(k.hand);
    std::array<int, 3> counts{};
    for (int v = 1; v <= 100; ++v) {
      for (int w = 1; w <= 10; ++w) {
        Chance(game::ResultCode::OutfieldChance, true);
        game::Game().Outcome.BatterHand = k.hand;
        test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
        draws.Int(100, v);
        if (v <= 45) draws.Int(10, w);
        ResolveOutfieldChance();
        const game::CurrentPlay& play = game::Game().Play;
        ASSERT_GE(play.FielderPosition, 7);
        ASSERT_LE(play.FielderPosition, 9);
        const int location = play.HitLocation;
        EXPECT_TRUE(location == play.FielderPosition || location == 70 || location == 78 || location == 89 ||
                    location == 90)
            << location;
        ++counts[static_cast<std::size_t>(play.FielderPosition - 7)];
        EXPECT_EQ(play.Result, game::ResultCode::LineOut);
        EXPECT_EQ(play.ChanceResult, game::ResultCode::OutfieldChance);
        EXPECT_EQ(play.Continuation, game::ContinuationCode::OutfieldChanceContinue);
      }
    }
    EXPECT_EQ(counts, k.perThousand);
  }
}

// The batter line of an outfield chance says "he" when the swing line has
// named the batter already, and his name otherwise, whatever an earlier
// fielder line of the play left behind.
TEST_F(FieldingChanceTest, TheOutfieldChancesBatterLineSaysHeOnceTheBatterWasNamed) {
  struct Case {
    bool batterNamed;
    int fielderPronoun;
    int wording;
    std::string_view line;
  };
  const Case cases[] = {
      {true, 0, 1, "he hits a liner"},   {true, 0, 2, "he lines it"},          {true, 0, 5, "he lines one"},
      {true, 0, 3, "lined by Slugger"},  {false, 1, 1, "Slugger hits a liner"}, {false, 1, 5, "Slugger lines one"},
      {false, 0, 4, "line shot by Slugger"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.line));
    Chance(game::ResultCode::OutfieldChance, true);
    game::Game().Records.HumanSide = 0;
    game::CurrentPlay& play = game::Game().Play;
    play.BatterNameText = "Slugger";
    play.BatterPronounNext = k.batterNamed;
    play.PronounNext = k.fielderPronoun;
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    // Centre field, no line or gap, "lined", the batter line, its wording.
    draws.Int(100, 50).Int(3, 2).Int(10, 1).Int(10, 1).Int(10, k.wording);
    ResolveOutfieldChance();
    EXPECT_EQ(game::PlayLineText(1), k.line);
  }
}

TEST_F(FieldingChanceTest, WithoutTheScreenTheOutfieldChanceIsSettledInsideTheResolver) {
  Chance(game::ResultCode::OutfieldChance, false);
  // The fielder dives and holds on.
  test::RecordingCoach coach(true);
  test::PinnedDraws draws(std::map<int, int>{{100, 1}});
  ResolveOutfieldChance();
  EXPECT_EQ(Counts().Outs, 1);
  EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None);
  EXPECT_EQ(Cell()[0], 'L');
  EXPECT_EQ(Player(1, kBatter).Batting(3, 1).AB + Player(1, kBatter).Batting(3, 2).AB, 1);
  const int fielder = game::Game().Play.FielderPosition;
  EXPECT_EQ(Player(2, fielder).Fielding(fielder, 3).PO, 1);
}

// Over every first draw: third base 38 in 100, the catcher 35, first base
// 10, short 15, the pitcher 2; the second baseman never with a normal infield.
TEST_F(FieldingChanceTest, TheInfielderOfAWeakBallGoesByTheFirstDraw) {
  std::array<int, 10> counts{};
  for (int k = 1; k <= 100; ++k) {
    Chance(game::ResultCode::InfieldChance, true);
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    draws.Int(100, k);
    ResolveInfieldChance();
    const game::CurrentPlay& play = game::Game().Play;
    ++counts[static_cast<std::size_t>(play.FielderPosition)];
    EXPECT_EQ(play.PlayFielderPosition, play.FielderPosition);
    EXPECT_EQ(play.Result, game::ResultCode::GroundBall);
    EXPECT_EQ(play.ChanceResult, game::ResultCode::InfieldChance);
    EXPECT_EQ(play.Continuation, game::ContinuationCode::InfieldChanceContinue);
    EXPECT_EQ(play.HitDepth, game::BallDepth::Short);
    EXPECT_EQ(Counts().Outs, 0);
    EXPECT_EQ(game::PlayLineText(play.PlayLineCount), "fielded by " + std::string(game::FielderName(play.FielderPosition)));
  }
  EXPECT_EQ(counts, (std::array<int, 10>{0, 2, 35, 10, 0, 38, 15, 0, 0, 0}));
}

// A bunted chance is told as a bunt to the fielder who has it: his place in
// the summary, his position as the location, a bunt line before "fielded by".
TEST_F(FieldingChanceTest, ABuntedChanceIsToldAsABuntToTheFielder) {
  constexpr std::string_view kPlaces[] = {"", "the pitcher", "the catcher", "first", "second", "third", "short"};
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    Chance(game::ResultCode::InfieldChance, true);
    game::Game().Play.Calls.BuntOn = true;
    game::Game().Play.PlayBatterName = "Slugger";
    store::SeedRandom(seed);
    ResolveInfieldChance();
    const game::CurrentPlay& play = game::Game().Play;
    ASSERT_GE(play.FielderPosition, 1);
    ASSERT_LE(play.FielderPosition, 6);
    EXPECT_EQ(play.HitLocation, play.FielderPosition) << seed;
    EXPECT_EQ(game::Game().Scoring.PlayDescription.View(),
              "Slugger bunted to " + std::string(kPlaces[play.FielderPosition]))
        << seed;
    ASSERT_GE(play.PlayLineCount, 2) << seed;
    const std::string_view told = game::PlayLineText(1);
    EXPECT_TRUE(told.starts_with("bunted") || told.starts_with("it's bunted") || play.GroundBall.BuntPhraseFromTable)
        << told;
  }
}

TEST_F(FieldingChanceTest, OnlyTheInfieldInBringsTheSecondBaseman) {
  int second = 0;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    Chance(game::ResultCode::InfieldChance, true);
    game::Game().Play.Calls.Infield = game::InfieldAlignment::In;
    store::SeedRandom(seed);
    ResolveInfieldChance();
    if (game::Game().Play.FielderPosition == 4) {
      ++second;
      EXPECT_EQ(game::Game().Play.HitLocation, 4);
    }
  }
  EXPECT_GT(second, 50);
}

TEST_F(FieldingChanceTest, WithoutTheScreenTheInfieldChanceIsCompleteWhenTheResolverReturns) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Chance(game::ResultCode::InfieldChance, false);
    store::SeedRandom(seed);
    ResolveInfieldChance();
    // The ground out, or a rare error that puts the batter on.
    EXPECT_TRUE(Counts().Outs == 1 || Counts().RunnerOnBase[1] == kBatter) << seed;
    EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None) << seed;
    EXPECT_EQ(game::Game().Play.ChanceResult, game::ResultCode::InfieldChance) << seed;
    EXPECT_EQ(Player(1, kBatter).Batting(3, 1).AB + Player(1, kBatter).Batting(3, 2).AB, 1) << seed;
    Player(1, kBatter).Batting(3, 1).AB = Player(1, kBatter).Batting(3, 2).AB = 0;
  }
}

}  // namespace
}  // namespace zephra::engine
