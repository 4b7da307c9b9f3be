#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/outcome/matchup_players.h"
#include "engine/outs/line_out_steps.h"
#include "engine/runners/advance_frame.h"
#include "engine/runners/double_steps.h"
#include "engine/runners/play_at_base.h"
#include "engine/state.h"
#include "narration/phrase_builders.h"
#include "narration/play_by_play.h"
#include "narration/play_commentary.h"
#include "narration/walk_off_check.h"
#include "store/random.h"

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
  if (!Game().PlayWithoutScreen) narration::RefreshPlayByPlay();
}

bool Safe() { return Game().Play.RunnerSafe == std::string_view("Y"); }
void SetSafe(bool safe) { Game().Play.RunnerSafe = std::string_view(safe ? "Y" : "N"); }

char Digit(int position) { return static_cast<char>('0' + position % 10); }

// Assists per game of the thrower at FielderPosition in a stat set; 1 when
// he played no game there.
double AssistRate(const store::PlayerRecord& thrower, int statSet) {
  const store::FieldingStatLine& line = thrower.Fielding(Game().Play.FielderPosition, statSet);
  return line.G == 0 ? 1 : static_cast<double>(line.A) / line.G;
}

// The outcome at the plate: the chance, then the arm and the assist rates
// bring the replay in line with the thrower's real season.
void DecidePlateOutcome() {
  const int s = Game().Play.Advance.SafeChance[kLead];
  SetSafe(RandomInt(100) <= s);
  const store::PlayerRecord* thrower = FielderAt(Game().Play.FielderPosition);
  if (thrower == nullptr) return;
  const int arm = thrower->OutfieldArm;
  const double real = AssistRate(*thrower, 1);
  const double replay = AssistRate(*thrower, 2);
  if (RandomInt(5) == 1 && s >= 30 + RandomInt(50)) {
    if (arm <= 1 + RandomInt(3) && replay >= 0.9 * real) SetSafe(true);
  }
  if (RandomInt(3) == 1 && s <= 60 + RandomInt(35)) {
    const int realAssists = thrower->Fielding(Game().Play.FielderPosition, 1).A;
    if (replay > 0 && replay < 1.5 * real && realAssists >= RandomInt(5) && arm >= 3 + RandomInt(7)) SetSafe(false);
  }
}

// The outfielder who throws: an infielder's ball is played by the
// outfielder behind him.
void OutfielderThrows() {
  CurrentPlay& play = Game().Play;
  if (play.FielderPosition < 7) {
    const int at = play.HitLocation;
    play.FielderPosition = at == 3 || at == 30 || at == 43 ? 9 : at == 5 || at == 50 || at == 56 ? 7 : 8;
  }
  play.FielderNameText = FielderName(play.FielderPosition);
}

// A ball hit to the gap or down a line goes through a cut-off man.
int CutoffOnThrowHome() {
  const CurrentPlay& play = Game().Play;
  const int at = play.HitLocation;
  if (play.ExtraBaseHitFlag != 1 && at != 70 && at != 90 && at != 30 && at != 50) return 0;
  return play.FielderPosition == 7 || at == 7 || at == 70 || at == 78 ? kShortstop : 4;
}

void TellThrowHome() {
  CurrentPlay& play = Game().Play;
  narration::DescribeThrowFrom();
  if (play.CutoffPosition != 0) {
    SetMarkerCode(CurrentPlayLine(), marker::kToFielder + play.CutoffPosition);
    Show();
    DescribeRelayThrow();
  }
  SetMarkerCode(CurrentPlayLine(), marker::kThrowToFirst + 3);
  Show();
}

// The walk-off and no-hitter check after an out, and the end-of-play
// colour at the third out.
void AfterTheOut() {
  const GameState& g = Game();
  narration::CheckWalkOffAndNoHitter();
  if (!g.GameOver && g.Counts.Outs == 3) narration::ColorPostPlayComments();
}

void AddToDescription(std::string_view runner, std::string_view out) {
  PlayScoring& s = Game().Scoring;
  s.PlayDescription += ", ";
  s.PlayDescription += runner;
  s.PlayDescription += out;
  LogPlayDescription();
}

}  // namespace

void PlayAtPlateOnDouble() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  RunnerAdvancePlay& a = play.Advance;
  a.ThrowDescribed = true;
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
    ReplaceNotationEnd(3, ",1H ");
    return;
  }
  AddToDescription(play.RunnerNameText.View(), " out at home");
  // The runner put out is the one from third: his pitcher's count of the
  // play's outs rises.
  ThrowOutRunner(kLead, kCatcher, play.FielderPosition, play.CutoffPosition);
  char out[5] = {'/', Digit(play.FielderPosition)};
  std::size_t length = 2;
  if (play.CutoffPosition != 0) out[length++] = Digit(play.CutoffPosition);
  out[length++] = Digit(kCatcher);
  out[length++] = ' ';
  AppendNotation(std::string_view(out, length));
  AfterTheOut();
}

void CutoffThrowOnDouble() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  RunnerAdvancePlay& a = play.Advance;
  a.ThrowDescribed = true;
  play.CutoffPosition = kShortstop;
  const std::string_view cutoff = FielderName(play.CutoffPosition);
  AddPlayLine({RandomInt(10) <= 2 ? "the throw is cut by " : "it's cut off by ", cutoff});
  SetMarkerCode(CurrentPlayLine(), marker::kToFielder + play.CutoffPosition);
  Show();
  AddPlayLine({"the throw to third.."});
  const int line = CurrentPlayLine();
  SetMarkerCode(line, marker::kThrowToFirst + 2);
  SetBallEnd(line, 3);
  Show();
  SetSafe(RandomInt(100) <= a.SafeChance[kBatterRunner]);
  a.PlayAtBaseTarget = 3;
  a.ThrowTargetBase = 3;
  a.PlayAtBaseChance = a.SafeChance[kBatterRunner];
  play.RelayPosition = kThirdBaseman;
  ResolvePlayAtBase();
  if (!Safe()) {
    const char out[] = {'/', Digit(play.FielderPosition), Digit(kThirdBaseman), ' '};
    AppendNotation(std::string_view(out, sizeof out));
  }
  if (g.Counts.RunnerOnBase[kLead] != 0) {
    const std::string_view lead = RunnerName(kLead);
    const bool over = ScoreRunnerFrom(kLead);
    AddPlayLine({lead, " scores from third"});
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
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  if (g.Counts.Outs == 3) return;
  std::string_view name = play.BatterNameText.View();
  if (RandomInt(2) == 1 && HumanBats()) name = BatterFirstName();
  if (RandomInt(5) == 1) {
    AddPlayLine({name, " ", Phrase(219)});
    Show();
    AddPlayLine({Phrase(221)});
  } else {
    AddPlayLine({name, " with a double"});
  }
  SetBallEnd(CurrentPlayLine(), 2);
  if (!play.Advance.ThrowDescribed) MarkRelayThrow();
  Show();
}

}  // namespace zephra::engine
