#include <gtest/gtest.h>

#include <optional>

#include "engine/hits/hit_context.h"
#include "engine/hits/hit_resolvers.h"
#include "store/formulas/side_fielding_tables.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

// Every RandomInt(n) gives one of 2..n in turn, so no one-in-n chance ever
// comes up: a placement loop that waits for one never accepts. The first
// RandomInt(100) may be answered otherwise.
class NeverOneIn : public store::DrawSource {
 public:
  explicit NeverOneIn(int firstHundred = 100) : firstHundred_(firstHundred) { store::SetDrawSource(this); }
  ~NeverOneIn() override { store::SetDrawSource(nullptr); }
  NeverOneIn(const NeverOneIn&) = delete;
  NeverOneIn& operator=(const NeverOneIn&) = delete;

  std::optional<int> OfferRandomInt(int n) override {
    if (n == 100 && firstHundred_ != 0) {
      const int first = firstHundred_;
      firstHundred_ = 0;
      return first;
    }
    return n <= 1 ? 1 : 2 + turn_++ % (n - 1);
  }
  std::optional<float> OfferNextRandom() override { return 0.99F; }
  std::optional<int> OfferPhraseVariant() override { return 1; }

 private:
  int firstHundred_;
  int turn_ = 0;
};

class PlacementBoundTest : public test::BallInPlayTest {};

TEST_F(PlacementBoundTest, ALoopThatNeverAcceptsEndsAtItsBoundOnTheFallback) {
  int tries = 0;
  PlaceUntil(game::ResultCode::LineOut, [&tries] { return ++tries < 0; }, 78, 8);
  EXPECT_EQ(tries, kPlacementTries);
  EXPECT_EQ(game::Game().Play.HitLocation, 78);
  EXPECT_EQ(game::Game().Play.FielderPosition, 8);
}

TEST_F(PlacementBoundTest, TheTriplesLineDriveAndTheWackySingleEndOnTheirFallbacks) {
  // Against an outfield playing no doubles and an infield guarding the
  // lines, a line-drive triple needs a one-in-n chance everywhere.
  game::Game().Play.Calls.Outfield = game::OutfieldAlignment::NoDoubles;
  game::Game().Play.Calls.Infield = game::InfieldAlignment::Guard;
  {
    NeverOneIn draws;
    FreshPlay(game::ResultCode::Triple, game::BaseState::Empty, 1);
    ResolveTriple();
  }
  EXPECT_EQ(game::Game().Play.HitLocation, 90);
  EXPECT_EQ(Counts().RunnerOnBase[3], kBatter);

  // Fielders of the best value never let the wacky single through.
  for (int pos = 1; pos <= 9; ++pos) store::FieldingTables().FieldingValues(2, pos)[pos] = 10;
  game::Game().Outcome.Chances.HitChance = 1000;
  {
    NeverOneIn draws(1);
    FreshPlay(game::ResultCode::WackyEmptySingleOrGroundBall, game::BaseState::Empty, 1);
    ResolveWackyPlay();
  }
  EXPECT_EQ(game::Game().Play.Result, game::ResultCode::Single);
  EXPECT_EQ(game::Game().Play.HitLocation, 8);
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
}

}  // namespace
}  // namespace zephra::engine
