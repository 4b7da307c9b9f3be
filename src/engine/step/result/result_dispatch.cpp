/*
 * Sends the play's result code to the function that carries it out. Most codes go straight from a
 * table to a resolver, while the `Play...` wrappers first settle counters, runner flags or a
 * changed result. A good bunt bypasses the table because its kind comes in as an argument.
 * Everything else travels through the shared game state, which resolvers may alter, so the code is
 * copied before the lookup starts.
 */
#include "engine/step/result/result_dispatch.h"

#include <array>
#include <string_view>

#include "engine/events/delays/misc_delay.h"
#include "engine/events/pitch_calls/pitch_resolvers.h"
#include "engine/events/delays/rain_delays.h"
#include "engine/events/delays/time_called.h"
#include "engine/grounders/grounder_resolvers.h"
#include "engine/hits/hit_resolvers.h"
#include "engine/outs/out_resolvers.h"
#include "engine/services.h"
#include "engine/steals/pickoff_resolvers.h"
#include "game/helpers/game_flags.h"
#include "game/helpers/matchup_players.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/play_commentary.h"
#include "narration/state.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using Resolver = void (*)();

void PlayBunt(BuntPlay kind) {
  switch (kind) {
    case BuntPlay::GroundBall:
      ResolveGroundBall();
      break;
    case BuntPlay::BuntError:
      ResolveGroundBallError();
      break;
    case BuntPlay::Steal:
      ResolveStealAttempt();
      break;
    // Nothing happens here because `PlayGoodBunt` sends singles to `PlayBuntSingle`, and
    // `PlayBadBunt` never chooses this kind.
    case BuntPlay::Single:
      break;
  }
}

// The bunt single: the fielder by draw, then a pop-up caught or the close
// play at first.
void PlayBuntSingle() {
  struct Fielding {
    int Position;
    int Location;
  };
  // Repeats are weights: positions 1 and 2 come up once in ten each, positions 3 and 5 four times
  // in ten each.
  constexpr std::array<Fielding, 10> kFielders = {{{1, 1}, {2, 2}, {3, 30}, {3, 30}, {3, 30}, {3, 30}, {5, 50},
                                                   {5, 50}, {5, 50}, {5, 50}}};
  game::CurrentPlay& play = game::Game().Play;
  const Fielding f = kFielders[static_cast<std::size_t>(store::RandomInt(10) - 1)];
  // This replaces the position and location that the error draw used, and it must precede the
  // resolvers and the narration, which work from the current play.
  play.FielderPosition = f.Position;
  play.HitLocation = f.Location;
  play.Result = game::ResultCode::Single;
  // One bunt single in twenty turns into the pop-up instead; the rest become the close play.
  if (store::RandomInt(20) == 1) {
    ResolveBuntPopUp();
    return;
  }
  narration::DescribeGrounderStart();
  ResolveBangPlay();
}

// Singles need their own fielder draw; the other kinds use the fielder already set.
void PlayGoodBunt(BuntPlay kind) {
  if (kind == BuntPlay::Single) {
    PlayBuntSingle();
  } else {
    PlayBunt(kind);
  }
}

// A missed squeeze may hang the runner from third.
void PlayBadBunt() {
  game::GameState& g = game::Game();
  game::PitchCalls& k = g.Play.Calls;
  BuntPlay kind = BuntPlay::GroundBall;
  // With no fielder known, position 1 takes the ball, so the error draw has someone to rate.
  if (g.Play.FielderPosition == 0) g.Play.FielderPosition = 1;
  if (DrawBuntError()) kind = BuntPlay::BuntError;
  if (k.SqueezeOn && g.Counts.Strikes < 2) {
    const store::PlayerRecord* batter = game::PlayerAt(g.Counts.BattingSide, g.Counts.CurrentBatter);
    // A missing batter counts as 0, which makes `poor` certain below.
    const int rating = batter != nullptr ? batter->BuntSac : 0;
    const bool quick = store::RandomInt(5) == 1;
    // A rating of 105 is poor when the draw from 1 to 9 is 5 or more, five times in nine; from 110
    // up it never is. At 105 the miss chance is 1/5 + 4/5 * 5/9 * 1/2, about 42 in 100.
    const bool poor = store::RandomInt(9) >= rating - 100;
    const bool missed = quick || (poor && store::RandomInt(2) == 1);
    // A safety squeeze never hangs the runner, a suicide squeeze does so on every miss, and any
    // other kind on one miss in ten.
    const bool hung = missed && k.Squeeze != game::SqueezeKind::Safety &&
                      (k.Squeeze == game::SqueezeKind::Suicide || store::RandomInt(10) == 1);
    if (hung) {
      // The flags and the result are set so that the steal attempt finds the runner from third on
      // his way. This also overrides a bunt error drawn above. `DispatchedResult` still says bad
      // bunt, because it was stored before this function ran.
      k.RunnersGoing = true;
      k.RunnerGoing[3] = true;
      kind = BuntPlay::Steal;
      g.Play.Result = game::ResultCode::Steal;
    }
  }
  PlayBunt(kind);
}

