/*
 * Plays out a runner's mishap after a single, from the first rarity draws to the closing line.
 * ResolveRunnerCaughtOff picks the base and the fielders, tells the trouble, and only then draws
 * how it ends. PutOut or Advance changes the bases and the scoring, and LastLine reports the
 * ending. The steps share the runner's name through RunnerNameText, which TellCaughtOff must fill
 * while he still stands on his base.
 */
#include "engine/hits/runner_caught_off.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// The first two cost an out. In OutNextBase and AdvanceBase the runner goes on, so the next base
// has to be free.
enum class Mishap { Out, OutNextBase, BackSafe, AdvanceBase };

// The mishap's texts by the draw of 20 (rows) and the base (columns 1..3).
struct MishapText {
  // The highest draw that still takes this row. The first match wins, so rows must ascend and the
  // last must cover 20: a draw of 6 passes 1 and 2 and lands on 8, "is caught off".
  int Last;
  std::array<std::string_view, 3> Text;
};

constexpr std::array<MishapText, 5> kMishapTexts = {{
    {1, {" slipped coming around 1st!", " slipped coming around 2nd!", " slipped coming around 3rd!"}},
    {2, {" fell coming around 1st!", " fell coming around 2nd!", " fell coming around 3rd!"}},
    {8, {" is caught off 1st!", " is caught off 2nd!", " is caught off 3rd!"}},
    {13, {" is hung-up between 1st and 2nd!", " is hung-up between 2nd and 3rd!", " is hung-up between 3rd and home!"}},
    {20,
     {" is caught between 1st and 2nd!", " is caught between 2nd and 3rd!", " is caught between 3rd and home!"}},
}};

constexpr std::array<std::string_view, 3> kGoingFor = {" is going for 2nd", " is going for 3rd", " is going for home"};
constexpr std::array<std::string_view, 3> kCaughtOff = {" caught off 1st", " caught off 2nd", " caught off 3rd"};

// Fielding position numbers, which also serve as the digits of the scorebook notation.
struct Fielders {
  int Thrower;
  int Tagger;
  int NextBase;  // the fielder at the next base
};

// True leaves the single alone. Late, close games are spared more often: the inning limit and the
// run margin are drawn afresh each time. Tied in the ninth, both tests hold whatever is drawn, so
// only the draw of ten decides, before the general one in four.
bool NoMishap() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (g.Play.ContinuationPending) return true;
  if (c.Inning >= store::RandomInt(2) + 7 && store::RandomInt(10) <= 4 &&
      std::abs(c.TeamRuns[1] - c.TeamRuns[2]) <= store::RandomInt(3)) {
    return true;
  }
  return game::OneIn(4);
}

int MishapBase() {
  int base = 1;
  switch (game::Game().Counts.BaseSituation) {
    case game::BaseState::FirstSecond:
      if (store::RandomInt(10) <= 7) base = 2;
      break;
    case game::BaseState::FirstThird:
      if (store::RandomInt(10) <= 2) base = 3;
      break;
    case game::BaseState::Loaded:
      if (store::RandomInt(10) <= 2) base = 3;
      // This draw comes second and overrides the one for third. Counting draws as 1 to 10, second
      // gets 70 in 100, third 0.2 x 0.3 = 6, and first the remaining 24.
      if (store::RandomInt(10) <= 7) base = 2;
      break;
    default:
      break;
  }
  return base;
}

// Without a relay man the second baseman (4) throws. At second base the tagger is the other middle
// infielder, so nobody throws to himself: thrower 4 gives tagger 6, and any other thrower gives
// tagger 4.
Fielders FieldersFor(int base) {
  const int thrower = game::Game().Play.Single.RelayThrowPosition > 0 ? game::Game().Play.Single.RelayThrowPosition : 4;
  constexpr int kNextBase[] = {0, 4, 5, 2};
  const int tagger = base == 1 ? 3 : base == 2 ? (thrower == 4 ? 6 : 4) : 5;
  return {thrower, tagger, kNextBase[base]};
}

// Home is open to a runner from third; testing base 3 first also keeps the lookup from reading a
// fourth base.
bool NextBaseEmpty(int base) { return base == 3 || game::Game().Counts.RunnerOnBase[base + 1] == 0; }

// The later draw overwrites the earlier one. With the next base free the odds are 1/2 Out, 1/6
// OutNextBase, 1/4 BackSafe and 1/12 AdvanceBase; with it taken, 2/3 Out and 1/3 BackSafe.
Mishap DrawMishap(int base) {
  Mishap mishap = Mishap::Out;
  if (game::OneIn(4) && NextBaseEmpty(base)) mishap = Mishap::OutNextBase;
  if (game::OneIn(3)) {
    mishap = Mishap::BackSafe;
    if (game::OneIn(4) && NextBaseEmpty(base)) mishap = Mishap::AdvanceBase;
  }
  return mishap;
}

