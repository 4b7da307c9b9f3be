#include "engine/grounders/throw_target.h"

#include <array>

#include "engine/grounders/field_positions.h"
#include "engine/grounders/grounder_steps.h"
#include "game/helpers/play_people.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

const game::CurrentPlay& Play() { return game::Game().Play; }
const game::GameCounts& Counts() { return game::Game().Counts; }
int Fielder() { return Play().FielderPosition; }
int Location() { return Play().HitLocation; }
game::BallDepth Depth() { return Play().HitDepth; }
game::BaseState Bases() { return Counts().BaseSituation; }
bool TwoOut() { return Counts().Outs == 2; }
bool Result(game::ResultCode code) { return Play().Result == code; }
game::InfieldAlignment Infield() { return Play().Calls.Infield; }
bool DrawnIn() {
  const game::InfieldAlignment a = Infield();
  return a == game::InfieldAlignment::In || a == game::InfieldAlignment::Corners || a == game::InfieldAlignment::InThird;
}

// 1. A short or medium grounder is played safe at first.
void ByDepth(ForceChoice& f) {
  if (Depth() == game::BallDepth::Short) {
    if (store::RandomInt(10) <= 5) f.Target = 1;
  } else if (Depth() == game::BallDepth::Medium) {
    if (store::RandomInt(10) <= 2) f.Target = 1;
  }
}

// 2. Balls near first.
void NearFirst(ForceChoice& f) {
  switch (Location()) {
    case 1:
      if (game::OneIn(3)) f.Target = 1;
      break;
    case 30:
      f.Target = 1;
      if (game::OneIn(5)) f.Target = 2;
      break;
    case 3:
    case 43:
      if (game::OneIn(5)) f.Target = 2;
      break;
    default: break;
  }
}

// 3. A ball on the left side now and then goes to third.
void LeftSideToThird(ForceChoice& f) {
  if (AnyBunt() || Depth() == game::BallDepth::Short) return;
  if (Location() == 50 && game::OneIn(4)) f.Target = 3;
  if (Location() == 5 && game::OneIn(20)) f.Target = 3;
  if (Location() == 56 && game::OneIn(40) && Fielder() == kShortstop) f.Target = 3;
}

// 4. Third only when there is a runner to force there and the infield
// plays back.
void ThirdWhenPossible(ForceChoice& f) {
  if (f.Target != 3) return;
  if (Depth() != game::BallDepth::LongPlus) f.RelayTry = false;
  if (AnyBunt() && Fielder() == kThirdBase) f.Target = 1;
  if (Counts().RunnerOnBase[2] == 0) f.Target = 2;
  if (AnyBunt()) f.Target = 2;
  if (DrawnIn()) f.Target = 1;
}

// 5. With two out the sure out counts most.
void TwoOutSureOut(ForceChoice& f) {
  if (!TwoOut()) return;
  if (store::RandomInt(10) <= 7) f.Target = 1;
  if (Fielder() > kSecondBase && store::RandomInt(10) < 7) f.Target = 2;
  if (Depth() == game::BallDepth::Short && store::RandomInt(10) <= 9) f.Target = 1;
  if (Fielder() == kPitcher || Fielder() == kCatcher) f.Target = 1;
}

// 6. The runner was going.
void RunnerGoing(ForceChoice& f) {
  const game::PitchCalls& k = Play().Calls;
  if (k.HitAndRunOn || k.RunAndHitOn) f.Target = 1;
}

// 7. Bases loaded and a throw home called for.
void HomeWhenLoaded(ForceChoice& f) {
  const int x = store::RandomInt(2);
  const game::CurrentPlay& play = Play();
  if (Counts().Outs >= 2 || !play.GroundBall.ThrowHomeChoice || play.HitPhraseFlag != 0 ||
      Bases() != game::BaseState::Loaded || x != 1) {
    return;
  }
  switch (Fielder()) {
    case kPitcher:
      if (!play.Calls.SqueezeOn) f.Target = 4;
      break;
    case kFirstBase:
    case kThirdBase:
      if (game::OneIn(2)) f.Target = 4;
      break;
    case kSecondBase:
    case kShortstop:
      if (game::OneIn(3)) f.Target = 4;
      break;
    default: break;
  }
}

// 8. The runner-advance phase decided to throw home.
void HomeWhenChosen(ForceChoice& f) {
  if (Play().GroundBall.ThrowHomeChoice) f.Target = 4;
}

// 9. Tied late with the home side batting: keep the winning run off second.
void TiedLateAtHome(ForceChoice& f) {
  const game::GameCounts& c = Counts();
  if (c.Inning > 8 && c.TeamRuns[1] == c.TeamRuns[2] && c.BattingSide == 2) f.Target = 2;
}

// 10. A bunt with runners on first and third.
void BuntFirstAndThird(ForceChoice& f) {
  if (Bases() != game::BaseState::FirstThird) return;
  if (Result(game::ResultCode::GoodBunt)) f.Target = 1;
  if (Result(game::ResultCode::BadBunt)) f.Target = 2;
}

