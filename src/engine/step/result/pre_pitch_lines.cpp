/*
 * Writes the text that comes before a pitch is resolved, once the result code is already known.
 * General commentary comes first, then a reliever if the mound is empty, then the matchup comment,
 * the steal jump and the lines for runners, called-off steals and pitchouts, with the swing phrase
 * last. The steps share the current play's calls, and some of them change those calls as well as
 * describing them, so their order matters to the resolver that follows.
 */
#include "engine/step/result/pre_pitch_lines.h"

#include <algorithm>
#include <array>

#include "engine/step/computer_decisions.h"
#include "engine/step/innings/play_mode.h"
#include "game/helpers/matchup_players.h"
#include "game/parts/game_start_snapshot.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "manager/game_decisions.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "narration/state.h"
#include "store/state/cursors.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"

namespace zephra::engine {

namespace {

bool HitAndRun(const game::PitchCalls& k) { return k.HitAndRunOn || k.RunAndHitOn; }

// In a playoff game the batters faced are compared with the count saved at game start: 57 then and
// 57 now means nobody yet today. Outside the playoffs a plain zero is the test. A missing pitcher
// answers false, so no new-pitcher comment is made for an empty mound.
bool PitcherFacedNobody() {
  const game::GameState& g = game::Game();
  const store::PlayerRecord* pitcher = game::PlayerAt(g.Counts.FieldingSide, g.Counts.CurrentPitcher);
  if (pitcher == nullptr) return false;
  if (!g.PlayoffGame) return pitcher->Pitching[3].BF == 0;
  const int side = g.Counts.FieldingSide;
  const int slot = g.Counts.CurrentPitcher;
  return store::Sides().SidePlayoffStats(side, slot).PlayoffPitching.BF ==
         game::GameStart().PlayoffPitchingAtGameStart(side, slot).BF;
}

void Commentary() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::PitchCalls& k = g.Play.Calls;
  const store::SetupRecord& setup = store::Setup();
  // The cursor is shared state and is left on the fielding side when this returns.
  store::Cursor().CurrentSide = c.FieldingSide;
  if (PitcherFacedNobody() && setup.NewPitcherComments != 0 && c.Balls == 0 && c.Strikes == 0) {
    narration::ColorNewPitcherComments();
  }
  // A normal infield still earns the alignment comment with runners on first and third and fewer
  // than two outs.
  const bool cornersIn = c.Outs < 2 && c.BaseSituation == game::BaseState::FirstThird && k.Infield == game::InfieldAlignment::Normal;
  if ((k.Infield != game::InfieldAlignment::Normal || cornersIn) && !g.PlayWithoutScreen) {
    narration::ColorInfieldAlignmentComments();
  }
  if (setup.BatterComments != 0) narration::ColorPrePitchComments();
  if (setup.BaseRunnerSituation != 0 || k.Outfield != game::OutfieldAlignment::Normal) narration::ColorBaseSituationComments();
}

bool NoMatchupComment(game::ResultCode r) {
  constexpr std::array<game::ResultCode, 7> kCodes = {game::ResultCode::IntentionalWalk, game::ResultCode::Pickoff,
                                                game::ResultCode::RainDelay,       game::ResultCode::Hidden,
                                                game::ResultCode::HiddenFailed,    game::ResultCode::MiscDelay,
                                                game::ResultCode::RainedOut};
  return std::ranges::find(kCodes, r) != kCodes.end();
}

// The tests run in order of rising precedence, each later one overriding the earlier. An
// intentional walk silences the line, a squeeze brings it back, and a hidden-ball result has the
// last word.
void RunnersGoingLines() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::PitchCalls& k = g.Play.Calls;
  bool write = false;
  if (k.RunnersGoing && !k.PickoffAttempt) write = true;
  if (HitAndRun(k) && k.Strategy != game::PitchStrategy::Pickoff) write = true;
  // This changes the play as well as the text: the runners are marked as going on a pitchout with
  // a hit-and-run or run-and-hit.
  if (HitAndRun(k) && k.Strategy == game::PitchStrategy::Pitchout) {
    write = true;
    k.RunnersGoing = true;
  }
  if (k.IntentionalWalkOn) write = false;
  if (k.SqueezeOn) write = true;
  // With four balls for a walk and three strikes for a strikeout, this is a 3-2 count with two
  // outs; no running call is needed for the line.
  if (c.Balls + 1 == c.BallsForWalk && c.Strikes + 1 == c.StrikesForStrikeout && c.Outs == 2) write = true;
  if (g.Play.Result == game::ResultCode::Hidden || g.Play.Result == game::ResultCode::HiddenFailed) {
    write = false;
    k.RunnersGoing = false;
  }
  if (write) DescribeRunnersGoing();
}

// A missing player gives an empty view, so callers can build a line without a null check.
std::string_view LastName(const store::PlayerRecord* player) {
  return player != nullptr ? game::TrimmedText(player->LastName.Raw()) : std::string_view();
}

