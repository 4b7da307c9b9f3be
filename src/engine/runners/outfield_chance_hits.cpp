/*
 * Plays out a sinking liner that falls in for a hit, from the first words about the ball to the
 * settled bases. The result already stands in Play.Result: the entry point tells the drop, then
 * hands over to one routine per kind of hit. Each routine credits the hit, opens the scorebook
 * entry with the hit's own mark, works through the runners from the lead one back and deals with
 * the batter last. All of them work on the shared game state, so bases read late in a routine show
 * the moves made earlier in it.
 */
#include <string_view>

#include "engine/frame/hand_on.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/credit_hit.h"
#include "engine/hits/home_run/home_run_steps.h"
#include "engine/runners/advance_frame.h"
#include "engine/runners/outfield_chance_steps.h"
#include "engine/runners/runner_advance.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

void BallAt(int line, int spot) { game::SetBallEnd(line, spot); }

// Sets one-base paths on the newest line: third to home (4), second to third, first to second.
// They are set whether or not those bases are occupied.
void HitMarkers() {
  const int line = game::CurrentPlayLine();
  game::SetPathPoint(line, 3, 4);
  game::SetPathPoint(line, 2, 3);
  game::SetPathPoint(line, 1, 2);
  BallAt(line, 1);
  game::SetMarkerCode(line, game::marker::kStandard);
  ShowPhaseLines();
}

// Unlike HitMarkers this does not show the lines, so each caller follows it with ShowPhaseLines.
void DoubleMarkers() {
  const int line = game::CurrentPlayLine();
  game::SetPathPoint(line, 2, 4);
  game::SetPathPoint(line, 1, 3);
  BallAt(line, 2);
  game::SetMarkerCode(line, game::marker::kStandard);
}

std::string_view GapText() {
  const int v = RandomInt(10);
  if (v <= 3) return "it's in the gap";
  if (v <= 5) return "in the alley";
  return narration::Phrase(62);
}

// Tells the drop before any base changes. Without a dive, an extra-base hit first adds the
// single's wording and then replaces it, so each replacement has to stay ahead of the next showing
// call.
void TellHit(bool dove, bool extraBases) {
  if (dove) {
    game::AddPlayLine({narration::Phrase(38)});
    HitMarkers();
    game::AddPlayLine({extraBases ? GapText() : narration::Phrase(69)});
    ShowPhaseLines();
  } else {
    const int v = RandomInt(10);
    if (v <= 3) {
      game::AddPlayLine({"he'll let it drop"});
    } else if (v <= 6) {
      game::AddPlayLine({"he'll let it fall"});
    } else if (v == 7) {
      game::AddPlayLine({"it drops in front of him"});
    } else if (v == 8) {
      game::AddPlayLine({"it drops in"});
    } else {
      game::AddPlayLine({narration::Phrase(358)});
    }
    if (extraBases) game::ReplacePlayLine({RandomInt(10) <= 4 ? "he'll let it drop" : "he'll let it fall"});
    HitMarkers();
    game::AddPlayLine({narration::Phrase(69)});
    if (extraBases) game::ReplacePlayLine({GapText()});
    ShowPhaseLines();
  }
  const game::ResultCode result = game::Game().Play.Result;
  if (!extraBases) return;
  game::AddPlayLine({narration::Phrase(59)});
  ShowPhaseLines();
  // A double stops here. Other extra-base results get one more line, whose phrase is swapped at
  // hit locations 70 and 90.
  if (result == game::ResultCode::Double) return;
  game::AddPlayLine({narration::Phrase(60)});
  const int h = game::Game().Play.HitLocation;
  if (h == 70 || h == 90) game::ReplacePlayLine({narration::Phrase(61)});
  ShowPhaseLines();
}

// The words carry their own spaces at both ends, since name, words and place are joined with
// nothing between them.
void Describe(std::string_view words) {
  game::GameState& g = game::Game();
  g.Scoring.PlayDescription = g.Play.PlayBatterName.View();
  g.Scoring.PlayDescription += words;
  g.Scoring.PlayDescription += LinerDescriptionPlace(g.Play.HitLocation);
  g.Records.HitLabelText = g.Scoring.PlayDescription.View();
}

