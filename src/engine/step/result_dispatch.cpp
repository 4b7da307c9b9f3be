/*
 * Plays the result of a pitch by looking its code up in a table and calling the resolver found
 * there. Resolvers take no arguments, so what the wrappers here choose, such as the fielder, the
 * runners going or a changed result, reaches them through the shared game state and must be set
 * before the call. A good bunt is handled ahead of the table because it also needs its kind. The
 * step's DispatchedResult keeps the code that was looked up, even where a wrapper changes the
 * play's own result.
 */
#include "engine/step/result_dispatch.h"

#include <array>
#include <string_view>

#include "engine/events/misc_delay.h"
#include "engine/events/pitch_resolvers.h"
#include "engine/events/rain_delays.h"
#include "engine/events/time_called.h"
#include "engine/game/number_text.h"
#include "engine/game/play_lines.h"
#include "engine/grounders/grounder_resolvers.h"
#include "engine/hits/hit_resolvers.h"
#include "engine/outcome/matchup_players.h"
#include "engine/outs/out_resolvers.h"
#include "engine/services.h"
#include "engine/state.h"
#include "engine/steals/pickoff_resolvers.h"
#include "narration/play_commentary.h"
#include "narration/state.h"
#include "store/league/league_tables.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

using Resolver = void (*)();

// Single does nothing here: PlayGoodBunt takes that kind first, and a bad bunt never has it.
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
  // The draw is even over ten rows, so repeated rows are the weights: positions 1 and 2 get one
  // chance in ten each, 3 and 5 get four each. RandomInt counts from 1, hence the - 1 on the
  // index.
  constexpr std::array<Fielding, 10> kFielders = {{{1, 1}, {2, 2}, {3, 30}, {3, 30}, {3, 30}, {3, 30}, {5, 50},
                                                   {5, 50}, {5, 50}, {5, 50}}};
  CurrentPlay& play = Game().Play;
  const Fielding f = kFielders[static_cast<std::size_t>(store::RandomInt(10) - 1)];
  play.FielderPosition = f.Position;
  play.HitLocation = f.Location;
  play.Result = ResultCode::Single;
  if (store::RandomInt(20) == 1) {
    ResolveBuntPopUp();
    return;
  }
  narration::DescribeGrounderStart();
  ResolveBangPlay();
}

void PlayGoodBunt(BuntPlay kind) {
  if (kind == BuntPlay::Single) {
    PlayBuntSingle();
  } else {
    PlayBunt(kind);
  }
}

// A missed squeeze may hang the runner from third.
void PlayBadBunt() {
  GameState& g = Game();
  PitchCalls& k = g.Play.Calls;
  BuntPlay kind = BuntPlay::GroundBall;
  // DrawBuntError finds a fielder only for positions 1 to 9, so an unset position becomes 1 before
  // the draw.
  if (g.Play.FielderPosition == 0) g.Play.FielderPosition = 1;
  if (DrawBuntError()) kind = BuntPlay::BuntError;
  if (k.SqueezeOn && g.Counts.Strikes < 2) {
    const store::PlayerRecord* batter = PlayerAt(g.Counts.BattingSide, g.Counts.CurrentBatter);
    const int rating = batter != nullptr ? batter->BuntSac : 0;
    const bool quick = store::RandomInt(5) == 1;
    // With a rating of 105 a draw of 5 to 9 is poor, 5 in 9; from 110 up none is, and a missing
    // batter's 0 makes every draw poor. At 105 a miss comes to 1/5 + 4/5 * 5/9 * 1/2, about 42 in
    // 100.
    const bool poor = store::RandomInt(9) >= rating - 100;
    const bool missed = quick || (poor && store::RandomInt(2) == 1);
    // A missed suicide squeeze always hangs the runner, a safety squeeze never does, and any other
    // kind does one time in ten.
    const bool hung = missed && k.Squeeze != SqueezeKind::Safety &&
                      (k.Squeeze == SqueezeKind::Suicide || store::RandomInt(10) == 1);
    if (hung) {
      k.RunnersGoing = true;
      k.RunnerGoing[3] = true;
      // The steal takes the place of a bunt error drawn above.
      kind = BuntPlay::Steal;
      g.Play.Result = ResultCode::Steal;
    }
  }
  PlayBunt(kind);
}