void StealCalledOffLines() {
  game::GameState& g = game::Game();
  // A play entered by hand drops the flag itself, so later readers of it see no called-off steal
  // either.
  if (g.Manual.ManualEntryOn) g.Play.StealCalledOff = 0;
  if (g.Play.StealCalledOff != 1) return;
  const std::string_view runner = LastName(game::RunnerAt(1));
  // Repeated entries act as weights: " didn't get a good jump" fills four of the ten places and so
  // comes up four times in ten.
  constexpr std::array<std::string_view, 10> kJumps = {
      " didn't get a jump",      " can't get a jump",          " didn't get a good jump", " didn't get a big lead",
      " can't get a big lead",   " unable to get a good jump", " starts and stops",       " didn't get a good jump",
      " didn't get a good jump", " didn't get a good jump"};
  game::AddPlayLine({runner, kJumps[static_cast<std::size_t>(store::RandomInt(10) - 1)]});
  // One time in 500 the line just added is replaced by the slip, and a second line brings the
  // runner back.
  if (store::RandomInt(500) != 1) return;
  game::ReplacePlayLine({runner, " slipped and fell"});
  game::AddPlayLine({"and got back safely"});
}

// A bunt call adds the batter's line ahead of the pitchout phrase. That line may be rewritten by a
// second draw, so the replacement has to come before the phrase is added, while the batter's line
// is still the latest one.
void PitchoutLines() {
  game::GameState& g = game::Game();
  const game::PitchCalls& k = g.Play.Calls;
  if (k.Strategy != game::PitchStrategy::Pitchout) return;
  if (k.BuntOn) {
    const std::string_view batter = LastName(game::PlayerAt(g.Counts.BattingSide, g.Counts.CurrentBatter));
    // Each of the first two wordings comes up one time in ten, the phrase the other eight.
    const int squares = store::RandomInt(10);
    if (squares == 1) {
      game::AddPlayLine({batter, " squares to bunt"});
    } else if (squares == 2) {
      game::AddPlayLine({batter, " squares"});
    } else {
      game::AddPlayLine({batter, " ", narration::Phrase(99)});
    }
    // The draw is skipped for a bunt for a hit, so reordering these tests would shift the random
    // numbers that later steps receive.
    const bool tries = k.Bunt == game::BuntKind::ForHit || store::RandomInt(3) == 1 || g.Counts.BaseSituation == game::BaseState::Empty;
    if (tries) {
      // Two in ten give the first wording, one in ten the second, seven in ten the last.
      const int word = store::RandomInt(10);
      game::ReplacePlayLine({batter, word <= 2 ? " tries to bunt" : word == 3 ? " to lay one down" : " to bunt"});
    }
  }
  game::AddPlayLine({narration::Phrase(386)});
}

// Results in the first list show a swing whatever was called. Otherwise a bunt call is enough,
// except for delays, rainouts and hidden-ball results, where no pitch is offered at.
bool SwingShown(game::ResultCode r) {
  constexpr std::array<game::ResultCode, 20> kSwings = {
      game::ResultCode::OutfieldChance, game::ResultCode::InfieldChance, game::ResultCode::WackyEmptySingleOrGroundBall,
      game::ResultCode::Single,         game::ResultCode::Double,        game::ResultCode::Triple,
      game::ResultCode::HomeRun,        game::ResultCode::GroundBall,    game::ResultCode::GroundBallError,
      game::ResultCode::LineOut,        game::ResultCode::PopOut,        game::ResultCode::FlyOut,
      game::ResultCode::FlyOutError,    game::ResultCode::PopOutError,   game::ResultCode::Foul,
      game::ResultCode::FoulError,      game::ResultCode::HitRunner,     game::ResultCode::RundownGroundBall,
      game::ResultCode::BangBang,       game::ResultCode::CatcherDinged};
  constexpr std::array<game::ResultCode, 5> kNever = {game::ResultCode::HiddenFailed, game::ResultCode::RainDelay, game::ResultCode::Hidden,
                                                game::ResultCode::MiscDelay, game::ResultCode::RainedOut};
  if (std::ranges::find(kSwings, r) != kSwings.end()) return true;
  return game::Game().Play.Calls.BuntOn && std::ranges::find(kNever, r) == kNever.end();
}

}  // namespace

void WritePrePitchLines() {
  game::GameState& g = game::Game();
  game::PitchCalls& k = g.Play.Calls;
  Commentary();
  // Slot 1 holds the pitcher, and 0 means nobody stands there. A reliever is chosen here for a
  // computer manager or a game without the screen; otherwise the mound is left as it is.
  if (g.Counts.Fielders(g.Counts.FieldingSide, 1) == 0 &&
      (g.Records.FieldingManagerType == game::ManagerType::Computer || g.PlayWithoutScreen)) {
    manager::ChooseReliefPitcher();
  }
  if (!NoMatchupComment(g.Play.Result)) narration::ColorMatchupComments();
  ApplyStealJump();
  // The running calls are cleared before the runner lines are written, so a walk given on purpose
  // does not announce a hit-and-run.
  if (k.IntentionalWalkOn) {
    k.RunnersGoing = k.HitAndRunOn = k.RunAndHitOn = false;
    k.RunnerGoing = {};
  }
  RunnersGoingLines();
  StealCalledOffLines();
  PitchoutLines();
  if (SwingShown(g.Play.Result)) narration::ColorBatterSwingPhrase();
}

}  // namespace zephra::engine
