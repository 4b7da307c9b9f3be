/*
 * Carries out the throw on a double once the runners' decisions are made, either to the plate or
 * cut off for a play at third, and writes the double's closing line. Both plays draw safe or out
 * into RunnerSafe, fill in the target base, chance and receiver, and call ResolvePlayAtBase; only
 * then do they move runners and write notation. They also set ThrowDescribed, which keeps
 * DescribeDoubleLine from marking a relay throw on top of one already told.
 */
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/outs/line_pop/line_out_steps.h"
#include "engine/runners/advance_frame.h"
#include "engine/runners/double_steps.h"
#include "engine/runners/play_at_base.h"
#include "engine/step/walk_off_check.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_display/play_by_play.h"
#include "narration/play_commentary.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

constexpr int kCatcher = 2;
constexpr int kThirdBaseman = 5;
constexpr int kShortstop = 6;
constexpr int kBatterRunner = 2;
constexpr int kLead = 3;
constexpr int kHome = 4;

void Show() {
  if (!game::Game().PlayWithoutScreen) narration::RefreshPlayByPlay();
}

bool Safe() { return game::Game().Play.RunnerSafe == std::string_view("Y"); }
void SetSafe(bool safe) { game::Game().Play.RunnerSafe = std::string_view(safe ? "Y" : "N"); }

char Digit(int position) { return static_cast<char>('0' + position % 10); }

// Assists per game of the thrower at FielderPosition in a stat set; 1 when
// he played no game there.
double AssistRate(const store::PlayerRecord& thrower, int statSet) {
  const store::FieldingStatLine& line = thrower.Fielding(game::Game().Play.FielderPosition, statSet);
  return line.G == 0 ? 1 : static_cast<double>(line.A) / line.G;
}

// The outcome at the plate: the chance, then the arm and the assist rates
// bring the replay in line with the thrower's real season.
void DecidePlateOutcome() {
  const int s = game::Game().Play.Advance.SafeChance[kLead];
  // This first draw stands if no fielder record is found or neither correction below applies.
  SetSafe(RandomInt(100) <= s);
  const store::PlayerRecord* thrower = game::FielderAt(game::Game().Play.FielderPosition);
  if (thrower == nullptr) return;
  const int arm = thrower->OutfieldArm;
  const double real = AssistRate(*thrower, 1);
  const double replay = AssistRate(*thrower, 2);
  if (RandomInt(5) == 1 && s >= 30 + RandomInt(50)) {
    // Pulls toward safe when a weak-armed thrower already has about his real share of assists.
    // With a real rate of 0.10, a replay rate of 0.10 qualifies and 0.05 does not.
    if (arm <= 1 + RandomInt(3) && replay >= 0.9 * real) SetSafe(true);
  }
  if (RandomInt(3) == 1 && s <= 60 + RandomInt(35)) {
    const int realAssists = thrower->Fielding(game::Game().Play.FielderPosition, 1).A;
    // Pulls toward out for a good arm whose replay rate is above zero but under one and a half
    // times the real one: against a real 0.10, 0.12 qualifies and 0.20 does not. Coming second, it
    // can undo the correction above.
    if (replay > 0 && replay < 1.5 * real && realAssists >= RandomInt(5) && arm >= 3 + RandomInt(7)) SetSafe(false);
  }
}

// The outfielder who throws: an infielder's ball is played by the
// outfielder behind him.
void OutfielderThrows() {
  game::CurrentPlay& play = game::Game().Play;
  if (play.FielderPosition < 7) {
    const int at = play.HitLocation;
    play.FielderPosition = at == 3 || at == 30 || at == 43 ? 9 : at == 5 || at == 50 || at == 56 ? 7 : 8;
  }
  // The name is set after the position may have changed, so the text names the outfielder who
  // throws and not the infielder.
  play.FielderNameText = game::FielderName(play.FielderPosition);
}

// A ball hit to the gap or down a line goes through a cut-off man.
int CutoffOnThrowHome() {
  const game::CurrentPlay& play = game::Game().Play;
  const int at = play.HitLocation;
  // Zero means a direct throw, and the callers then leave the relay out of both the telling and
  // the notation. Otherwise a ball at 70 goes through the shortstop, and one at 90 fielded by 9
  // goes through position 4.
  if (play.ExtraBaseHitFlag != 1 && at != 70 && at != 90 && at != 30 && at != 50) return 0;
  return play.FielderPosition == 7 || at == 7 || at == 70 || at == 78 ? kShortstop : 4;
}

void TellThrowHome() {
  game::CurrentPlay& play = game::Game().Play;
  narration::DescribeThrowFrom();
  if (play.CutoffPosition != 0) {
    game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kToFielder + play.CutoffPosition);
    Show();
    DescribeRelayThrow();
  }
  // The current line is looked up again because the relay may have added one since the first
  // marker. The offset counts bases on from first, so 3 is home, just as the cut-off play uses 2
  // for third.
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kThrowToFirst + 3);
  Show();
}

// The walk-off and no-hitter check after an out, and the end-of-play
// colour at the third out.
void AfterTheOut() {
  const game::GameState& g = game::Game();
  engine::CheckWalkOffAndNoHitter();
  if (!g.GameOver && g.Counts.Outs == 3) narration::ColorPostPlayComments();
}

