#include "engine/step/substitute_results.h"


#include "engine/events/pitch_resolvers.h"
#include "engine/hits/hit_resolvers.h"
#include "engine/outs/out_resolvers.h"
#include "engine/state.h"

namespace zephra::engine {

namespace {

using Resolver = void (*)();

// A later resolver's code, the built result it is played as, and that
// result's resolver; no resolver: no play, the code kept.
struct Substitute {
  ResultCode Code;
  ResultCode PlayedAs;
  Resolver Resolve;
};

constexpr Substitute kSubstitutes[] = {
    {ResultCode::WildPitch, ResultCode::Ball, &ResolveBall},
    {ResultCode::PassedBall, ResultCode::Ball, &ResolveBall},
    {ResultCode::BallWildPitch, ResultCode::Ball, &ResolveBall},
    {ResultCode::BallPassedBall, ResultCode::Ball, &ResolveBall},
    {ResultCode::Balk, ResultCode::Balk, nullptr},
};

}  // namespace

void PlaySubstituteOf(ResultCode code) {
  for (const Substitute& s : kSubstitutes) {
    if (s.Code != code || s.Resolve == nullptr) continue;
    Game().Play.Result = s.PlayedAs;
    s.Resolve();
  }
}

}  // namespace zephra::engine
