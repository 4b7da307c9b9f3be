/*
 * Plays out a catcher's throw behind a runner, from the telling of the throw to the credits.
 * ResolveCatcherPickoff draws a call of safe, out or wild, lets manual entry override it, and
 * passes it to the matching teller. An out is credited and noted at once, while a wild throw leads
 * to a second draw on whether the runner tries for the next base. The steps share the game state:
 * positions, descriptions and the current base are set there before the credit and notation calls
 * that follow.
 */
#include <array>
#include <string_view>

#include "engine/credits/byte_counters.h"
#include "engine/credits/credit_guards.h"
#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/runs/runner_positions.h"
#include "engine/services.h"
#include "engine/steals/pickoff_resolvers.h"
#include "engine/steals/steal_credits.h"
#include "engine/steals/steal_steps.h"
#include "game/catcher_pickoff_count.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;

// The callers index arrays with Draw(n) - 1, so they count on a result from 1 to n.
int Draw(int n) { return store::RandomInt(n); }
bool ManualEntry() { return game::Game().Manual.ManualEntryOn; }
bool EnteredError() { return game::Game().Manual.ManualEntryResult == std::string_view("PK-C+E"); }

// The fielder who takes the throw at a base: first baseman, shortstop, third baseman.
int CoverAt(int base) { return base == 1 ? 3 : base == 2 ? 6 : 5; }
// The fielder at the base beyond, who takes the outfielder's throw.
int CoverBeyond(int base) { return base == 1 ? 6 : base == 2 ? 5 : kCatcher; }
// The outfielder backing up the throw: right, center, left.
int BackUp(int base) { return base == 1 ? 9 : base == 2 ? 8 : 7; }
// Holds for positions 0 to 9 only, since the result is a single character.
char Digit(int position) { return static_cast<char>('0' + position); }

// How the throw itself ends; Wild is recorded as "E" in RunnerSafe.
enum class Call : std::uint8_t { Safe, Out, Wild };
// What the runner does after a wild throw: takes the next base, is thrown out there, or stays.
enum class RunnerTry : std::uint8_t { Safe, Out, Nothing };

const store::PlayerRecord* Catcher() { return game::FielderAt(kCatcher); }

void TellThrow(int base) {
  // Phrases 72 to 75 stand twice, so each comes up in two draws of twelve and the last four in one
  // each.
  constexpr std::array<int, 12> kOpenings = {72, 72, 73, 73, 74, 74, 75, 75, 78, 79, 80, 81};
  game::AddPlayLine({narration::Phrase(kOpenings[static_cast<std::size_t>(Draw(12) - 1)])});
  const std::string_view catcher = game::CatcherName();
  const std::string_view w = BaseWord(base);
  const int d = Draw(10);
  if (d == 1) {
    game::AddPlayLine({catcher, " throws to ", w, "!"});
  } else if (d == 2) {
    game::AddPlayLine({catcher, " guns to ", w, "!"});
  } else if (d == 3) {
    game::AddPlayLine({catcher, " with a snap throw to ", w, "!"});
  } else if (d <= 5) {
    game::AddPlayLine({"snap throw to ", w, " by ", catcher});
  } else {
    game::AddPlayLine({catcher, " fires to ", w, "!"});
  }
  // The marker goes on the last line added, so this must follow the throw line.
  game::SetMarkerCode(game::CurrentPlayLine(), 100 + base);
}

// The arm rating plus 15 is the chance of an out in 100: an arm of 5 gives 20. At second base
// eight outs in ten are then turned back to safe, which leaves about 4. A missing catcher counts
// as arm 0. The second draw is made at every base because it stands before the base test.
Call DrawCall(int base) {
  const store::PlayerRecord* catcher = Catcher();
  const int arm = catcher != nullptr ? catcher->CatcherArm : 0;
  Call call = Call::Safe;
  if (Draw(100) <= arm + 15) call = Call::Out;
  if (Draw(10) <= 8 && base == 2) call = Call::Safe;
  return call;
}

// Half the time the runner is told diving. The result is passed on so that the later lines can say
// "he" instead of naming him again.
bool TellDive(std::string_view runner, int base) {
  if (Draw(2) != 1) return false;
  game::Game().Play.HitPhraseFlag = 1;
  const int d = Draw(10);
  if (d == 1) {
    game::AddPlayLine({runner, " dives"});
  } else if (d == 2) {
    game::AddPlayLine({runner, " dives back to ", BaseWord(base)});
  } else {
    game::AddPlayLine({runner, " dives back to the bag"});
  }
  return true;
}