void TellCaughtOff(int base) {
  game::CurrentPlay& play = game::Game().Play;
  const int current = game::CurrentPlayLine();
  game::SetBallEnd(current, 1);
  game::MarkStandardPlay(current);
  // Stored now because ClearBase or the advance takes him off this base before the later lines
  // name him.
  play.RunnerNameText = game::RunnerName(base);
  // When the last line directly follows the continuation line, it is dropped and the mishap line
  // takes its place. This is not done for the runner at first.
  if (base >= 2 && play.ContinuationLineIndex != 0 && play.PlayLineCount - 1 == play.ContinuationLineIndex) {
    --play.PlayLineCount;
  }
  const int r = store::RandomInt(20);
  std::string_view text;
  for (const MishapText& row : kMishapTexts) {
    if (r <= row.Last) {
      text = row.Text[static_cast<std::size_t>(base - 1)];
      break;
    }
  }
  game::AddPlayLine({play.RunnerNameText.View(), text});
  const int line = game::CurrentPlayLine();
  if (base == 1) game::SetBallEndBetween(line, 1, 2, 1);
  if (base == 2) game::SetPathPointBetween(line - 1, 1, 2, 3, 1);
  const game::PlayScoring& started = game::Game().Scoring;
  // Only a man who began the play on second and now stands on third gets this path; one already on
  // third before the hit did not run it.
  if (base == 3 && started.RunnerPlayerSlots[2] != 0 && started.RunnerPlayerSlots[2] == game::Game().Counts.RunnerOnBase[3]) {
    game::SetPathPointBetween(line - 1, 2, 3, 4, 1);
  }
  if (play.Cues.PlayMarkerCode[line] == 0) game::SetMarkerCode(line, 100 + base);
}

// The credit functions take no argument, so the position goes into the scoring field before the
// call.
void Credit(int position, void (*credit)(), int game::PlayScoring::*field) {
  game::GameState& g = game::Game();
  g.Scoring.*field = position;
  credit();
}

void PutOut(int base, Mishap mishap, const Fielders& f) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.RunnerSafe = std::string_view("N");
  ++g.Counts.Outs;
  ++g.Counts.OutsAfterPlay;
  g.Scoring.PlayDescription += ", ";
  g.Scoring.PlayDescription += play.RunnerNameText.View();
  g.Scoring.PlayDescription += kCaughtOff[static_cast<std::size_t>(base - 1)];
  CreditPitcherOut();
  const int outfielder = play.FielderPosition;
  // The outfielder earns a separate assist and digit only if he is not already the thrower or the
  // tagger, which would count him twice.
  const bool outfieldAssist = outfielder >= 7 && outfielder <= 9 && outfielder != f.Thrower && outfielder != f.Tagger;
  if (mishap == Mishap::Out) {
    Credit(f.Thrower, &CreditAssist, &game::PlayScoring::AssistPosition);
    Credit(f.Tagger, &CreditPutout, &game::PlayScoring::PutoutPosition);
  } else {
    if (f.Tagger != f.Thrower && f.NextBase != f.Thrower) Credit(f.Thrower, &CreditAssist, &game::PlayScoring::AssistPosition);
    if (f.NextBase != f.Thrower) Credit(f.Tagger, &CreditAssist, &game::PlayScoring::AssistPosition);
    Credit(f.NextBase, &CreditPutout, &game::PlayScoring::PutoutPosition);
  }
  if (outfieldAssist) Credit(outfielder, &CreditAssist, &game::PlayScoring::AssistPosition);
  // ClearBase takes no base, so the runner's base is set first.
  g.Counts.CurrentRunnerBase = base;
  ClearBase();
  // Three places are enough: right fielder 9, relay man 4 and first baseman 3 give "943". An out
  // at the next base appends one more digit afterwards, as in "64" and then "5 ".
  char digits[3] = {};
  int count = 0;
  if (outfieldAssist) digits[count++] = static_cast<char>('0' + outfielder);
  digits[count++] = static_cast<char>('0' + f.Thrower);
  digits[count++] = static_cast<char>('0' + f.Tagger);
  NoteOut(std::string_view(digits, static_cast<std::size_t>(count)));
  if (mishap == Mishap::OutNextBase && f.NextBase != f.Tagger) {
    const char next[] = {static_cast<char>('0' + f.NextBase), ' '};
    AppendNotation(std::string_view(next, sizeof next));
  }
}