// With a play entered by hand, each runner's steal is told as entered.
void DescribeEnteredSteals() {
  GameState& g = Game();
  const std::string_view entry = g.Manual.ManualEntryResult.View();
  const bool stole = entry.starts_with("SB");
  if (!stole && !entry.starts_with("CS")) return;
  for (int base = 3; base >= 1; --base) {
    const store::PlayerRecord* runner = RunnerAt(base);
    if (!g.Play.Calls.RunnerGoing[base] || runner == nullptr) continue;
    // A runner's target is the base after his own, so from first it is OrdinalTexts[2]; third has
    // home instead.
    const std::string_view target = base == 3 ? std::string_view("home") : narration::Names().OrdinalTexts[base + 1];
    PlayLine line(TrimmedText(runner->LastName.Raw()));
    line += stole ? " stole " : " caught stealing ";
    line += target;
    if (stole && g.GameType != GameKind::Exhibition && !g.PlayoffGame) {
      line += "(";
      line += NumberText(runner->BattingExtra[2].SB).View();
      line += ")";
    }
    g.Play.PlayLineCount = 0;
    AddPlayLine({line.View()});
  }
}

void PlaySteal() {
  GameState& g = Game();
  // The resolver runs before the lines are made, so the SB figure they show is read after the
  // steal has been played.
  ResolveStealAttempt();
  if (g.Manual.ManualEntryOn && store::League().LeagueRules.ManualEntryResultsOnly == 0) DescribeEnteredSteals();
}

void PlayPickoff() {
  StepState& s = Game().Step;
  // The strategy is set whatever call was in force, and both counts go up before the resolver
  // runs, so this throw is already counted there.
  Game().Play.Calls.Strategy = PitchStrategy::Pickoff;
  ++s.PickoffsThisInning;
  ++s.PickoffsThisBatter;
  ResolvePickoffAttempt();
}

void PlayPitchout() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  PitchCalls& k = g.Play.Calls;
  ++g.Step.PitchoutsThisInning;
  ++g.Step.PitchoutsThisBatter;
  // Under a squeeze the runner on third is going when the pitchout comes, and with the bases
  // loaded the two behind him go too. A runner going, from a squeeze or not, makes this a steal
  // attempt, which returns before the pitch log is touched here.
  if (k.SqueezeOn) {
    k.RunnerGoing[3] = true;
    if (BasesFromRunners(c) == BaseState::Loaded) k.RunnerGoing[2] = k.RunnerGoing[1] = true;
    k.RunnersGoing = true;
  }
  if (k.RunnerGoing[1] || k.RunnerGoing[2] || k.RunnerGoing[3]) {
    ResolveStealAttempt();
    return;
  }
  CurrentPlay& play = g.Play;
  // The log counts from 1, so PitchLog[PitchLogCount] is the latest entry, and the count is tested
  // first because an empty log has none. A batter who already has the latest entry gets no second
  // one, and a full log takes no more.
  const bool logged = play.PitchLogCount >= 1 && play.PitchLog[play.PitchLogCount].BatterSlot == c.CurrentBatter;
  if (!logged && play.PitchLogCount < kPitchLogCapacity) {
    ++play.PitchLogCount;
    RecordPitchLog();
  }
  play.PitchLogSkipFlag = 1;
  ResolvePitchout();
}

// A foul bunt with two strikes is strike three.
void PlayFoul() {
  GameState& g = Game();
  // The limit comes from the game state: at 3, a count of two strikes gives 2 + 1 == 3. Without
  // the bunt on, a foul goes to the ordinary resolver at any count.
  if (g.Play.Calls.BuntOn && g.Counts.Strikes + 1 == g.Counts.StrikesForStrikeout) {
    g.Play.Result = ResultCode::Strikeout;
    ResolveStrikeout();
    return;
  }
  ResolveFoulBall();
}

// Runners on first and second with nobody out: one grounder in 30000 is a
// triple play.
void PlayGroundBall() {
  const GameCounts& c = Game().Counts;
  // The draw stands last, so it is made only in this situation. Bunted grounders go straight to
  // ResolveGroundBall and never get this chance.
  if (c.Outs == 0 && c.BaseSituation == BaseState::FirstSecond && store::RandomInt(30000) == 1) {
    ResolveGroundBallTriplePlay();
    return;
  }
  ResolveGroundBall();
}

void PlayRainOut() {
  ResolveRainout();
  Game().GameOver = true;
}