// 11. A bad bunt with runners on first and second: the lead runner at third.
void BadBuntFirstAndSecond(ForceChoice& f) {
  if (Bases() != game::BaseState::FirstSecond || !Result(game::ResultCode::BadBunt)) return;
  if (game::OneIn(2) && Fielder() != kThirdBase) f.Target = 3;
  if (store::RandomInt(10) <= 8) f.Target = 3;
}

// 12. A bunt with a runner on first alone.
void BuntFirstAlone(ForceChoice& f) {
  if (Bases() != game::BaseState::First) return;
  if (Result(game::ResultCode::GoodBunt)) f.Target = 1;
  if (Result(game::ResultCode::BadBunt)) f.Target = 2;
}

// 13. Now and then the sure out.
void NowAndThenFirst(ForceChoice& f) {
  if (!AnyBunt() && game::OneIn(20)) f.Target = 1;
}

// 14. The battery fielding with runners on first and second goes to third.
void BatteryToThird(ForceChoice& f) {
  if (Bases() != game::BaseState::FirstSecond || Counts().Outs >= 3 || DrawnIn()) return;
  if (Fielder() == kPitcher && store::RandomInt(10) <= 3) f.Target = 3;
  if (Fielder() == kCatcher && store::RandomInt(10) <= 2) f.Target = 3;
}

// 15. Two out and the ball to the battery or the first baseman.
void TwoOutNearHome(ForceChoice& f) {
  if (TwoOut() && Fielder() < kSecondBase) f.Target = 1;
}

// 16. A ball down the first-base line.
void DownTheLine(ForceChoice& f) {
  const int draw = store::RandomInt(3);
  if (!(Location() == 30 || (Location() == 3 && draw == 1))) return;
  if (Depth() == game::BallDepth::Short) f.Target = 1;
  if (Depth() == game::BallDepth::Medium && game::OneIn(3)) f.Target = 1;
  if ((Depth() == game::BallDepth::Long || Depth() == game::BallDepth::LongPlus) && game::OneIn(5)) f.Target = 1;
  if (TwoOut()) f.Target = 1;
}

// 17. A fast runner on first: take the sure out.
void FastRunner(ForceChoice& f) {
  const int a = store::RandomInt(10);
  const int b = store::RandomInt(2);
  const int c = store::RandomInt(5);
  if (a <= 4 && (b == 1 || Depth() != game::BallDepth::Long) && game::RunnerSpeed(1) > c + 5) f.Target = 1;
}

// 18. The pitcher with the bases loaded on a short or medium ball.
void PitcherWhenLoaded(ForceChoice& f) {
  if (Bases() == game::BaseState::Loaded && !game::IsLong(Depth()) && Fielder() == kPitcher && game::OneIn(2)) f.Target = 1;
}

// 19. The infield in with runners on first and third.
void InfieldInFirstAndThird(ForceChoice& f) {
  const int fielder = Fielder();
  const bool middle = fielder == kSecondBase || fielder == kThirdBase || fielder == kShortstop;
  if (Bases() == game::BaseState::FirstThird && middle && Infield() == game::InfieldAlignment::In) f.Target = 1;
}

// 20. Late and close with the bases loaded: cut off the run at home.
void LateCloseLoaded(ForceChoice& f) {
  const game::GameCounts& c = Counts();
  const int lead = FieldingSideLead();
  if (Bases() == game::BaseState::Loaded && c.Inning > 7 && c.Outs < 2 && f.Target != 4 && (lead == 0 || lead == 1)) {
    f.Target = 4;
  }
}

// 21. A grounder through to an outfielder.
void ThroughToOutfield(ForceChoice& f) {
  if (Play().PlayFielderPosition == 8) f.Target = 2;
  if (Play().PlayFielderPosition == 7) f.Target = 3;
}

// 22. Hit behind the runner.
void BehindTheRunner(ForceChoice& f) {
  if (Play().GroundBall.HitBehindRunnerFlag) f.Target = 1;
}

// 23. No throw home was chosen: the force at second.
void NoThrowHome(ForceChoice& f) {
  const game::GroundBallPlay& gb = Play().GroundBall;
  if (gb.NoThrowHomeChosen && !AnyBunt() && gb.DoublePlayChance > 0 && !gb.ThrowHomeChoice && Counts().Outs < 2) {
    f.Target = 2;
  }
}

using ForceRule = void (*)(ForceChoice&);

constexpr std::array<ForceRule, 23> kForceRules = {
    &ByDepth,
    &NearFirst,
    &LeftSideToThird,
    &ThirdWhenPossible,
    &TwoOutSureOut,
    &RunnerGoing,
    &HomeWhenLoaded,
    &HomeWhenChosen,
    &TiedLateAtHome,
    &BuntFirstAndThird,
    &BadBuntFirstAndSecond,
    &BuntFirstAlone,
    &NowAndThenFirst,
    &BatteryToThird,
    &TwoOutNearHome,
    &DownTheLine,
    &FastRunner,
    &PitcherWhenLoaded,
    &InfieldInFirstAndThird,
    &LateCloseLoaded,
    &ThroughToOutfield,
    &BehindTheRunner,
    &NoThrowHome,
};

