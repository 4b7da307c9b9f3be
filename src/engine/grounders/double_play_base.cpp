#include <array>

#include "engine/frame/play_people.h"
#include "engine/grounders/force_target.h"
#include "engine/grounders/grounder_steps.h"
#include "engine/state.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

constexpr int kPitcher = 1;
constexpr int kFirstBase = 3;
constexpr int kSecondBase = 4;
constexpr int kThirdBase = 5;
constexpr int kShortstop = 6;

const CurrentPlay& Play() { return Game().Play; }
const GameCounts& Counts() { return Game().Counts; }
int Fielder() { return Play().FielderPosition; }
int Location() { return Play().HitLocation; }
BallDepth Depth() { return Play().HitDepth; }
BaseState Bases() { return Counts().BaseSituation; }

// 1. A hard ball down the left side now and then starts at third.
void LeftSideToThird(int& base) {
  if (Play().Calls.BuntOn) return;
  if (Location() == 50 && OneIn(30) && Depth() != BallDepth::Short) base = 3;
  if (Location() == 5 && OneIn(100) && IsLong(Depth())) base = 3;
  if (Location() == 56 && OneIn(200) && Depth() == BallDepth::LongPlus && Fielder() == kShortstop) base = 3;
}

// 2. Third only with runners on first and second and the infield back.
void ThirdWhenPossible(int& base) {
  if (base != 3) return;
  if (Bases() != BaseState::FirstSecond || Counts().RunnerOnBase[2] == 0) base = 2;
  if (Play().Calls.BuntOn) {
    base = 2;
    if (Bases() == BaseState::FirstSecond && store::RandomInt(10) <= 9) base = 3;
  }
  const InfieldAlignment a = Play().Calls.Infield;
  if (a == InfieldAlignment::In || a == InfieldAlignment::InThird || a == InfieldAlignment::Corners) base = 2;
  if (Counts().Outs == 2 && Fielder() != kThirdBase) base = 1;
  if (Play().Calls.BuntOn && Fielder() == kThirdBase) base = Counts().Outs == 2 ? 1 : 2;
}

// 3. The shortstop mostly turns it at second.
void ShortstopAtSecond(int& base) {
  if (base == 3 && Fielder() == kShortstop && Bases() == BaseState::FirstSecond && store::RandomInt(100) <= 95) {
    base = 2;
  }
}

// 4. Bases loaded and a throw home called for, the ball fielded cleanly.
void HomeWhenChosen(int& base) {
  if (Bases() != BaseState::Loaded || Play().HitPhraseFlag != 0 || !Play().GroundBall.ThrowHomeChoice) return;
  switch (Fielder()) {
    case kPitcher:
      if (store::RandomInt(3) <= 2) base = 4;
      break;
    case kFirstBase:
    case kThirdBase:
      if (OneIn(3)) base = 4;
      break;
    case kSecondBase:
    case kShortstop:
      if (OneIn(4)) base = 4;
      break;
    default:
      break;
  }
}

// 5. With a throw home called for, the deeper the ball the likelier home.
void HomeByDepth(int& base) {
  const int draw = store::RandomInt(100);
  if (!Play().GroundBall.ThrowHomeChoice || Bases() != BaseState::Loaded || draw > 95) return;
  if (Play().Result == ResultCode::BadBunt) base = 4;
  if (Depth() == BallDepth::LongPlus) base = 4;
  if (Depth() == BallDepth::Long && store::RandomInt(10) <= 8) base = 4;
  if (Depth() == BallDepth::Medium && store::RandomInt(10) <= 4) base = 4;
}

// 6. Late and close with the bases loaded and none out: home.
void LateCloseLoaded(int& base) {
  const GameCounts& c = Counts();
  const int lead = FieldingSideLead();
  if (Bases() == BaseState::Loaded && c.Inning > 7 && c.Outs == 0 && c.RunnerOnBase[3] != 0 && base != 4 &&
      (lead == 0 || lead == 1)) {
    base = 4;
  }
}

// 7. The first baseman near his bag steps on it first.
void FirstBasemanAtHisBag(int& base) {
  if (base == 4 || Fielder() != kFirstBase || Play().Calls.BuntOn) return;
  const int draw = store::RandomInt(3);
  if (!(Location() == 30 || (Location() == 3 && draw == 1))) return;
  if (Depth() == BallDepth::Medium && OneIn(4)) base = 1;
  if ((Depth() == BallDepth::Long || Depth() == BallDepth::LongPlus) && OneIn(2)) base = 1;
  if (Counts().Outs == 2) base = 1;
}

using BaseRule = void (*)(int&);

constexpr std::array<BaseRule, 7> kBaseRules = {&LeftSideToThird, &ThirdWhenPossible, &ShortstopAtSecond,
                                                &HomeWhenChosen,  &HomeByDepth,       &LateCloseLoaded,
                                                &FirstBasemanAtHisBag};

}  // namespace

int ChooseDoublePlayBase() {
  int base = 2;
  for (const BaseRule rule : kBaseRules) rule(base);
  return base;
}

}  // namespace zephra::engine
