/*
 * Writes the commentary and play lines that come ahead of the outcome, although the result has
 * already been drawn and decides which of them fit. WritePrePitchLines keeps the order: general
 * commentary, a relief pitcher if the mound is empty, the matchup, the steal jump, then runners,
 * called-off steal, pitchout and swing. It does more than write text, since it can bring in a
 * pitcher and change the running calls in Play.Calls that later phases read.
 */
#include "engine/step/pre_pitch_lines.h"

#include <algorithm>
#include <array>

#include "engine/game/game_start_snapshot.h"
#include "engine/game/play_lines.h"
#include "engine/outcome/matchup_players.h"
#include "engine/state.h"
#include "engine/step/computer_decisions.h"
#include "engine/step/play_mode.h"
#include "manager/game_decisions.h"
#include "narration/play_commentary.h"
#include "narration/state.h"
#include "store/cursors.h"
#include "store/random.h"
#include "store/setup/setup_state.h"

namespace zephra::engine {

namespace {

bool HitAndRun(const PitchCalls& k) { return k.HitAndRunOn || k.RunAndHitOn; }

bool PitcherFacedNobody() {
  const GameState& g = Game();
  const store::PlayerRecord* pitcher = PlayerAt(g.Counts.FieldingSide, g.Counts.CurrentPitcher);
  if (pitcher == nullptr) return false;
  if (!g.PlayoffGame) return pitcher->Pitching[3].BF == 0;
  const int side = g.Counts.FieldingSide;
  const int slot = g.Counts.CurrentPitcher;
  // Playoff totals run across games, so they are compared with the snapshot from the start of this
  // one: 12 batters then and 12 now means he has faced nobody today.
  return store::Sides().SidePlayoffStats(side, slot).PlayoffPitching.BF ==
         GameStart().PlayoffPitchingAtGameStart(side, slot).BF;
}

void Commentary() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  const PitchCalls& k = g.Play.Calls;
  const store::SetupRecord& setup = store::Setup();
  store::Cursor().CurrentSide = c.FieldingSide;
  if (PitcherFacedNobody() && setup.NewPitcherComments != 0 && c.Balls == 0 && c.Strikes == 0) {
    narration::ColorNewPitcherComments();
  }
  // First and third with fewer than two outs earns an infield comment even when the infield plays
  // at its normal depth.
  const bool cornersIn = c.Outs < 2 && c.BaseSituation == BaseState::FirstThird && k.Infield == InfieldAlignment::Normal;
  if ((k.Infield != InfieldAlignment::Normal || cornersIn) && !g.PlayWithoutScreen) {
    narration::ColorInfieldAlignmentComments();
  }
  if (setup.BatterComments != 0) narration::ColorPrePitchComments();
  if (setup.BaseRunnerSituation != 0 || k.Outfield != OutfieldAlignment::Normal) narration::ColorBaseSituationComments();
}

bool NoMatchupComment(ResultCode r) {
  constexpr std::array<ResultCode, 7> kCodes = {ResultCode::IntentionalWalk, ResultCode::Pickoff,
                                                ResultCode::RainDelay,       ResultCode::Hidden,
                                                ResultCode::HiddenFailed,    ResultCode::MiscDelay,
                                                ResultCode::RainedOut};
  return std::ranges::find(kCodes, r) != kCodes.end();
}

void RunnersGoingLines() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  PitchCalls& k = g.Play.Calls;
  bool write = false;
  // The tests run from weak to strong and a later one overrules an earlier one. An intentional
  // walk silences the runners, a squeeze or a full count with two outs brings the lines back, and
  // a hidden-ball result silences them for good.
  if (k.RunnersGoing && !k.PickoffAttempt) write = true;
  if (HitAndRun(k) && k.Strategy != PitchStrategy::Pickoff) write = true;
  if (HitAndRun(k) && k.Strategy == PitchStrategy::Pitchout) {
    write = true;
    // A pitchout on a hit-and-run leaves the runners moving without a swing, so they count as
    // going from here on.
    k.RunnersGoing = true;
  }
  if (k.IntentionalWalkOn) write = false;
  if (k.SqueezeOn) write = true;
  if (c.Balls + 1 == c.BallsForWalk && c.Strikes + 1 == c.StrikesForStrikeout && c.Outs == 2) write = true;
  if (g.Play.Result == ResultCode::Hidden || g.Play.Result == ResultCode::HiddenFailed) {
    write = false;
    k.RunnersGoing = false;
  }
  if (write) DescribeRunnersGoing();
}

std::string_view LastName(const store::PlayerRecord* player) {
  return player != nullptr ? TrimmedText(player->LastName.Raw()) : std::string_view();
}