// The batter who takes second on the mishap has doubled.
void SingleBecomesDouble() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.SecondBaseToldFlag = 1;
  ReplaceResultSymbol("S ", "D ");
  std::string_view verb = " doubled ";
  if (play.BattedBallType == game::BattedBall::Liner) verb = " lined a double ";
  if (play.BattedBallType == game::BattedBall::Grounder) verb = " grounded a double ";
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += verb;
  g.Scoring.PlayDescription += play.Single.HitLocationText.View();
  const game::GameCounts& c = g.Counts;
  const int pitcherHand = g.Outcome.PitcherHand;
  const int batterHand = g.Outcome.BatterHand;
  // Hands index the split records, so a hand other than 1 or 2 leaves the doubles uncounted,
  // though the notation and description have already changed. The hit itself was credited when the
  // single started; only Doubles is raised here.
  if (pitcherHand < 1 || pitcherHand > 2 || batterHand < 1 || batterHand > 2) return;
  store::LoadedSides& sides = store::Sides();
  const auto raise = [](std::uint8_t& count) {
    if (count < 255) ++count;
  };
  if (g.PlayoffGame) {
    raise(sides.SidePlayoffStats(c.BattingSide, c.CurrentBatter).PlayoffBatting[pitcherHand].Doubles);
    raise(sides.SidePlayoffStats(c.FieldingSide, c.CurrentPitcher).PlayoffAgainst[batterHand].Doubles);
    return;
  }
  for (int set = 2; set <= 3; ++set) {
    raise(sides.SidePlayers(c.BattingSide, c.CurrentBatter).Batting(set, pitcherHand).Doubles);
    raise(sides.SidePlayers(c.FieldingSide, c.CurrentPitcher).Against(set, batterHand).Doubles);
  }
}

// Returns false when the runner's run ended the game.
bool Advance(int base) {
  if (base == 3) {
    // Noted before the run scores, so the move is in the cell even if that run ends the game.
    NoteRunnerMove('3', 'h');
    return !ScoreRunnerFrom(3);
  }
  AdvanceRunnerFrom(base);
  if (base == 1) SingleBecomesDouble();
  if (base == 2) NoteRunnerMove('2', '3');
  return true;
}

void LastLine(int base, Mishap mishap, const Fielders& f) {
  game::CurrentPlay& play = game::Game().Play;
  const bool goesOn = mishap == Mishap::OutNextBase || mishap == Mishap::AdvanceBase;
  play.FielderNameText = game::FielderName(goesOn ? f.NextBase : f.Tagger);
  const std::string_view runner = play.RunnerNameText.View();
  switch (mishap) {
    case Mishap::BackSafe:
      game::AddPlayLine({"and ", runner, " got back safely"});
      break;
    case Mishap::AdvanceBase:
      game::AddPlayLine({runner, " is safe!"});
      break;
    default:
      game::AddPlayLine({"and ", play.FielderNameText.View(), " tagged ", runner, " for the out!"});
      break;
  }
  // Markers name the base where it ends: a runner off second gets 103 if he went on and 102 if
  // not. For the runner at first the ball end is moved, for the others a path point.
  const int line = game::CurrentPlayLine();
  if (goesOn) {
    if (base == 1) game::SetBallEnd(line, 2);
    if (base >= 2) game::SetPathPoint(line, base - 1, base + 1);
    game::SetMarkerCode(line, 101 + base);
    return;
  }
  if (base == 1) game::SetBallEnd(line, 1);
  if (base >= 2) game::SetPathPoint(line, base - 1, base);
  game::SetMarkerCode(line, 100 + base);
}

}  // namespace

void ResolveRunnerCaughtOff() {
  game::CurrentPlay& play = game::Game().Play;
  if (NoMishap()) return;
  const int base = MishapBase();
  const Fielders f = FieldersFor(base);
  // With the third baseman as relay man, thrower and tagger at third would be the same player. The
  // ball must also have gone to an outfielder, position 7 or higher.
  if ((base == 3 && f.Thrower == 5) || play.FielderPosition < 7) return;
  // The runner at first is almost never caught, one time in 350 against one in 8 at the other
  // bases.
  if (!(base == 1 ? game::OneIn(350) : game::OneIn(8))) return;
  TellCaughtOff(base);
  const Mishap mishap = DrawMishap(base);
  const bool goesOn = mishap == Mishap::OutNextBase || mishap == Mishap::AdvanceBase;
  if (goesOn) {
    game::AddPlayLine({play.RunnerNameText.View(), kGoingFor[static_cast<std::size_t>(base - 1)]});
    const int line = game::CurrentPlayLine();
    game::SetMarkerCode(line, game::marker::kStandard);
    game::SetPathPoint(line, 1, base + 1);
    game::SetMarkerCode(mishap == Mishap::AdvanceBase ? line : line - 1, 101 + base);
  }
  play.Single.RunnerMishapEnded = true;
  const int current = game::CurrentPlayLine();
  game::SetThrowTarget(current, f.Tagger, base);
  if (goesOn) {
    game::SetThrowTarget(current, f.NextBase, base + 1);
    game::SetMarkerCode(current, 101 + base);
  }
  if (mishap == Mishap::Out || mishap == Mishap::OutNextBase) PutOut(base, mishap, f);
  // A run that ends the game leaves no closing line.
  if (mishap == Mishap::AdvanceBase && !Advance(base)) return;
  LastLine(base, mishap, f);
}

}  // namespace zephra::engine