void AddToDescription(std::string_view runner, std::string_view out) {
  game::PlayScoring& s = game::Game().Scoring;
  s.PlayDescription += ", ";
  s.PlayDescription += runner;
  s.PlayDescription += out;
  LogPlayDescription();
}

}  // namespace

void PlayAtPlateOnDouble() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::RunnerAdvancePlay& a = play.Advance;
  a.ThrowDescribed = true;
  // This has to come first: the cut-off choice, the assist rates and the notation all read the
  // FielderPosition it may change.
  OutfielderThrows();
  play.CutoffPosition = CutoffOnThrowHome();
  TellThrowHome();
  DecidePlateOutcome();
  a.PlayAtBaseTarget = kHome;
  a.ThrowTargetBase = kHome;
  a.PlayAtBaseChance = a.SafeChance[kLead];
  play.RelayPosition = kCatcher;
  ResolvePlayAtBase();
  if (Safe()) {
    ScoreRunnerFrom(kLead);
    // An easy run home has written ",3H " after his ",13 ": his whole move
    // from first is ",1H ".
    if (EasyRunHomeNoted()) ReplaceNotationEnd(3, "");
    ReplaceNotationEnd(3, ",1H ");
    return;
  }
  AddToDescription(play.RunnerNameText.View(), " out at home");
  // The runner put out is the one from third: his pitcher's count of the
  // play's outs rises.
  ThrowOutRunner(kLead, kCatcher, play.FielderPosition, play.CutoffPosition);
  // Five characters are the most this can need. A throw from 8 through 4 gives "/842 ", and a
  // direct one gives "/82 ".
  char out[5] = {'/', Digit(play.FielderPosition)};
  std::size_t length = 2;
  if (play.CutoffPosition != 0) out[length++] = Digit(play.CutoffPosition);
  out[length++] = Digit(kCatcher);
  out[length++] = ' ';
  AppendNotation(std::string_view(out, length));
  AfterTheOut();
}

void CutoffThrowOnDouble() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::RunnerAdvancePlay& a = play.Advance;
  a.ThrowDescribed = true;
  play.CutoffPosition = kShortstop;
  const std::string_view cutoff = game::FielderName(play.CutoffPosition);
  game::AddPlayLine({RandomInt(10) <= 2 ? "the throw is cut by " : "it's cut off by ", cutoff});
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kToFielder + play.CutoffPosition);
  Show();
  game::AddPlayLine({"the throw to third.."});
  const int line = game::CurrentPlayLine();
  game::SetMarkerCode(line, game::marker::kThrowToFirst + 2);
  game::SetBallEnd(line, 3);
  Show();
  // The draw uses only the batter-runner's chance; the thrower's arm and assists play no part
  // here, unlike at the plate.
  SetSafe(RandomInt(100) <= a.SafeChance[kBatterRunner]);
  a.PlayAtBaseTarget = 3;
  a.ThrowTargetBase = 3;
  a.PlayAtBaseChance = a.SafeChance[kBatterRunner];
  play.RelayPosition = kThirdBaseman;
  ResolvePlayAtBase();
  if (!Safe()) {
    // The shortstop's cut is left out of the notation, and ThrowOutRunner below likewise gets 0
    // for the cut-off man. A throw from 8 reads "/85 ".
    const char out[] = {'/', Digit(play.FielderPosition), Digit(kThirdBaseman), ' '};
    AppendNotation(std::string_view(out, sizeof out));
  }
  // The run goes in before the batter-runner is moved or put out. That counts it ahead of a
  // possible third out and clears third base for him. If it ends the game, his own play is not
  // finished.
  if (g.Counts.RunnerOnBase[kLead] != 0) {
    const std::string_view lead = game::RunnerName(kLead);
    const bool over = ScoreRunnerFrom(kLead);
    game::AddPlayLine({lead, " scores from third"});
    AppendNotation(",3H ");
    Show();
    if (over) return;
  }
  if (Safe()) {
    AdvanceRunnerFrom(kBatterRunner);
    return;
  }
  AddToDescription(play.RunnerNameText.View(), " out at third");
  ThrowOutRunner(kBatterRunner, kThirdBaseman, play.FielderPosition, 0);
  AfterTheOut();
}

void DescribeDoubleLine() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  if (g.Counts.Outs == 3) return;
  std::string_view name = play.BatterNameText.View();
  // On some draws a human player's batter goes by his first name; otherwise the stored name is
  // kept.
  if (RandomInt(2) == 1 && game::HumanBats()) name = game::BatterFirstName();
  if (RandomInt(5) == 1) {
    game::AddPlayLine({name, " ", narration::Phrase(219)});
    Show();
    game::AddPlayLine({narration::Phrase(221)});
  } else {
    game::AddPlayLine({name, " with a double"});
  }
  // In the two-line form the ball marker belongs on the second line, so it is set only after both
  // have been added.
  game::SetBallEnd(game::CurrentPlayLine(), 2);
  if (!play.Advance.ThrowDescribed) MarkRelayThrow();
  Show();
}

}  // namespace zephra::engine
