#include <string_view>

#include "engine/frame/hand_on.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/hits/credit_hit.h"
#include "engine/hits/home_run/home_run_steps.h"
#include "engine/runners/advance_frame.h"
#include "engine/runners/outfield_chance_steps.h"
#include "engine/runners/runner_advance.h"
#include "engine/runs/runner_positions.h"
#include "engine/state.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

void BallAt(int line, int spot) { SetBallEnd(line, spot); }

void HitMarkers() {
  const int line = CurrentPlayLine();
  SetPathPoint(line, 3, 4);
  SetPathPoint(line, 2, 3);
  SetPathPoint(line, 1, 2);
  BallAt(line, 1);
  SetMarkerCode(line, marker::kStandard);
  ShowPhaseLines();
}

void DoubleMarkers() {
  const int line = CurrentPlayLine();
  SetPathPoint(line, 2, 4);
  SetPathPoint(line, 1, 3);
  BallAt(line, 2);
  SetMarkerCode(line, marker::kStandard);
}

std::string_view GapText() {
  const int v = RandomInt(10);
  if (v <= 3) return "it's in the gap";
  if (v <= 5) return "in the alley";
  return Phrase(62);
}

void TellHit(bool dove, bool extraBases) {
  if (dove) {
    AddPlayLine({Phrase(38)});
    HitMarkers();
    AddPlayLine({extraBases ? GapText() : Phrase(69)});
    ShowPhaseLines();
  } else {
    const int v = RandomInt(10);
    if (v <= 3) {
      AddPlayLine({"he'll let it drop"});
    } else if (v <= 6) {
      AddPlayLine({"he'll let it fall"});
    } else if (v == 7) {
      AddPlayLine({"it drops in front of him"});
    } else if (v == 8) {
      AddPlayLine({"it drops in"});
    } else {
      AddPlayLine({Phrase(358)});
    }
    if (extraBases) ReplacePlayLine({RandomInt(10) <= 4 ? "he'll let it drop" : "he'll let it fall"});
    HitMarkers();
    AddPlayLine({Phrase(69)});
    if (extraBases) ReplacePlayLine({GapText()});
    ShowPhaseLines();
  }
  const ResultCode result = Game().Play.Result;
  if (!extraBases) return;
  AddPlayLine({Phrase(59)});
  ShowPhaseLines();
  if (result == ResultCode::Double) return;
  AddPlayLine({Phrase(60)});
  const int h = Game().Play.HitLocation;
  if (h == 70 || h == 90) ReplacePlayLine({Phrase(61)});
  ShowPhaseLines();
}

void Describe(std::string_view words) {
  GameState& g = Game();
  g.Scoring.PlayDescription = g.Play.PlayBatterName.View();
  g.Scoring.PlayDescription += words;
  g.Scoring.PlayDescription += LinerDescriptionPlace(g.Play.HitLocation);
  g.Records.HitLabelText = g.Scoring.PlayDescription.View();
}

// The batter rounding second on a long hit; his name for the next line.
std::string_view RoundsSecond() {
  const GameState& g = Game();
  const std::string_view batter = g.Play.BatterNameText.View();
  AddPlayLine({batter, " ", Phrase(219)});
  const int line = CurrentPlayLine();
  if (g.Counts.BattingSide == 2) SetCrowdSound(line, sound::kHomeCheer);
  BallAt(line, 2);
  SetPathPoint(line, 1, 3);
  SetPathPoint(line, 2, 4);
  SetPathPoint(line, 3, 4);
  SetMarkerCode(line, marker::kStandard);
  ShowPhaseLines();
  return batter;
}

void Single() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  AppendNotationAsIs("S ");
  Describe(" lined a single ");
  CreditHit(HitKind::Single);
  g.Play.BattedBallType = BattedBall::Liner;
  if (c.RunnerOnBase[3] != 0) {
    AddPlayLine({RunnerName(3), " ", Phrase(400)});
    HitMarkers();
    AppendNotation(",3H ");
    if (ScoreRunnerFrom(3)) return;
  }
  if (c.RunnerOnBase[2] != 0) {
    AdvanceRunnerFrom(2);
    AppendNotation(",23 ");
  }
  if (c.RunnerOnBase[1] != 0) {
    AddPlayLine({RunnerName(1), " to second"});
    const int line = CurrentPlayLine();
    SetPathPoint(line, 1, 2);
    BallAt(line, 1);
    SetMarkerCode(line, marker::kStandard);
    ShowPhaseLines();
    AdvanceRunnerFrom(1);
    AppendNotation(",12 ");
  }
  BatterTakesBase(1);
  SettleBases();
  if (c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0) {
    g.Play.Continuation = ContinuationCode::SingleContinue;
    ContinueSingle();
  }
}