// The throw gets away now and then, only with the base beyond free.
Call MayGoWild(Call call, int base) {
  // At third base beyondFree is false, so a throw there gets away only when manual entry says so.
  // Otherwise one throw in seven reaches the tests below, and any one of them can turn a safe or
  // an out into a wild throw.
  const game::GameCounts& c = game::Game().Counts;
  const bool tried = Draw(7) == 1;
  const bool beyondFree = (base == 1 && c.RunnerOnBase[2] == 0) || (base == 2 && c.RunnerOnBase[3] == 0);
  if (!tried || !beyondFree) return call;
  const store::PlayerRecord* catcher = Catcher();
  // Inexperience and errors both raise the risk. With no games the first test passes on the coin
  // alone; with 3 games it also needs few to be 3. Five errors pass the last test in 5 draws of
  // 20, and none never pass it.
  const int games = catcher != nullptr ? catcher->Fielding(kCatcher, 1).G : 0;
  const int errors = catcher != nullptr ? catcher->Fielding(kCatcher, 1).E : 0;
  if (Draw(100) == 1) call = Call::Wild;
  const int few = Draw(3);
  const bool coin = Draw(2) == 1;
  if (games <= few && coin) call = Call::Wild;
  if (errors >= Draw(20)) call = Call::Wild;
  return call;
}

// After a dive the line leaves the runner's name out, since the dive line has just given it.
void TellBackSafely(std::string_view runner, bool dove) {
  const int d = Draw(10);
  if (dove) {
    game::AddPlayLine({d == 1   ? "he just got back in time"
                 : d == 2 ? "he's back safely"
                 : d <= 4 ? "he's safe"
                          : "he got back safely"});
    return;
  }
  game::AddPlayLine({runner, d == 1   ? " just got back in time"
                       : d == 2 ? " is back safely"
                       : d <= 4 ? " is safe"
                                : " got back safely"});
}

// The catcher's pickoffs of stat set 2, the count of his notes.
int CatcherPickoffs() {
  const game::GameCounts& c = game::Game().Counts;
  const int slot = c.Fielders(c.FieldingSide, kCatcher);
  return IsGamePlayer(c.FieldingSide, slot) ? store::Sides().SidePlayers2(c.FieldingSide, slot).CatcherPickoffs[2] : 0;
}

// Playoff games leave these counts alone. Otherwise stat sets 2 and 3 are both raised, each held
// at 255 so that the byte does not wrap to 0.
void CreditCatcherPickoff() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int slot = c.Fielders(c.FieldingSide, kCatcher);
  if (g.PlayoffGame || !CreditablePlayer("CreditCatcherPickoff", c.FieldingSide, slot)) return;
  store::PlayerRecord2& catcher = store::Sides().SidePlayers2(c.FieldingSide, slot);
  for (int set = 2; set <= 3; ++set) RaiseByteTo255(catcher.CatcherPickoffs[set]);
}

// The play made: its description, in the pitch log too.
void LogPlay(std::string_view runner, std::string_view what) {
  // The log is advanced before the description is built and copied into it. CatcherPickoffMade is
  // set for a pickoff and for a base gained on the error, but not when the runner gets back or
  // stays put.
  game::GameState& g = game::Game();
  AdvancePitchLog();
  g.Play.Steal.CatcherPickoffMade = true;
  g.Scoring.PlayDescription = runner;
  g.Scoring.PlayDescription += what;
  DescriptionIntoPitchLog();
}