struct Dispatch {
  ResultCode Code;
  Resolver Resolve;
};

// Each result and its resolver; a good bunt goes by its kind. A result
// without an entry plays nothing.
constexpr Dispatch kDispatch[] = {
    {ResultCode::Strike, &ResolveStrike},
    {ResultCode::Ball, &ResolveBall},
    {ResultCode::RainDelay, &ResolveRainDelay},
    {ResultCode::RainedOut, &PlayRainOut},
    {ResultCode::MiscDelay, &ResolveMiscDelay},
    {ResultCode::Time, &ResolveTimeCalled},
    {ResultCode::BadBunt, &PlayBadBunt},
    {ResultCode::Steal, &PlaySteal},
    {ResultCode::Pickoff, &PlayPickoff},
    {ResultCode::Pitchout, &PlayPitchout},
    {ResultCode::CatcherPickoff, &ResolveCatcherPickoff},
    {ResultCode::HomeRun, &ResolveHomeRun},
    {ResultCode::Single, &ResolveSingle},
    {ResultCode::Double, &ResolveDouble},
    {ResultCode::Triple, &ResolveTriple},
    {ResultCode::OddBasesEmptyHit, &ResolveOddHitBasesEmpty},
    {ResultCode::OddBasesEmptyOut, &ResolveOddOutBasesEmpty},
    {ResultCode::OddBasesEmptyExtra, &ResolveOddExtraBaseHit},
    {ResultCode::WackyEmptySingleOrGroundBall, &ResolveWackyPlay},
    {ResultCode::Walk, &ResolveWalk},
    {ResultCode::IntentionalWalk, &ResolveIntentionalWalk},
    {ResultCode::Strikeout, &ResolveStrikeout},
    {ResultCode::GroundBall, &PlayGroundBall},
    {ResultCode::FlyOut, &ResolveFlyOut},
    {ResultCode::FlyOutError, &ResolveFlyBallError},
    {ResultCode::GroundBallError, &ResolveGroundBallError},
    {ResultCode::BangBang, &ResolveBangPlay},
    {ResultCode::LineOut, &ResolveLineOut},
    {ResultCode::PopOut, &ResolvePopOut},
    {ResultCode::PopOutError, &ResolvePopUpError},
    {ResultCode::Foul, &PlayFoul},
    {ResultCode::FoulError, &ResolveDroppedFoul},
    {ResultCode::InfieldChance, &ResolveInfieldChance},
    {ResultCode::OutfieldChance, &ResolveOutfieldChance},
    {ResultCode::RundownGroundBall, &ResolveRundown},
    {ResultCode::HitRunner, &ResolveBallHitsRunner},
    {ResultCode::StrikeoutError, &ResolveDroppedThirdStrike},
    {ResultCode::StrikeoutErrorSecond, &ResolveDroppedThirdStrikeError},
    {ResultCode::HitByPitch, &ResolveHitByPitch},
    {ResultCode::CatcherInterference, &ResolveCatcherInterference},
    {ResultCode::CatcherDinged, &ResolveFoulOffMask},
    {ResultCode::Hidden, &ResolveHiddenBallTrick},
    {ResultCode::HiddenFailed, &ResolveHiddenBallTrickFailed},
    {ResultCode::WildPitch, &ResolveWildPitchPassedBall},
    {ResultCode::PassedBall, &ResolveWildPitchPassedBall},
    {ResultCode::Balk, &ResolveWildPitchPassedBall},
    {ResultCode::BallWildPitch, &ResolveWildPitchPassedBall},
    {ResultCode::BallPassedBall, &ResolveWildPitchPassedBall},
};

}  // namespace

void DispatchResult(BuntPlay goodBunt) {
  ResultCode& dispatched = Game().Step.DispatchedResult;
  // Copied by value, because PlayBadBunt and PlayFoul can rewrite Play.Result while they run.
  const ResultCode code = Game().Play.Result;
  dispatched = ResultCode::None;
  if (code == ResultCode::GoodBunt) {
    dispatched = code;
    PlayGoodBunt(goodBunt);
    return;
  }
  // DispatchedResult is set before the resolver is called, and stays None when the table has no
  // entry for the code.
  for (const Dispatch& d : kDispatch) {
    if (d.Code == code) {
      dispatched = code;
      d.Resolve();
      return;
    }
  }
}

}  // namespace zephra::engine
