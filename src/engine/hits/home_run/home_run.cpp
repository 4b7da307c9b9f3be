#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/number_text.h"
#include "engine/game/play_lines.h"
#include "engine/game/scoresheet.h"
#include "engine/hits/credit_hit.h"
#include "engine/hits/entered_hit.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/hit_resolvers.h"
#include "engine/hits/home_run/home_run_calls.h"
#include "engine/hits/home_run/home_run_distance.h"
#include "engine/hits/home_run/home_run_steps.h"
#include "engine/runs/score_runner.h"
#include "engine/state.h"
#include "store/random.h"
#include "store/setup/setup_state.h"

namespace zephra::engine {

namespace {

// The batter is runner 0, charged to the pitcher on the mound; a batter
// whose at-bat an error kept alive scores a run charged to no pitcher.
void BatterBecomesRunner() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  c.CurrentPitcher = c.Fielders(c.FieldingSide, 1);
  c.RunnerOnBase[0] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[0] = g.PlateAppearance.DroppedFoulThisAtBat ? 0 : c.CurrentPitcher;
  c.RunnerChargedPitcher[0] = static_cast<std::uint8_t>(c.CurrentPitcher);
}

void NoteTickerHomeRun() {
  GameState& g = Game();
  FixedLine<60>& note = g.Runs.TickerBatterText;
  note = "HR ";
  note += g.Play.BatterNameText.View();
  note += "-";
  const store::TeamRecord* team = SideTeamRecord(g.Counts.BattingSide);
  if (team != nullptr) note += TrimmedText(team->Abbreviation.Raw());
  note += " (";
  note += NumberText(SeasonHomeRuns()).View();
  note += ")";
}

void StartHomeRun() {
  GameState& g = Game();
  g.HomeRuns.BlastLevel = 0;
  g.Play.ExtraBase = ExtraBaseHitPlay{};
  AppendNotation("HR ");
  CreditHit(HitKind::HomeRun);
  BatterBecomesRunner();
  NoteTickerHomeRun();
}

void DescribeByKind() {
  switch (Game().HomeRuns.Kind) {
    case HomeRunKind::HomeTeam:
      DescribeHomeTeamCall();
      break;
    case HomeRunKind::Bounce:
      DescribeBouncedHomeRun();
      break;
    default:
      DescribeFlyBallHomeRun();
      break;
  }
}

void CrowdOnTheCall(int h) {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (c.BattingSide == 2) {
    SetLineCrowd(h, sound::kHomeCheer, 1);
    SetLineCrowd(h + 1, sound::kHomeCheer, 1);
    return;
  }
  SetLineCrowd(h, sound::kGroan, 1);
  if (OneIn(2) && c.TeamRuns[c.BattingSide] >= 3 + store::RandomInt(5)) SetLineCrowd(h - 1, sound::kBlowoutGroan, 1);
}

int HomeRunCutoff() {
  const CurrentPlay& play = Game().Play;
  if (play.FielderPosition == 9 || (play.FielderPosition == 8 && Game().Outcome.BatterHand == 2)) return 4;
  return 6;
}

// Every runner scores, the batter last: only his run can end the game.
void ScoreEveryone() {
  GameCounts& c = Game().Counts;
  for (int base = 3; base >= 0; --base) {
    if (c.RunnerOnBase[base] == 0) continue;
    c.CurrentRunnerBase = base;
    ScoreRunner();
  }
  for (int base = 0; base <= 4; ++base) {
    c.RunnerOnBase[base] = 0;
    c.RunnerResponsiblePitcher[base] = 0;
    c.RunnerChargedPitcher[base] = 0;
  }
}

void RunLongestHomeRuns() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (c.BattingSide < 1 || c.BattingSide > 2) return;
  store::PlayerRecord2& batter = store::Sides().SidePlayers2(c.BattingSide, c.CurrentBatter);
  for (int set = 2; set <= 3; ++set) {
    std::int16_t& longest = batter.LongestHomeRun[set];
    if (g.Scoring.HitDistance > longest) longest = static_cast<std::int16_t>(g.Scoring.HitDistance);
  }
}

void ResolveOrdinaryHomeRun() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const GameCounts& c = g.Counts;
  PlaceHomeRun();
  ChooseHomeRunKind();
  if (c.BattingSide == 2) SetLineCrowd(play.PlayLineCount + 1, sound::kOvation, 1);
  DescribeByKind();
  const int h = play.PlayLineCount;
  play.HomeRunPlayLine = h;
  play.CutoffPosition = HomeRunCutoff();
  CrowdOnTheCall(h);
  SummarizeHomeRun();
  ComputeHomeRunDistance();
  NoteHomeRunDistance();
  DescribeHomeRunMilestonesBeforeRuns();
  ScoreEveryone();
  DescribeHomeRunMilestones();
  WriteHomeRunBoxNote();
  AddDistanceToBoxNote();
  DescribeHomeRunDistanceLines();
  MarkHomeRunTrot();
  if (c.BattingSide == 2 && store::Setup().HomeRunFireworks != 0) {
    SetLineCrowd(play.PlayLineCount - 1, sound::kFireworks, 1);
  }
  CheckStrugglingAfterHomeRun();
  ExtendHomeRunNote();
  DescribeHomeRunScoreLines();
  OpenPlayLinesTo(h + 3);
  RunLongestHomeRuns();
}

}  // namespace

void NoteHomeRunDistance() {
  GameState& g = Game();
  const int distance = g.Scoring.HitDistance;
  if (distance <= 100) return;
  if (store::Setup().HomeRunScoreSheet != 0) {
    ScoresheetCell* cell = CurrentBatterCell();
    if (cell != nullptr) {
      ScoresheetCell trimmed = TrimmedText(cell->View());
      trimmed += "-";
      trimmed += NumberText(distance).View();
      *cell = trimmed.View();
    }
  }
  if (store::Setup().HomeRunDistance != 0) {
    g.Scoring.PlayDescription += ",";
    g.Scoring.PlayDescription += SignedNumberText(distance).View();
    g.Scoring.PlayDescription += " feet";
  }
}

void ResolveHomeRun() {
  StartHomeRun();
  if (PlayEnteredByHand()) {
    ResolveEnteredHomeRun();
    return;
  }
  ResolveOrdinaryHomeRun();
}

}  // namespace zephra::engine
