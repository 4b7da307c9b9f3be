/*
 * Charges wild pitches, passed balls and balks, takes them back when needed, and plays out a throw
 * to the plate after one. Charging and taking back share the same helpers, so both reach the same
 * stat lines, in a playoff game or not. In the play at the plate the throw is told first, then the
 * ruling, and then the runners still on base move up in order from third. The pickoff move told
 * before a balk is worked out here as well.
 */
#include "engine/events/wild_pitch/wild_pitch_plays.h"

#include <string_view>

#include "engine/credits/byte_counters.h"
#include "engine/frame/play_runners.h"
#include "engine/steals/steal_steps.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

constexpr int kPitcher = 1;
constexpr int kCatcher = 2;
constexpr int kSlideToPlate = 3;
constexpr int kSafeSound = 40;

store::PlayerRecord* CatcherRecord() {
  const game::GameCounts& c = game::Game().Counts;
  const int slot = c.Fielders(c.FieldingSide, kCatcher);
  // Null when nobody is catching or the slot is out of range; OnCatcherCounts then counts nothing.
  return slot != 0 && store::PerSlot<int>::Contains(c.FieldingSide, slot) ? game::PlayerAt(c.FieldingSide, slot) : nullptr;
}

store::PlayoffStatsRecord* CatcherPlayoffLine() {
  const game::GameCounts& c = game::Game().Counts;
  const int slot = c.Fielders(c.FieldingSide, kCatcher);
  if (slot == 0 || !store::PerSlot<int>::Contains(c.FieldingSide, slot)) return nullptr;
  return &store::Sides().SidePlayoffStats(c.FieldingSide, slot);
}

store::PitchingStatLine& PitcherPlayoffLine() {
  const game::GameCounts& c = game::Game().Counts;
  return store::Sides().SidePlayoffStats(c.FieldingSide, c.CurrentPitcher).PlayoffPitching;
}

// The lines a pitcher's charge goes to: the playoff line, or the
// replay-season and game lines.
template <class Apply>
void OnPitcherLines(Apply apply) {
  if (game::Game().PlayoffGame) {
    apply(PitcherPlayoffLine());
    return;
  }
  store::PlayerRecord& pitcher = game::Pitcher();
  for (int set = 2; set <= 3; ++set) apply(pitcher.Pitching[set]);
}

template <class Apply>
void OnCatcherCounts(Apply apply) {
  if (game::Game().PlayoffGame) {
    if (store::PlayoffStatsRecord* line = CatcherPlayoffLine()) apply(line->PlayoffPassedBalls);
    return;
  }
  store::PlayerRecord* catcher = CatcherRecord();
  if (catcher == nullptr) return;
  for (int set = 2; set <= 3; ++set) apply(catcher->PassedBalls[set]);
}

// The runner on `base` moves up a base on the line that tells it.
void RunnerMovesUp(int base, std::string_view tail) {
  // Writes the line, path and marker but leaves the runner where he is. The caller advances him
  // afterwards, since his name is looked up by the base he still holds.
  game::AddPlayLine({game::RunnerName(base), tail});
  const int line = game::CurrentPlayLine();
  game::SetPathPoint(line, base, base + 1);
  game::SetMarkerCode(line, game::marker::kStandard);
}

void TellThrowToPitcher() {
  game::CurrentPlay& play = game::Game().Play;
  play.RunnerNameText = game::RunnerName(3);
  // The view points into the play's own name text, which must not change until the lines below are
  // written.
  const std::string_view runner = play.RunnerNameText.View();
  game::AddPlayLine({"they'll have a play on ", runner});
  const int v = RandomInt(10);
  const std::string_view verb = v <= 2 ? " tosses to " : v <= 4 ? " fires to " : " flips to ";
  game::AddPlayLine({game::FielderName(kCatcher), verb, game::FielderName(kPitcher)});
  // Seven draws in ten add no slide, dive or tag line.
  const int d = RandomInt(10);
  if (d == 1) {
    game::AddPlayLine({runner, " slides"});
  } else if (d == 2) {
    game::AddPlayLine({runner, " dives"});
  } else if (d == 3) {
    game::AddPlayLine({game::FielderName(kPitcher), " dives to make a tag "});
  }
  // Noted before the ruling, while the runner is still on third.
  play.SlidingRunnerSlot = game::Game().Counts.RunnerOnBase[3];
  play.SlideKind = kSlideToPlate;
  if (RandomInt(5) == 1) {
    game::AddPlayLine({".."});
    if (RandomInt(5) == 1) game::AddPlayLine({".."});
  }
}