void Double() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  Describe(" lined a double ");
  AppendNotationAsIs("D ");
  CreditHit(HitKind::Double);
  if (c.RunnerOnBase[3] != 0) {
    AddPlayLine({RunnerName(3), " ", Phrase(400)});
    DoubleMarkers();
    ShowPhaseLines();
    AppendNotation(",3H ");
    if (ScoreRunnerFrom(3) && c.RunnerOnBase[2] == 0) return;
  }
  if (c.RunnerOnBase[2] != 0) {
    const PlayerNameText name = RunnerName(2);
    const bool over = ScoreRunnerFrom(2);
    AddPlayLine({name.View(), " ", Phrase(400)});
    DoubleMarkers();
    ShowPhaseLines();
    AppendNotation(",2H ");
    if (over) return;
  }
  if (c.RunnerOnBase[1] != 0) {
    AppendNotation(",13 ");
    AdvanceRunnerFrom(1);
    AdvanceRunnerFrom(2);
  }
  BatterTakesBase(2);
  AddPlayLine({g.Play.BatterNameText.View(), " ", Phrase(231)});
  DoubleMarkers();
  ShowPhaseLines();
  SettleBases();
}

void Triple() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  const bool homeBats = c.BattingSide == 2;
  Describe(" lined a triple ");
  AppendNotationAsIs("T ");
  CreditHit(HitKind::Triple);
  for (int base = 3; base >= 1; --base) {
    if (c.RunnerOnBase[base] == 0) continue;
    AddPlayLine({RunnerName(base), " ", Phrase(400)});
    ShowPhaseLines();
  }
  const std::string_view batter = RoundsSecond();
  AddPlayLine({batter, " ", Phrase(272)});
  const int line = CurrentPlayLine();
  BallAt(line, 3);
  if (line >= 1 && line <= kPlayLineCapacity) g.Play.Cues.PlayMarkerFlags[line] = 1;
  if (homeBats) SetCrowdSound(line, sound::kOvation);
  SetMarkerCode(line, 103);
  ShowPhaseLines();
  for (int base = 3; base >= 1; --base) {
    if (c.RunnerOnBase[base] == 0) continue;
    const char move[] = {',', static_cast<char>('0' + base), 'H', ' '};
    AppendNotation(std::string_view(move, sizeof move));
    if (ScoreRunnerFrom(base)) return;
  }
  BatterTakesBase(3);
  SettleBases();
}

void InsideTheParkHomeRun() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  const bool homeBats = c.BattingSide == 2;
  constexpr std::string_view kKinds[] = {"solo", "two run", "three run", "grand slam"};
  g.Scoring.InsideParkHomeRun = true;
  AppendNotationAsIs("HR ");
  CreditHit(HitKind::HomeRun);
  g.Scoring.PlayDescription = g.Play.PlayBatterName.View();
  g.Scoring.PlayDescription += " hit a ";
  g.Scoring.PlayDescription += kKinds[RunnersOnBase()];
  g.Scoring.PlayDescription += " inside the park homer ";
  g.Scoring.PlayDescription += LinerDescriptionPlace(g.Play.HitLocation);
  g.Records.HitLabelText = g.Scoring.PlayDescription.View();
  WriteHomeRunBoxNote();
  const int side = c.BattingSide;
  const int entry = side >= 1 && side <= 2 ? g.Lists.HomeRunNoteCounts[side] : 0;
  if (entry >= 1 && entry <= kSideNoteCapacity) g.Lists.HomeRunNoteLines(side, entry) += ", inside park";
  c.RunnerOnBase[0] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[0] = c.CurrentPitcher;
  c.RunnerChargedPitcher[0] = static_cast<std::uint8_t>(c.CurrentPitcher);
  for (int base = 3; base >= 0; --base) {
    if (c.RunnerOnBase[base] != 0 && ScoreRunnerFrom(base)) return;
  }
  const std::string_view batter = RoundsSecond();
  AddPlayLine({batter, " ", Phrase(220)});
  const int line = CurrentPlayLine();
  if (homeBats) SetCrowdSound(line, sound::kHomeCheer);
  BallAt(line, 3);
  for (int point = 1; point <= 3; ++point) SetPathPoint(line, point, 4);
  SetMarkerCode(line, marker::kStandard);
  ShowPhaseLines();
  AddPlayLine({"he's trying for home"});
  ShowPhaseLines();
  AddPlayLine({"safe"});
  BallAt(CurrentPlayLine(), 4);
  SetMarkerCode(CurrentPlayLine(), marker::kStandard);
  ShowPhaseLines();
  AddPlayLine({"inside the park home run!"});
  ShowPhaseLines();
  SettleBases();
}

}  // namespace

void PlayOutfieldChanceHit(bool dove) {
  TellHit(dove, Game().Play.Result != ResultCode::Single);
  switch (Game().Play.Result) {
    case ResultCode::Single:
      Single();
      break;
    case ResultCode::Double:
      Double();
      break;
    case ResultCode::Triple:
      Triple();
      break;
    default:
      InsideTheParkHomeRun();
      break;
  }
}

}  // namespace zephra::engine