void StealCalledOffLines() {
  GameState& g = Game();
  // A manually entered play drops the called-off steal altogether, so no line about a poor jump
  // appears beside it.
  if (g.Manual.ManualEntryOn) g.Play.StealCalledOff = 0;
  if (g.Play.StealCalledOff != 1) return;
  const std::string_view runner = LastName(RunnerAt(1));
  constexpr std::array<std::string_view, 10> kJumps = {
      " didn't get a jump",      " can't get a jump",          " didn't get a good jump", " didn't get a big lead",
      " can't get a big lead",   " unable to get a good jump", " starts and stops",       " didn't get a good jump",
      " didn't get a good jump", " didn't get a good jump"};
  // RandomInt counts from 1, hence the minus one. The good-jump wording fills four of the ten
  // places and so comes up four times in ten.
  AddPlayLine({runner, kJumps[static_cast<std::size_t>(store::RandomInt(10) - 1)]});
  if (store::RandomInt(500) != 1) return;
  // Takes the place of the jump line just written, and the next line completes the sentence.
  ReplacePlayLine({runner, " slipped and fell"});
  AddPlayLine({"and got back safely"});
}

std::string_view Phrase(int id) { return narration::Phrases().Table.Text(id, store::PickPhraseVariant()); }

void PitchoutLines() {
  GameState& g = Game();
  const PitchCalls& k = g.Play.Calls;
  if (k.Strategy != PitchStrategy::Pitchout) return;
  if (k.BuntOn) {
    const std::string_view batter = LastName(PlayerAt(g.Counts.BattingSide, g.Counts.CurrentBatter));
    const int squares = store::RandomInt(10);
    if (squares == 1) {
      AddPlayLine({batter, " squares to bunt"});
    } else if (squares == 2) {
      AddPlayLine({batter, " squares"});
    } else {
      AddPlayLine({batter, " ", Phrase(99)});
    }
    // A bunt for a hit or with the bases empty is described as an attempt without a draw;
    // otherwise it happens one time in three. The attempt replaces the squaring line, so the
    // batter gets a single line.
    const bool tries = k.Bunt == BuntKind::ForHit || store::RandomInt(3) == 1 || g.Counts.BaseSituation == BaseState::Empty;
    if (tries) {
      const int word = store::RandomInt(10);
      ReplacePlayLine({batter, word <= 2 ? " tries to bunt" : word == 3 ? " to lay one down" : " to bunt"});
    }
  }
  AddPlayLine({Phrase(386)});
}

bool SwingShown(ResultCode r) {
  constexpr std::array<ResultCode, 20> kSwings = {
      ResultCode::OutfieldChance, ResultCode::InfieldChance, ResultCode::WackyEmptySingleOrGroundBall,
      ResultCode::Single,         ResultCode::Double,        ResultCode::Triple,
      ResultCode::HomeRun,        ResultCode::GroundBall,    ResultCode::GroundBallError,
      ResultCode::LineOut,        ResultCode::PopOut,        ResultCode::FlyOut,
      ResultCode::FlyOutError,    ResultCode::PopOutError,   ResultCode::Foul,
      ResultCode::FoulError,      ResultCode::HitRunner,     ResultCode::RundownGroundBall,
      ResultCode::BangBang,       ResultCode::CatcherDinged};
  constexpr std::array<ResultCode, 5> kNever = {ResultCode::HiddenFailed, ResultCode::RainDelay, ResultCode::Hidden,
                                                ResultCode::MiscDelay, ResultCode::RainedOut};
  if (std::ranges::find(kSwings, r) != kSwings.end()) return true;
  // With the bunt on, a result outside the first list, such as a ball, still counts as a swing; a
  // rain delay does not.
  return Game().Play.Calls.BuntOn && std::ranges::find(kNever, r) == kNever.end();
}

}  // namespace

void WritePrePitchLines() {
  GameState& g = Game();
  PitchCalls& k = g.Play.Calls;
  Commentary();
  // Filled before the matchup comments, which would otherwise have no pitcher to speak of. With a
  // person managing the defence on screen, the empty spot is left alone.
  if (g.Counts.Fielders(g.Counts.FieldingSide, 1) == 0 &&
      (g.Records.FieldingManagerType == ManagerType::Computer || g.PlayWithoutScreen)) {
    manager::ChooseReliefPitcher();
  }
  if (!NoMatchupComment(g.Play.Result)) narration::ColorMatchupComments();
  // Comes before the line writers, so they describe the running calls as they stand after the
  // jump.
  ApplyStealJump();
  if (k.IntentionalWalkOn) {
    k.RunnersGoing = k.HitAndRunOn = k.RunAndHitOn = false;
    // The flags for each base are cleared too, since DescribeRunnersGoing names runners from them
    // and not from RunnersGoing.
    k.RunnerGoing = {};
  }
  RunnersGoingLines();
  StealCalledOffLines();
  PitchoutLines();
  if (SwingShown(g.Play.Result)) narration::ColorBatterSwingPhrase();
}

}  // namespace zephra::engine