// The rules of a double play's first base follow, numbered apart.

// 1. A hard ball down the left side now and then starts at third.
void HardToThird(int& base) {
  if (Play().Calls.BuntOn) return;
  if (Location() == 50 && game::OneIn(30) && Depth() != game::BallDepth::Short) base = 3;
  if (Location() == 5 && game::OneIn(100) && game::IsLong(Depth())) base = 3;
  if (Location() == 56 && game::OneIn(200) && Depth() == game::BallDepth::LongPlus && Fielder() == kShortstop) base = 3;
}

// 2. Third only with runners on first and second and the infield back.
void ThirdOnlyFromSecond(int& base) {
  if (base != 3) return;
  if (Bases() != game::BaseState::FirstSecond || Counts().RunnerOnBase[2] == 0) base = 2;
  if (Play().Calls.BuntOn) {
    base = 2;
    if (Bases() == game::BaseState::FirstSecond && store::RandomInt(10) <= 9) base = 3;
  }
  const game::InfieldAlignment a = Play().Calls.Infield;
  if (a == game::InfieldAlignment::In || a == game::InfieldAlignment::InThird || a == game::InfieldAlignment::Corners) base = 2;
  if (Counts().Outs == 2 && Fielder() != kThirdBase) base = 1;
  if (Play().Calls.BuntOn && Fielder() == kThirdBase) base = Counts().Outs == 2 ? 1 : 2;
}

// 3. The shortstop mostly turns it at second.
void ShortstopAtSecond(int& base) {
  if (base == 3 && Fielder() == kShortstop && Bases() == game::BaseState::FirstSecond && store::RandomInt(100) <= 95) {
    base = 2;
  }
}

// 4. Bases loaded and a throw home called for, the ball fielded cleanly.
void HomeWhenChosenAndClean(int& base) {
  if (Bases() != game::BaseState::Loaded || Play().HitPhraseFlag != 0 || !Play().GroundBall.ThrowHomeChoice) return;
  switch (Fielder()) {
    case kPitcher:
      if (store::RandomInt(3) <= 2) base = 4;
      break;
    case kFirstBase:
    case kThirdBase:
      if (game::OneIn(3)) base = 4;
      break;
    case kSecondBase:
    case kShortstop:
      if (game::OneIn(4)) base = 4;
      break;
    default: break;
  }
}

// 5. With a throw home called for, the deeper the ball the likelier home.
void HomeByDepth(int& base) {
  const int draw = store::RandomInt(100);
  if (!Play().GroundBall.ThrowHomeChoice || Bases() != game::BaseState::Loaded || draw > 95) return;
  if (Play().Result == game::ResultCode::BadBunt) base = 4;
  if (Depth() == game::BallDepth::LongPlus) base = 4;
  if (Depth() == game::BallDepth::Long && store::RandomInt(10) <= 8) base = 4;
  if (Depth() == game::BallDepth::Medium && store::RandomInt(10) <= 4) base = 4;
}

// 6. Late and close with the bases loaded and none out: home.
void LateCloseLoadedNoneOut(int& base) {
  const game::GameCounts& c = Counts();
  const int lead = FieldingSideLead();
  if (Bases() == game::BaseState::Loaded && c.Inning > 7 && c.Outs == 0 && c.RunnerOnBase[3] != 0 && base != 4 &&
      (lead == 0 || lead == 1)) {
    base = 4;
  }
}

// 7. The first baseman near his bag steps on it first.
void FirstBasemanAtHisBag(int& base) {
  if (base == 4 || Fielder() != kFirstBase || Play().Calls.BuntOn) return;
  const int draw = store::RandomInt(3);
  if (!(Location() == 30 || (Location() == 3 && draw == 1))) return;
  if (Depth() == game::BallDepth::Medium && game::OneIn(4)) base = 1;
  if ((Depth() == game::BallDepth::Long || Depth() == game::BallDepth::LongPlus) && game::OneIn(2)) base = 1;
  if (Counts().Outs == 2) base = 1;
}

using BaseRule = void (*)(int&);

constexpr std::array<BaseRule, 7> kBaseRules = {
    &HardToThird, &ThirdOnlyFromSecond,    &ShortstopAtSecond,   &HomeWhenChosenAndClean,
    &HomeByDepth, &LateCloseLoadedNoneOut, &FirstBasemanAtHisBag};

}  // namespace

void ChooseForceTarget(ForceChoice& choice) {
  choice.Target = 2;
  for (const ForceRule rule : kForceRules) rule(choice);
}

int ChooseDoublePlayBase() {
  int base = 2;
  for (const BaseRule rule : kBaseRules) rule(base);
  return base;
}

}  // namespace zephra::engine
