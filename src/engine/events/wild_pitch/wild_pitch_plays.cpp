#include "engine/events/wild_pitch/wild_pitch_plays.h"

#include <string_view>

#include "engine/credits/byte_counters.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/game/play_lines.h"
#include "engine/outcome/matchup_players.h"
#include "engine/state.h"
#include "engine/steals/steal_steps.h"
#include "gamescreen/crowd_reactions.h"
#include "store/random.h"
#include "store/sides.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

constexpr int kPitcher = 1;
constexpr int kCatcher = 2;
constexpr int kSlideToPlate = 3;
constexpr int kSafeSound = 40;

store::PlayerRecord* CatcherRecord() {
  const GameCounts& c = Game().Counts;
  const int slot = c.Fielders(c.FieldingSide, kCatcher);
  return slot != 0 && store::PerSlot<int>::Contains(c.FieldingSide, slot) ? PlayerAt(c.FieldingSide, slot) : nullptr;
}

store::PlayoffStatsRecord* CatcherPlayoffLine() {
  const GameCounts& c = Game().Counts;
  const int slot = c.Fielders(c.FieldingSide, kCatcher);
  if (slot == 0 || !store::PerSlot<int>::Contains(c.FieldingSide, slot)) return nullptr;
  return &store::Sides().SidePlayoffStats(c.FieldingSide, slot);
}

store::PitchingStatLine& PitcherPlayoffLine() {
  const GameCounts& c = Game().Counts;
  return store::Sides().SidePlayoffStats(c.FieldingSide, c.CurrentPitcher).PlayoffPitching;
}

// The lines a pitcher's charge goes to: the playoff line, or the
// replay-season and game lines.
template <class Apply>
void OnPitcherLines(Apply apply) {
  if (Game().PlayoffGame) {
    apply(PitcherPlayoffLine());
    return;
  }
  store::PlayerRecord& pitcher = Pitcher();
  for (int set = 2; set <= 3; ++set) apply(pitcher.Pitching[set]);
}

template <class Apply>
void OnCatcherCounts(Apply apply) {
  if (Game().PlayoffGame) {
    if (store::PlayoffStatsRecord* line = CatcherPlayoffLine()) apply(line->PlayoffPassedBalls);
    return;
  }
  store::PlayerRecord* catcher = CatcherRecord();
  if (catcher == nullptr) return;
  for (int set = 2; set <= 3; ++set) apply(catcher->PassedBalls[set]);
}

// The runner on `base` moves up a base on the line that tells it.
void RunnerMovesUp(int base, std::string_view tail) {
  AddPlayLine({RunnerName(base), tail});
  const int line = CurrentPlayLine();
  SetPathPoint(line, base, base + 1);
  SetMarkerCode(line, marker::kStandard);
}

void TellThrowToPitcher() {
  CurrentPlay& play = Game().Play;
  play.RunnerNameText = RunnerName(3);
  const std::string_view runner = play.RunnerNameText.View();
  AddPlayLine({"they'll have a play on ", runner});
  const int v = RandomInt(10);
  const std::string_view verb = v <= 2 ? " tosses to " : v <= 4 ? " fires to " : " flips to ";
  AddPlayLine({FielderName(kCatcher), verb, FielderName(kPitcher)});
  const int d = RandomInt(10);
  if (d == 1) {
    AddPlayLine({runner, " slides"});
  } else if (d == 2) {
    AddPlayLine({runner, " dives"});
  } else if (d == 3) {
    AddPlayLine({FielderName(kPitcher), " dives to make a tag "});
  }
  play.SlidingRunnerSlot = Game().Counts.RunnerOnBase[3];
  play.SlideKind = kSlideToPlate;
  if (RandomInt(5) == 1) {
    AddPlayLine({".."});
    if (RandomInt(5) == 1) AddPlayLine({".."});
  }
}

// Out at the plate: the pitcher's putout, the catcher's assist. An out
// that ended the inning, or one on the only runner, advanced nobody: the
// wild pitch or passed ball is taken back.
void OutAtPlate() {
  GameState& g = Game();
  const bool onlyRunner = g.Counts.BaseSituation == BaseState::Third;
  ReplacePlayLine({"out!"});
  g.Scoring.PlayDescription += ", runner out";
  RecordOutOnBase(3, kPitcher, kCatcher);
  if (!g.PlayWithoutScreen) gamescreen::SetCrowdReaction();
  if (g.Counts.Outs < 3 && !onlyRunner) return;
  if (g.Play.Result == ResultCode::WildPitch) TakeBackWildPitch();
  if (g.Play.Result == ResultCode::PassedBall) TakeBackPassedBall();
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
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  TellThrowToPitcher();
  OpenPlayLine();
  if (RandomInt(10) <= 3) {
    OutAtPlate();
  } else {
    ReplacePlayLine({"safe!"});
    gamescreen::SetCrowdReactionByTeam();
    SetExtraSound(CurrentPlayLine(), kSafeSound);
  }
  if (c.Outs >= 3) return;
  if (c.RunnerOnBase[3] != 0) {
    RunnerMovesUp(3, " scores");
    if (ScoreRunnerFrom(3)) return;
  }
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
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  int base = play.Calls.PickoffTargetBase;
  if (base < 1 || base > 3 || g.Counts.RunnerOnBase[base] == 0) {
    base = 0;
    for (int b = 1; b <= 3; ++b) {
      if (g.Counts.RunnerOnBase[b] != 0) base = b;
    }
  }
  if (base == 0) return;
  g.Step.ThrowTargetBase = base;
  play.RelayPosition = base + 2;
  if (base == 2 && RandomInt(3) == 1) play.RelayPosition = 6;
  play.RunnerNameText = RunnerName(base);
  const int v = RandomInt(10);
  const std::string_view verb = v <= 3 ? " throws to " : v == 4 ? " throws quickly to " : " fires to ";
  const std::string_view word = BaseWord(base);
  const int d = RandomInt(10);
  if (d <= 2) {
    ReplacePlayLine({"quick throw to ", word});
  } else if (d == 3) {
    ReplacePlayLine({"quick move to ", word});
  } else {
    ReplacePlayLine({PitcherName(), verb, word});
  }
  MarkThrow(100 + base, base, play.RelayPosition, base);
  AddPlayLine({"safe"});
}

}  // namespace zephra::engine