// With a play entered by hand, each runner's steal is told as entered.
void DescribeEnteredSteals() {
  game::GameState& g = game::Game();
  const std::string_view entry = g.Manual.ManualEntryResult.View();
  // The entry's first two letters decide the wording; an entry starting with neither pair adds
  // nothing.
  const bool stole = entry.starts_with("SB");
  if (!stole && !entry.starts_with("CS")) return;
  for (int base = 3; base >= 1; --base) {
    const store::PlayerRecord* runner = game::RunnerAt(base);
    if (!g.Play.Calls.RunnerGoing[base] || runner == nullptr) continue;
    // A runner from first takes the text at index 2, the base he is heading for; from third there
    // is no next base, so the word is given here.
    const std::string_view target = base == 3 ? std::string_view("home") : narration::Names().OrdinalTexts[base + 1];
    game::PlayLine line(game::TrimmedText(runner->LastName.Raw()));
    line += stole ? " stole " : " caught stealing ";
    line += target;
    // The steal total is added for a successful steal outside exhibitions and playoff games.
    if (stole && g.GameType != game::GameKind::Exhibition && !g.PlayoffGame) {
      line += "(";
      line += game::NumberText(runner->BattingExtra[2].SB).View();
      line += ")";
    }
    g.Play.PlayLineCount = 0;
    game::AddPlayLine({line.View()});
  }
}

void PlaySteal() {
  game::GameState& g = game::Game();
  // The attempt is resolved before the entered play is told, so the entry's wording has the last
  // say over the play lines.
  ResolveStealAttempt();
  if (game::PlayEnteredInFull()) DescribeEnteredSteals();
}

void PlayPickoff() {
  game::StepState& s = game::Game().Step;
  // A pickoff can also come from a runner going with no pickoff call made, so the strategy is set
  // here to match before the resolver runs.
  game::Game().Play.Calls.Strategy = game::PitchStrategy::Pickoff;
  ++s.PickoffsThisInning;
  ++s.PickoffsThisBatter;
  ResolvePickoffAttempt();
}

void PlayPitchout() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::PitchCalls& k = g.Play.Calls;
  ++g.Step.PitchoutsThisInning;
  ++g.Step.PitchoutsThisBatter;
  // On a squeeze the runner from third goes; with the bases loaded the two behind him must go as
  // well.
  if (k.SqueezeOn) {
    k.RunnerGoing[3] = true;
    if (game::BasesFromRunners(c) == game::BaseState::Loaded) k.RunnerGoing[2] = k.RunnerGoing[1] = true;
    k.RunnersGoing = true;
  }
  // A pitchout with a runner on the move becomes a steal attempt and skips the pitch log handling
  // below.
  if (k.RunnerGoing[1] || k.RunnerGoing[2] || k.RunnerGoing[3]) {
    ResolveStealAttempt();
    return;
  }
  game::CurrentPlay& play = g.Play;
  // Entries count from 1, so the one at `PitchLogCount` is the latest. If it belongs to the
  // current batter, no new entry is opened.
  const bool logged = play.PitchLogCount >= 1 && play.PitchLog[play.PitchLogCount].BatterSlot == c.CurrentBatter;
  // The capacity test keeps the log in bounds; when it is full the pitch is played without a new
  // entry. The count goes up first so that the new entry is the latest one when it is recorded.
  if (!logged && play.PitchLogCount < game::kPitchLogCapacity) {
    ++play.PitchLogCount;
    RecordPitchLog();
  }
  play.PitchLogSkipFlag = 1;
  ResolvePitchout();
}

// A foul bunt with two strikes is strike three.
void PlayFoul() {
  game::GameState& g = game::Game();
  if (g.Play.Calls.BuntOn && g.Counts.Strikes + 1 == g.Counts.StrikesForStrikeout) {
    // The result is rewritten as well as resolved, because `UpdateCount` would treat a foul as
    // leaving two strikes standing, not as the end of the plate appearance.
    g.Play.Result = game::ResultCode::Strikeout;
    ResolveStrikeout();
    return;
  }
  ResolveFoulBall();
}

// Runners on first and second with nobody out: one grounder in 30000 is a
// triple play.
void PlayGroundBall() {
  const game::GameCounts& c = game::Game().Counts;
  // The draw is made only in this situation, so other grounders use up no random number here.
  if (c.Outs == 0 && c.BaseSituation == game::BaseState::FirstSecond && store::RandomInt(30000) == 1) {
    ResolveGroundBallTriplePlay();
    return;
  }
  ResolveGroundBall();
}