// Records the out in a fixed order: text, out counts, notation, credits, the note, and then the
// clearing of the base. RunnerGoing is read for the notation and the note while the runner is
// still on his base.
void PickedOff(int base, std::string_view runner, bool dove) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  constexpr std::array<std::string_view, 3> kPicked = {
      " picked off 1st by the catcher", " picked off 2nd by the catcher", " picked off 3rd by the catcher"};
  LogPlay(runner, kPicked[static_cast<std::size_t>(base - 1)]);
  const int d = Draw(10);
  if (dove) {
    game::AddPlayLine({d <= 2 ? "they got him!" : d <= 4 ? "out!" : "he's out!"});
  } else {
    game::AddPlayLine({"and ", runner, " is out!"});
  }
  game::SetCrowdReaction();
  game::SetExtraSound(game::CurrentPlayLine(), 50);
  const store::PlayerRecord* catcher = Catcher();
  // The arm must reach 6 to 10, so an arm of 7 earns the praise in two draws of five and an arm of
  // 5 never does.
  const int strong = Draw(5);
  if (catcher != nullptr && catcher->CatcherArm >= 5 + strong) game::AddPlayLine({"what a throw by ", game::CatcherName(), "!"});
  ++g.Records.CatcherPickoffTally;
  ++game::CatcherPickoffCount();
  ++c.Outs;
  ++c.OutsAfterPlay;
  // These arrays have no terminating zero, so the views must take their length from sizeof.
  const char fragment[] = {'C', 'S', '2', '(', '2', Digit(CoverAt(base)), ')', ' '};
  const char going[] = {'P', 'O', '(', '2', Digit(CoverAt(base)), ')', ' '};
  AppendNotationAsIs(RunnerGoing(1) ? std::string_view(going, sizeof going)
                                    : std::string_view(fragment, sizeof fragment));
  // The credit calls work from the positions stored in the game state, so each position is set
  // just before its call.
  g.Play.RelayPosition = CoverAt(base);
  g.Scoring.AssistPosition = kCatcher;
  CreditAssist();
  g.Scoring.PutoutPosition = g.Play.RelayPosition;
  CreditPutout();
  CreditPitcherOut();
  // Comes before the note and the season line, so that the count they read already includes this
  // pickoff when it is one that counts.
  CreditCatcherPickoff();
  if (!RunnerGoing(base)) AddPickoffNote(runner, -1, game::CatcherName(), CatcherPickoffs());
  // ClearBase takes its base from CurrentRunnerBase, which must be set first.
  c.CurrentRunnerBase = base;
  ClearBase();
  // Drawn into a variable because C++ does not fix the order in which arguments are evaluated; two
  // draws inside the call could swap places.
  const int coin = Draw(2);
  TellSeasonPickoffs(CatcherPickoffs(), game::CatcherName(), coin, Draw(2));
}

// Later tests override earlier ones. A runner rated 2 is marked out in 1 draw of 10 and again,
// when slow is 2 or more, in 3 of 10; then with slower at 2 or 3 he stays in 9 of 10, about 60 in
// 100 overall. From a rating of 4 he always tries, and from 8 only the first test can catch him. A
// missing runner counts as 0. An entered error always gives him the base.
RunnerTry DrawRunnerTry(int base) {
  const store::PlayerRecord* runner = game::RunnerAt(base);
  const int rating = runner != nullptr ? runner->BaseRun : 0;
  RunnerTry runs = RunnerTry::Safe;
  if (Draw(10) == 1) runs = RunnerTry::Out;
  const int slow = Draw(7);
  const bool caught = Draw(10) <= 3;
  if (rating <= slow && caught) runs = RunnerTry::Out;
  const int slower = Draw(3);
  const bool stays = Draw(10) <= 9;
  if (rating <= slower && stays) runs = RunnerTry::Nothing;
  if (ManualEntry() && EnteredError()) runs = RunnerTry::Safe;
  return runs;
}

// The runner takes the base the throw gave him; true when his run ended the game.
bool TakesTheBase(int base, std::string_view runner) {
  game::GameState& g = game::Game();
  // Manual entry can charge a fielder other than the catcher, and the digit in the notation
  // follows the same choice.
  const int charged = ManualEntry() ? g.Manual.ManualEntryFielder : kCatcher;
  CreditError(charged);
  constexpr std::array<std::string_view, 3> kOnError = {
      " to 2nd on catcher throwing error", " to 3rd on catcher throwing error", " scores on catcher throwing error"};
  LogPlay(runner, kOnError[static_cast<std::size_t>(base - 1)]);
  if (base == 3) {
    // A run on the catcher's error is batted in by nobody.
    if (ScoreFromThirdWithoutRbi()) return true;
  } else {
    AdvanceRunnerFrom(base);
  }
  if (Draw(10) <= 3) {
    game::AddPlayLine({runner, " slides"});
    game::AddPlayLine({"safe!"});
    game::SetExtraSound(game::CurrentPlayLine(), 40);
  } else {
    game::AddPlayLine({runner, " is easily in there"});
  }
  // The move and the charged fielder are appended one after the other: a runner from first on the
  // catcher's error gives "12/e" and then "2 ".
  constexpr std::array<std::string_view, 3> kMoves = {"12/e", "23/e", "3H/e"};
  AppendNotation(kMoves[static_cast<std::size_t>(base - 1)]);
  const char charge[] = {Digit(charged), ' '};
  AppendNotationAsIs(std::string_view(charge, sizeof charge));
  return false;
}

// Thrown out trying for the base beyond: the outfielder to the fielder there.
void OutTrying(int base, std::string_view runner) {
  // WildThrow must have set FielderPosition to the outfielder, who gets the assist. For a throw to
  // first that is the right fielder, 9, with the shortstop, 6, making the putout, so the fragment
  // reads " /296 ".
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::AddPlayLine({runner, " slides"});
  game::AddPlayLine({"out!"});
  game::SetCrowdReaction();
  game::SetExtraSound(game::CurrentPlayLine(), 50);
  ++c.Outs;
  ++c.OutsAfterPlay;
  c.CurrentRunnerBase = base;
  ClearBase();
  g.Play.RelayPosition = CoverBeyond(base);
  CreditPitcherOut();
  g.Scoring.PutoutPosition = g.Play.RelayPosition;
  CreditPutout();
  g.Scoring.AssistPosition = g.Play.FielderPosition;
  CreditAssist();
  const char fragment[] = {' ', '/', '2', Digit(g.Play.FielderPosition), Digit(g.Play.RelayPosition), ' '};
  AppendNotation(std::string_view(fragment, sizeof fragment));
}