// The batter rounding second on a long hit; his name for the next line.
std::string_view RoundsSecond() {
  const game::GameState& g = game::Game();
  const std::string_view batter = g.Play.BatterNameText.View();
  game::AddPlayLine({batter, " ", narration::Phrase(219)});
  const int line = game::CurrentPlayLine();
  if (g.Counts.BattingSide == 2) game::SetCrowdSound(line, game::sound::kHomeCheer);
  BallAt(line, 2);
  game::SetPathPoint(line, 1, 3);
  game::SetPathPoint(line, 2, 4);
  game::SetPathPoint(line, 3, 4);
  game::SetMarkerCode(line, game::marker::kStandard);
  ShowPhaseLines();
  // This is a view of BatterNameText, not a copy, so it holds good only while that field is left
  // unchanged.
  return batter;
}

void Single() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // The hit's mark goes in ahead of the runners' moves: with the bases loaded the pieces come in
  // the order S, 3H, 23, 12.
  AppendNotationAsIs("S ");
  Describe(" lined a single ");
  CreditHit(HitKind::Single);
  g.Play.BattedBallType = game::BattedBall::Liner;
  // Runners move from the lead one back, so each base is vacated before the next man takes it.
  if (c.RunnerOnBase[3] != 0) {
    game::AddPlayLine({game::RunnerName(3), " ", narration::Phrase(400)});
    HitMarkers();
    AppendNotation(",3H ");
    // A true return stops the play at once: the runners behind stay put and the batter takes no
    // base.
    if (ScoreRunnerFrom(3)) return;
  }
  if (c.RunnerOnBase[2] != 0) {
    AdvanceRunnerFrom(2);
    AppendNotation(",23 ");
  }
  if (c.RunnerOnBase[1] != 0) {
    game::AddPlayLine({game::RunnerName(1), " to second"});
    const int line = game::CurrentPlayLine();
    game::SetPathPoint(line, 1, 2);
    BallAt(line, 1);
    game::SetMarkerCode(line, game::marker::kStandard);
    ShowPhaseLines();
    AdvanceRunnerFrom(1);
    AppendNotation(",12 ");
  }
  BatterTakesBase(1);
  SettleBases();
  // c refers to the live counts, so this looks at the bases after the hit. A man who began on
  // first now stands on second and may try for more, while a lone runner from third has scored and
  // leaves nothing to continue.
  if (c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0) {
    g.Play.Continuation = game::ContinuationCode::SingleContinue;
    ContinueSingle();
  }
}

void Double() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  Describe(" lined a double ");
  AppendNotationAsIs("D ");
  CreditHit(HitKind::Double);
  if (c.RunnerOnBase[3] != 0) {
    game::AddPlayLine({game::RunnerName(3), " ", narration::Phrase(400)});
    DoubleMarkers();
    ShowPhaseLines();
    AppendNotation(",3H ");
    if (ScoreRunnerFrom(3) && c.RunnerOnBase[2] == 0) return;
  }
  if (c.RunnerOnBase[2] != 0) {
    // The name is taken before the run scores, because the line is written afterwards and
    // RunnerName looks a runner up by his base.
    const game::PlayerNameText name = game::RunnerName(2);
    const bool over = ScoreRunnerFrom(2);
    game::AddPlayLine({name.View(), " ", narration::Phrase(400)});
    DoubleMarkers();
    ShowPhaseLines();
    AppendNotation(",2H ");
    if (over) return;
  }
  if (c.RunnerOnBase[1] != 0) {
    AppendNotation(",13 ");
    // The runner from first moves twice, to second and then on to third. Second is clear by now,
    // because a runner there has scored above.
    AdvanceRunnerFrom(1);
    AdvanceRunnerFrom(2);
  }
  BatterTakesBase(2);
  game::AddPlayLine({g.Play.BatterNameText.View(), " ", narration::Phrase(231)});
  DoubleMarkers();
  ShowPhaseLines();
  SettleBases();
}

