#include "engine/credits/at_bat_credits.h"
#include "engine/credits/fielding_credits.h"
#include "engine/credits/plate_appearance_counts.h"
#include "engine/events/pitch_calls/missed_third_strike.h"
#include "engine/events/pitch_calls/pitch_resolvers.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;
constexpr int kRightField = 9;
constexpr int kSafeSound = 40;

// Where the batter-runner heads after the throw gets away: his base, the
// fielder covering it, the ball marker's spot and code of the throw, and
// the notation of each ending.
struct Attempt {
  int Base;
  int Covering;
  int ThrowCode;
  std::string_view Safe;
  std::string_view Out;
};

constexpr Attempt kForSecond = {2, 4, 102, ",B2 ", ",94 "};
constexpr Attempt kForThird = {3, 5, 103, ",B3 ", ",95 "};

std::string_view BatterLastName() {
  const game::GameCounts& c = game::Game().Counts;
  return game::PlayerLastName(c.BattingSide, c.CurrentBatter);
}

void TellStrike() {
  const int d = store::RandomInt(10);
  if (d <= 3) {
    game::AddPlayLine({BatterLastName(), " swings.."});
    game::AddPlayLine({"and misses"});
  } else if (d <= 6) {
    game::AddPlayLine({"called strike ", game::NumberText(game::Game().Counts.StrikesForStrikeout).View()});
  } else {
    game::AddPlayLine({"swing and a miss"});
  }
}

// He stands on his base as one who reached on a passed ball.
void PlaceBatter(int base) {
  game::GameCounts& c = game::Game().Counts;
  c.RunnerOnBase[base] = c.CurrentBatter;
  c.RunnerChargedPitcher[base] = static_cast<std::uint8_t>(c.CurrentPitcher);
  c.RunnerResponsiblePitcher[base] = 0;
}

void ThrowComes(const Attempt& a) {
  game::GameState& g = game::Game();
  if (a.Base == 3) {
    game::AddPlayLine({BatterLastName(), " to second"});
    game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kStandard);
    game::SetBallEnd(game::CurrentPlayLine(), 2);
    game::AddPlayLine({game::FielderName(kRightField), " chases it down"});
    game::AddPlayLine({BatterLastName(), " is going for third!"});
    game::AddPlayLine({"here comes the throw"});
  } else {
    game::AddPlayLine({game::FielderName(kRightField), " chases it down"});
    game::AddPlayLine({BatterLastName(), " is going for second"});
  }
  game::SetMarkerCode(game::CurrentPlayLine(), a.ThrowCode);
  game::SetBallEnd(game::CurrentPlayLine(), a.Base);
  if (a.Base == 2) game::AddPlayLine({"here comes the throw"});
  game::AddPlayLine({"he is.."});
  g.Play.RunnerSafe = "Y";
  if (store::RandomInt(3) == 1) g.Play.RunnerSafe = "N";
}

void Safe(const Attempt& a) {
  game::GameState& g = game::Game();
  g.Counts.RunnerMisplayBases[a.Base] = a.Base - 1;  // the bases he gained on misplays
  game::AddPlayLine({"safe!"});
  game::SetCrowdReactionByTeam();
  game::SetExtraSound(game::CurrentPlayLine(), kSafeSound);
  AppendNotation(a.Safe);
}

// Thrown out by the right fielder: the out is the pitcher's, the strikeout
// itself gave him none.
void Out(const Attempt& a) {
  game::GameState& g = game::Game();
  ++g.Counts.Outs;
  game::AddPlayLine({"out!"});
  if (a.Base == 3 && !g.PlayWithoutScreen) game::SetCrowdReaction();
  AppendNotation(a.Out);
  g.Scoring.AssistPosition = kRightField;
  CreditAssist();
  CreditPitcherOut();
  g.Scoring.PutoutPosition = a.Covering;
  CreditPutout();
  g.Counts.CurrentRunnerBase = a.Base;
  ClearBase();
}

}  // namespace

// The catcher's error is charged in every game, the playoffs included: the
// play is told as reaching second on it.
void ResolveDroppedThirdStrikeError() {
  game::GameState& g = game::Game();
  g.Scoring.PlayDescription = g.Play.PlayBatterName.View();
  g.Scoring.PlayDescription += " struck out, to 1st on passed ball, to 2nd on error";
  AppendNotation("K+e2 ");
  CreditStrikeout();
  CreditPassedBall();
  CreditError(kCatcher);
  g.Step.ErrorCodeText = std::string_view("PB");
  CreditAtBat();
  TellStrike();
  TellCatcherMiss(false);
  game::AddPlayLine({"he throws to first"});
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kThrowToFirst + 8);
  game::SetBallEnd(game::CurrentPlayLine(), 1);
  game::AddPlayLine({"and the throw is into right field!"});
  const Attempt& a = store::RandomInt(100) <= 5 ? kForThird : kForSecond;
  PlaceBatter(a.Base);
  ThrowComes(a);
  if (g.Play.RunnerSafe == std::string_view("Y")) {
    Safe(a);
  } else {
    Out(a);
  }
  SettleBases();
}

}  // namespace zephra::engine