// Out at the plate: the pitcher's putout, the catcher's assist. An out
// that ended the inning, or one on the only runner, advanced nobody: the
// wild pitch or passed ball is taken back.
void OutAtPlate() {
  game::GameState& g = game::Game();
  // Read before the out is recorded, because that changes the bases.
  const bool onlyRunner = g.Counts.BaseSituation == game::BaseState::Third;
  game::ReplacePlayLine({"out!"});
  g.Scoring.PlayDescription += ", runner out";
  RecordOutOnBase(3, kPitcher, kCatcher);
  if (!g.PlayWithoutScreen) game::SetCrowdReaction();
  // With runners on first and third and one out, the charge stands because the other runner moves
  // up. With two out, or with third alone taken, it is taken back.
  if (g.Counts.Outs < 3 && !onlyRunner) return;
  if (g.Play.Result == game::ResultCode::WildPitch) TakeBackWildPitch();
  if (g.Play.Result == game::ResultCode::PassedBall) TakeBackPassedBall();
}

}  // namespace

void ChargeWildPitchToPitcher() {
  OnPitcherLines([](store::PitchingStatLine& line) { RaiseByte(line.WP); });
}

void ChargeBalkToPitcher() {
  OnPitcherLines([](store::PitchingStatLine& line) { RaiseByteTo255(line.BK); });
}

void ChargePassedBallToCatcher() {
  OnCatcherCounts([](std::uint8_t& count) { RaiseByte(count); });
}

void TakeBackWildPitch() {
  OnPitcherLines([](store::PitchingStatLine& line) { LowerAboveZero(line.WP); });
}

void TakeBackPassedBall() {
  OnCatcherCounts([](std::uint8_t& count) { LowerAboveZero(count); });
}

void ResolvePlayAtPlateOnWildPitch() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  TellThrowToPitcher();
  game::OpenPlayLine();
  // Three draws in ten are out at the plate.
  if (RandomInt(10) <= 3) {
    OutAtPlate();
  } else {
    game::ReplacePlayLine({"safe!"});
    game::SetCrowdReactionByTeam();
    game::SetExtraSound(game::CurrentPlayLine(), kSafeSound);
  }
  // After a third out nobody else moves up.
  if (c.Outs >= 3) return;
  if (c.RunnerOnBase[3] != 0) {
    RunnerMovesUp(3, " scores");
    // When ScoreRunnerFrom returns true the play stops here and the trailing runners stay put.
    if (ScoreRunnerFrom(3)) return;
  }
  // Second is cleared before the runner from first is sent there.
  if (c.RunnerOnBase[2] != 0) {
    RunnerMovesUp(2, " to third");
    AdvanceRunnerFrom(2);
  }
  if (c.RunnerOnBase[1] != 0) {
    RunnerMovesUp(1, " to second");
    AdvanceRunnerFrom(1);
  }
}

// The base the move went to: the one the pickoff call named, else the
// lead runner's.
void DescribeBalkPickoffMove() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  int base = play.Calls.PickoffTargetBase;
  // A target that is not a base, or has no runner on it, falls back to the highest base taken:
  // with first and second occupied, that is second.
  if (base < 1 || base > 3 || g.Counts.RunnerOnBase[base] == 0) {
    base = 0;
    for (int b = 1; b <= 3; ++b) {
      if (g.Counts.RunnerOnBase[b] != 0) base = b;
    }
  }
  // With the bases empty there is no move to tell, and the open line is left as it is.
  if (base == 0) return;
  g.Step.ThrowTargetBase = base;
  // By fielding number the first baseman is 3, the second baseman 4 and the third baseman 5. At
  // second base the shortstop, 6, takes the throw one time in three.
  play.RelayPosition = base + 2;
  if (base == 2 && RandomInt(3) == 1) play.RelayPosition = 6;
  play.RunnerNameText = game::RunnerName(base);
  const int v = RandomInt(10);
  const std::string_view verb = v <= 3 ? " throws to " : v == 4 ? " throws quickly to " : " fires to ";
  const std::string_view word = BaseWord(base);
  const int d = RandomInt(10);
  // Seven draws in ten name the pitcher and use the verb drawn above; the others ignore it.
  if (d <= 2) {
    game::ReplacePlayLine({"quick throw to ", word});
  } else if (d == 3) {
    game::ReplacePlayLine({"quick move to ", word});
  } else {
    game::ReplacePlayLine({game::PitcherName(), verb, word});
  }
  MarkThrow(100 + base, base, play.RelayPosition, base);
  game::AddPlayLine({"safe"});
}

}  // namespace zephra::engine