void Triple() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const bool homeBats = c.BattingSide == 2;
  Describe(" lined a triple ");
  AppendNotationAsIs("T ");
  CreditHit(HitKind::Triple);
  // All runners are told before any of them scores, since RunnerName needs them on their bases and
  // the scoring loop below can return early.
  for (int base = 3; base >= 1; --base) {
    if (c.RunnerOnBase[base] == 0) continue;
    game::AddPlayLine({game::RunnerName(base), " ", narration::Phrase(400)});
    ShowPhaseLines();
  }
  const std::string_view batter = RoundsSecond();
  game::AddPlayLine({batter, " ", narration::Phrase(272)});
  const int line = game::CurrentPlayLine();
  BallAt(line, 3);
  // The flag array is written directly, so the line number is checked against its range first.
  if (line >= 1 && line <= game::kPlayLineCapacity) g.Play.Cues.PlayMarkerFlags[line] = 1;
  if (homeBats) game::SetCrowdSound(line, game::sound::kOvation);
  game::SetMarkerCode(line, 103);
  ShowPhaseLines();
  for (int base = 3; base >= 1; --base) {
    if (c.RunnerOnBase[base] == 0) continue;
    // Builds the move for this base, ",2H " when base is 2. The array has no terminating zero, so
    // its size is passed with it.
    const char move[] = {',', static_cast<char>('0' + base), 'H', ' '};
    AppendNotation(std::string_view(move, sizeof move));
    if (ScoreRunnerFrom(base)) return;
  }
  BatterTakesBase(3);
  SettleBases();
}

void InsideTheParkHomeRun() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const bool homeBats = c.BattingSide == 2;
  constexpr std::string_view kKinds[] = {"solo", "two run", "three run", "grand slam"};
  g.Scoring.InsideParkHomeRun = true;
  AppendNotationAsIs("HR ");
  CreditHit(HitKind::HomeRun);
  g.Scoring.PlayDescription = g.Play.PlayBatterName.View();
  g.Scoring.PlayDescription += " hit a ";
  // The number of men on picks the word, from 0 for solo to 3 for grand slam, so this has to run
  // before anyone scores.
  g.Scoring.PlayDescription += kKinds[RunnersOnBase()];
  g.Scoring.PlayDescription += " inside the park homer ";
  g.Scoring.PlayDescription += LinerDescriptionPlace(g.Play.HitLocation);
  g.Records.HitLabelText = g.Scoring.PlayDescription.View();
  WriteHomeRunBoxNote();
  const int side = c.BattingSide;
  // A side other than 1 or 2 gives entry 0, which the next test turns away. The suffix goes on the
  // note numbered by the side's count, so WriteHomeRunBoxNote has to come first.
  const int entry = side >= 1 && side <= 2 ? g.Lists.HomeRunNoteCounts[side] : 0;
  if (entry >= 1 && entry <= game::kSideNoteCapacity) g.Lists.HomeRunNoteLines(side, entry) += ", inside park";
  // The batter is entered as a runner on base 0, charged to the current pitcher, so that the loop
  // below scores him last. With two men on, that makes three runs.
  c.RunnerOnBase[0] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[0] = c.CurrentPitcher;
  c.RunnerChargedPitcher[0] = static_cast<std::uint8_t>(c.CurrentPitcher);
  for (int base = 3; base >= 0; --base) {
    if (c.RunnerOnBase[base] != 0 && ScoreRunnerFrom(base)) return;
  }
  const std::string_view batter = RoundsSecond();
  game::AddPlayLine({batter, " ", narration::Phrase(220)});
  const int line = game::CurrentPlayLine();
  if (homeBats) game::SetCrowdSound(line, game::sound::kHomeCheer);
  BallAt(line, 3);
  for (int point = 1; point <= 3; ++point) game::SetPathPoint(line, point, 4);
  game::SetMarkerCode(line, game::marker::kStandard);
  ShowPhaseLines();
  game::AddPlayLine({"he's trying for home"});
  ShowPhaseLines();
  game::AddPlayLine({"safe"});
  BallAt(game::CurrentPlayLine(), 4);
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kStandard);
  ShowPhaseLines();
  game::AddPlayLine({"inside the park home run!"});
  ShowPhaseLines();
  SettleBases();
}

}  // namespace

void PlayOutfieldChanceHit(bool dove) {
  // Result must be set beforehand. Whatever is not a single, double or triple is played as an
  // inside the park home run, and TellHit treats it as extra bases too.
  TellHit(dove, game::Game().Play.Result != game::ResultCode::Single);
  switch (game::Game().Play.Result) {
    case game::ResultCode::Single:
      Single();
      break;
    case game::ResultCode::Double:
      Double();
      break;
    case game::ResultCode::Triple:
      Triple();
      break;
    default:
      InsideTheParkHomeRun();
      break;
  }
}

}  // namespace zephra::engine
