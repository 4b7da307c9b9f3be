/*
 * Takes a home run from the credit for the hit to the last line told about it, all through the
 * shared game state. StartHomeRun comes first for both paths; a play entered by hand then goes to
 * ResolveEnteredHomeRun, any other through the fixed sequence in ResolveOrdinaryHomeRun. That
 * sequence tells the call, computes the distance, scores the runners and adds the milestones, with
 * later steps reading what earlier ones left in the state.
 */
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/credit_hit.h"
#include "engine/hits/entered_hit.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/hit_resolvers.h"
#include "engine/hits/home_run/home_run_calls.h"
#include "engine/hits/home_run/home_run_distance.h"
#include "engine/hits/home_run/home_run_steps.h"
#include "engine/runs/score_runner.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/box_score/scoresheet.h"
#include "game/state.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"

namespace zephra::engine {

namespace {

// The batter is runner 0, charged to the pitcher on the mound; a batter
// whose at-bat an error kept alive scores a run charged to no pitcher.
void BatterBecomesRunner() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  c.CurrentPitcher = c.Fielders(c.FieldingSide, 1);
  c.RunnerOnBase[0] = c.CurrentBatter;
  // Only the responsible entry drops to 0 here; the charged entry below still gets the pitcher's
  // number.
  c.RunnerResponsiblePitcher[0] = g.PlateAppearance.DroppedFoulThisAtBat ? 0 : c.CurrentPitcher;
  c.RunnerChargedPitcher[0] = static_cast<std::uint8_t>(c.CurrentPitcher);
}

// Builds a note such as "HR Name-ABC (12)". Without a team record the abbreviation is left out,
// but the dash and the count stay.
void NoteTickerHomeRun() {
  game::GameState& g = game::Game();
  game::FixedLine<60>& note = g.Runs.TickerBatterText;
  note = "HR ";
  note += g.Play.BatterNameText.View();
  note += "-";
  const store::TeamRecord* team = game::SideTeamRecord(g.Counts.BattingSide);
  if (team != nullptr) note += game::TrimmedText(team->Abbreviation.Raw());
  note += " (";
  note += game::NumberText(SeasonHomeRuns()).View();
  note += ")";
}

void StartHomeRun() {
  game::GameState& g = game::Game();
  // ComputeHomeRunDistance raises this level with ++ and sets it outright only for a LongPlusPlus
  // ball, so a level left from an earlier home run would carry over.
  g.HomeRuns.BlastLevel = 0;
  g.Play.ExtraBase = game::ExtraBaseHitPlay{};
  AppendNotation("HR ");
  CreditHit(HitKind::HomeRun);
  BatterBecomesRunner();
  NoteTickerHomeRun();
}

void DescribeByKind() {
  switch (game::Game().HomeRuns.Kind) {
    case game::HomeRunKind::HomeTeam:
      DescribeHomeTeamCall();
      break;
    case game::HomeRunKind::Bounce:
      DescribeBouncedHomeRun();
      break;
    default:
      DescribeFlyBallHomeRun();
      break;
  }
}

void CrowdOnTheCall(int h) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (c.BattingSide == 2) {
    game::SetLineCrowd(h, game::sound::kHomeCheer, 1);
    game::SetLineCrowd(h + 1, game::sound::kHomeCheer, 1);
    return;
  }
  game::SetLineCrowd(h, game::sound::kGroan, 1);
  // TeamRuns does not hold this home run's runs yet, since ScoreEveryone comes later in the
  // sequence.
  if (game::OneIn(2) && c.TeamRuns[c.BattingSide] >= 3 + store::RandomInt(5)) game::SetLineCrowd(h - 1, game::sound::kBlowoutGroan, 1);
}

// Standard position numbers: a ball to right (9) gets the second baseman (4), one to left (7) the
// shortstop (6). Center (8) goes by the batter's hand.
int HomeRunCutoff() {
  const game::CurrentPlay& play = game::Game().Play;
  if (play.FielderPosition == 9 || (play.FielderPosition == 8 && game::Game().Outcome.BatterHand == 2)) return 4;
  return 6;
}

// Every runner scores, the batter last: only his run can end the game.
void ScoreEveryone() {
  game::GameCounts& c = game::Game().Counts;
  for (int base = 3; base >= 0; --base) {
    if (c.RunnerOnBase[base] == 0) continue;
    c.CurrentRunnerBase = base;
    ScoreRunner();
  }
  // The bases are emptied only after the loop above, which still tests them. Slot 4 is cleared
  // too, although that loop stops at 3.
  for (int base = 0; base <= 4; ++base) {
    c.RunnerOnBase[base] = 0;
    c.RunnerResponsiblePitcher[base] = 0;
    c.RunnerChargedPitcher[base] = 0;
  }
}

// Needs the distance from ComputeHomeRunDistance. A tie leaves the old mark standing.
void RunLongestHomeRuns() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (c.BattingSide < 1 || c.BattingSide > 2) return;
  store::PlayerRecord2& batter = store::Sides().SidePlayers2(c.BattingSide, c.CurrentBatter);
  for (int set = 2; set <= 3; ++set) {
    std::int16_t& longest = batter.LongestHomeRun[set];
    if (g.Scoring.HitDistance > longest) longest = static_cast<std::int16_t>(g.Scoring.HitDistance);
  }
}

void ResolveOrdinaryHomeRun() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  PlaceHomeRun();
  ChooseHomeRunKind();
  // Nothing of the call is told yet, so this is its first line. The bounce call sets no ovation of
  // its own and depends on this one.
  if (c.BattingSide == 2) game::SetLineCrowd(play.PlayLineCount + 1, game::sound::kOvation, 1);
  DescribeByKind();
  // Fixed here as the last line of the call, because later steps add lines and move PlayLineCount
  // on.
  const int h = play.PlayLineCount;
  play.HomeRunPlayLine = h;
  play.CutoffPosition = HomeRunCutoff();
  CrowdOnTheCall(h);
  SummarizeHomeRun();
  ComputeHomeRunDistance();
  NoteHomeRunDistance();
  // Must come before ScoreEveryone: the leadoff line asks that the visitors have no runs yet.
  DescribeHomeRunMilestonesBeforeRuns();
  ScoreEveryone();
  DescribeHomeRunMilestones();
  WriteHomeRunBoxNote();
  AddDistanceToBoxNote();
  DescribeHomeRunDistanceLines();
  MarkHomeRunTrot();
  if (c.BattingSide == 2 && store::Setup().HomeRunFireworks != 0) {
    game::SetLineCrowd(play.PlayLineCount - 1, game::sound::kFireworks, 1);
  }
  CheckStrugglingAfterHomeRun();
  ExtendHomeRunNote();
  DescribeHomeRunScoreLines();
  game::OpenPlayLinesTo(h + 3);
  RunLongestHomeRuns();
}

}  // namespace

// Appends to the batter's scoresheet cell and to the play description, each under its own setup
// switch, so the distance and the description must already be set. A distance of 100 or less is
// not noted.
void NoteHomeRunDistance() {
  game::GameState& g = game::Game();
  const int distance = g.Scoring.HitDistance;
  if (distance <= 100) return;
  if (store::Setup().HomeRunScoreSheet != 0) {
    game::ScoresheetCell* cell = game::CurrentBatterCell();
    if (cell != nullptr) {
      // Trimmed first so the dash follows the text directly: "HR" becomes "HR-412".
      game::ScoresheetCell trimmed = game::TrimmedText(cell->View());
      trimmed += "-";
      trimmed += game::NumberText(distance).View();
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