void PlayRainOut() {
  ResolveRainout();
  // The flag is raised after the rainout has been resolved, so the resolver still runs with the
  // game open.
  game::Game().GameOver = true;
}

// One table row; the functions take no arguments and find the play in the game state.
struct Dispatch {
  game::ResultCode Code;
  Resolver Resolve;
};

// Each result and its resolver; a good bunt goes by its kind. A result
// without an entry plays nothing.
constexpr Dispatch kDispatch[] = {
    {game::ResultCode::Strike, &ResolveStrike},
    {game::ResultCode::Ball, &ResolveBall},
    {game::ResultCode::RainDelay, &ResolveRainDelay},
    {game::ResultCode::RainedOut, &PlayRainOut},
    {game::ResultCode::MiscDelay, &ResolveMiscDelay},
    {game::ResultCode::Time, &ResolveTimeCalled},
    {game::ResultCode::BadBunt, &PlayBadBunt},
    {game::ResultCode::Steal, &PlaySteal},
    {game::ResultCode::Pickoff, &PlayPickoff},
    {game::ResultCode::Pitchout, &PlayPitchout},
    {game::ResultCode::CatcherPickoff, &ResolveCatcherPickoff},
    {game::ResultCode::HomeRun, &ResolveHomeRun},
    {game::ResultCode::Single, &ResolveSingle},
    {game::ResultCode::Double, &ResolveDouble},
    {game::ResultCode::Triple, &ResolveTriple},
    {game::ResultCode::OddBasesEmptyHit, &ResolveOddHitBasesEmpty},
    {game::ResultCode::OddBasesEmptyOut, &ResolveOddOutBasesEmpty},
    {game::ResultCode::OddBasesEmptyExtra, &ResolveOddExtraBaseHit},
    {game::ResultCode::WackyEmptySingleOrGroundBall, &ResolveWackyPlay},
    {game::ResultCode::Walk, &ResolveWalk},
    {game::ResultCode::IntentionalWalk, &ResolveIntentionalWalk},
    {game::ResultCode::Strikeout, &ResolveStrikeout},
    {game::ResultCode::GroundBall, &PlayGroundBall},
    {game::ResultCode::FlyOut, &ResolveFlyOut},
    {game::ResultCode::FlyOutError, &ResolveFlyBallError},
    {game::ResultCode::GroundBallError, &ResolveGroundBallError},
    {game::ResultCode::BangBang, &ResolveBangPlay},
    {game::ResultCode::LineOut, &ResolveLineOut},
    {game::ResultCode::PopOut, &ResolvePopOut},
    {game::ResultCode::PopOutError, &ResolvePopUpError},
    {game::ResultCode::Foul, &PlayFoul},
    {game::ResultCode::FoulError, &ResolveDroppedFoul},
    {game::ResultCode::InfieldChance, &ResolveInfieldChance},
    {game::ResultCode::OutfieldChance, &ResolveOutfieldChance},
    {game::ResultCode::RundownGroundBall, &ResolveRundown},
    {game::ResultCode::HitRunner, &ResolveBallHitsRunner},
    {game::ResultCode::StrikeoutError, &ResolveDroppedThirdStrike},
    {game::ResultCode::StrikeoutErrorSecond, &ResolveDroppedThirdStrikeError},
    {game::ResultCode::HitByPitch, &ResolveHitByPitch},
    {game::ResultCode::CatcherInterference, &ResolveCatcherInterference},
    {game::ResultCode::CatcherDinged, &ResolveFoulOffMask},
    {game::ResultCode::Hidden, &ResolveHiddenBallTrick},
    {game::ResultCode::HiddenFailed, &ResolveHiddenBallTrickFailed},
    {game::ResultCode::WildPitch, &ResolveWildPitchPassedBall},
    {game::ResultCode::PassedBall, &ResolveWildPitchPassedBall},
    {game::ResultCode::Balk, &ResolveWildPitchPassedBall},
    {game::ResultCode::BallWildPitch, &ResolveWildPitchPassedBall},
    {game::ResultCode::BallPassedBall, &ResolveWildPitchPassedBall},
};

}  // namespace

void DispatchResult(BuntPlay goodBunt) {
  game::ResultCode& dispatched = game::Game().Step.DispatchedResult;
  const game::ResultCode code = game::Game().Play.Result;
  // Cleared first, so a result without a table entry leaves None and not the code of an earlier
  // step.
  dispatched = game::ResultCode::None;
  if (code == game::ResultCode::GoodBunt) {
    dispatched = code;
    PlayGoodBunt(goodBunt);
    return;
  }
  for (const Dispatch& d : kDispatch) {
    if (d.Code == code) {
      // Stored before the call, from the copied code, so it names what was dispatched even when
      // the resolver changes the play's result. The search stops at the first match, so a second
      // row for the same code would never run.
      dispatched = code;
      d.Resolve();
      return;
    }
  }
}

}  // namespace zephra::engine