void WildThrow(int base, std::string_view runner) {
  game::GameState& g = game::Game();
  ++g.Counts.OutsAfterPlay;
  constexpr std::array<std::string_view, 3> kInto = {"and the throw went into right field!",
                                                     "and the throw went into center field!",
                                                     "and the throw went into left field!"};
  game::AddPlayLine({kInto[static_cast<std::size_t>(base - 1)]});
  // Drawn before anything is told, because the line that he is going and the outfielder's throw
  // are wanted only if he tries.
  const RunnerTry runs = DrawRunnerTry(base);
  // Set before the throw line and OutTrying, which both read it.
  g.Play.FielderPosition = BackUp(base);
  if (runs != RunnerTry::Nothing) {
    constexpr std::array<std::string_view, 3> kGoing = {" is going for second", " is going for third",
                                                        " is going for home!"};
    game::AddPlayLine({runner, kGoing[static_cast<std::size_t>(base - 1)]});
    game::AddPlayLine({"the throw from ", game::FielderName(g.Play.FielderPosition)});
  }
  switch (runs) {
    case RunnerTry::Safe:
      if (TakesTheBase(base, runner)) return;
      break;
    case RunnerTry::Out:
      OutTrying(base, runner);
      break;
    case RunnerTry::Nothing:
      game::AddPlayLine({"but ", runner, " isn't going anywhere"});
      break;
  }
}

void EnteredLines(int base) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // The name comes from RunnerPlayerSlots because the play has been resolved by now and
  // RunnerOnBase may no longer hold this runner.
  const std::string_view runner = game::PlayerLastName(c.BattingSide, g.Scoring.RunnerPlayerSlots[base]);
  constexpr std::array<std::string_view, 3> kPicked = {" picked off 1st by ", " picked off 2nd by ",
                                                       " picked off 3rd by "};
  constexpr std::array<std::string_view, 3> kError = {
      " to 2nd on a pickoff error by ", " to 3rd on a pickoff error by ", " scored on a pickoff error by "};
  const auto i = static_cast<std::size_t>(base - 1);
  g.Scoring.PlayDescription = runner;
  g.Scoring.PlayDescription += EnteredError() ? kError[i] : kPicked[i];
  g.Scoring.PlayDescription += game::FielderName(g.Manual.ManualEntryFielder);
  // Setting the count to 0 drops the lines told so far, so the entered result stands as the play's
  // one line.
  g.Play.PlayLineCount = 0;
  game::AddPlayLine({g.Scoring.PlayDescription.View()});
}

}  // namespace

void ResolveCatcherPickoff() {
  game::GameState& g = game::Game();
  const int base = g.Manual.CatcherPickoffBase;
  // A base outside 1 to 3 or an empty one ends the call before anything is told, drawn or changed;
  // the base - 1 indexes further down rely on this.
  if (base < 1 || base > 3 || g.Counts.RunnerOnBase[base] == 0) return;
  g.Play.Steal.CatcherPickoffMade = false;
  TellThrow(base);
  Call call = DrawCall(base);
  g.Play.RunnerNameText = game::RunnerName(base);
  // A copy of its own, so that the views handed to the tellers stay valid if RunnerNameText is
  // rewritten during the play.
  const game::FixedLine<15> runner = g.Play.RunnerNameText;
  const bool dove = TellDive(runner.View(), base);
  call = MayGoWild(call, base);
  // The entered result replaces the drawn one, so a manual entry is only ever an out or a wild
  // throw. The draws above are made all the same.
  if (ManualEntry()) call = EnteredError() ? Call::Wild : Call::Out;
  g.Play.RunnerSafe = call == Call::Safe  ? std::string_view("Y")
                      : call == Call::Out ? std::string_view("N")
                                          : std::string_view("E");
  switch (call) {
    case Call::Safe:
      TellBackSafely(runner.View(), dove);
      break;
    case Call::Out:
      PickedOff(base, runner.View(), dove);
      break;
    case Call::Wild:
      WildThrow(base, runner.View());
      break;
  }
  if (ManualEntry() && store::League().LeagueRules.ManualEntryResultsOnly == 0) EnteredLines(base);
}

}  // namespace zephra::engine
