/*
 * Carries out plays entered by hand: it takes a snapshot of the batter and runners, moves or puts
 * out each one, and writes the play lines, cell notes and fielding credits. The snapshot has to be
 * taken before the first move, since advancing a runner changes the live slots it is read from.
 * Runners are then worked from third down to the batter, so that nobody moves onto a base still to
 * be handled. Outs and the end of the game are read live between runners, as each move can change
 * them.
 */
#include "engine/frame/entered_runners.h"

#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/matchup_players.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/state.h"

namespace zephra::engine {

namespace {

std::string_view Ordinal(int base) { return narration::Names().OrdinalTexts[base]; }

// Gives an empty name when no player is found. The result is a view and not a copy.
std::string_view NameOf(int slot) {
  const store::PlayerRecord* player = game::PlayerAt(game::Game().Counts.BattingSide, slot);
  return player != nullptr ? game::TrimmedText(player->LastName.Raw()) : std::string_view();
}

}  // namespace

// EnteredRunners reads the batter from slot 0, so a call that should include him comes after this
// one.
void PutBatterInRunnerSlot() {
  game::GameCounts& c = game::Game().Counts;
  c.RunnerOnBase[0] = c.CurrentBatter;
  c.RunnerChargedPitcher[0] = static_cast<std::uint8_t>(c.CurrentPitcher);
  c.RunnerResponsiblePitcher[0] = c.CurrentPitcher;
}

std::array<EnteredRunner, 4> EnteredRunners() {
  const game::GameState& g = game::Game();
  std::array<EnteredRunner, 4> runners;
  for (int base = 0; base <= 3; ++base) {
    EnteredRunner& r = runners[static_cast<std::size_t>(base)];
    r.Slot = g.Counts.RunnerOnBase[base];
    r.Name = NameOf(r.Slot);
    r.Final = g.Manual.ManualRunnerFinalBase[base];
  }
  return runners;
}

void DescribeReachedOnError(int batterFinal) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::FixedLine<120>& d = g.Scoring.PlayDescription;
  d = play.BatterNameText.View();
  if (batterFinal >= 4) {
    d += " scored on an error";
  } else {
    d += " reached ";
    // Anything below 1 is told as first base, so a batter with no base entered still reads as
    // having reached.
    d += Ordinal(batterFinal >= 1 ? batterFinal : 1);
    d += " on an error";
  }
  play.PlayLines = {};
  play.PlayLineCount = 0;
  game::AddPlayLine({d.View()});
}

void DescribeEnteredOuts(const std::array<EnteredRunner, 4>& runners) {
  game::FixedLine<120>& description = game::Game().Scoring.PlayDescription;
  for (int base = 3; base >= 1; --base) {
    const EnteredRunner& r = runners[static_cast<std::size_t>(base)];
    // Only negative finals are told: -3 for the runner on second becomes "out at" third, and -4
    // has its own wording, home. This writes text only; the outs themselves are recorded
    // elsewhere.
    if (r.Slot == 0 || r.Final == base || r.Final >= 0) continue;
    description += ", ";
    description += r.Name;
    if (r.Final == -4) {
      description += " out at home";
    } else {
      description += " out at ";
      description += Ordinal(-r.Final);
    }
  }
}

void PutOutAfterCatch(int base, const EnteredRunner& r) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  ++c.Outs;
  CreditPitcherOut();
  if (g.Manual.ManualErrorTotal != 1) ++c.OutsAfterPlay;
  game::AddPlayLine({r.Name, " out at ", r.Final == -4 ? std::string_view("home") : Ordinal(-r.Final)});
  // ClearBase takes no argument, so the base to clear is passed through this field.
  c.CurrentRunnerBase = base;
  ClearBase();
}

bool PlayEnteredRunners(const std::array<EnteredRunner, 4>& runners, void (*onOut)()) {
  const game::GameState& g = game::Game();
  for (int base = 3; base >= 0; --base) {
    const EnteredRunner& r = runners[static_cast<std::size_t>(base)];
    if (g.GameOver) return false;
    if (r.Slot == 0) continue;
    if (r.Final > base) MoveEnteredRunner(base, r);
    // Once there are three outs, further entered outs are skipped, though runners with a higher
    // final base are still moved by the line above.
    if (r.Final < 0 && g.Counts.Outs < 3) {
      if (onOut != nullptr) onOut();
      PutOutAfterCatch(base, r);
    }
  }
  return !g.GameOver;
}

void NoteEnteredBatterBase() {
  const game::GameCounts& c = game::Game().Counts;
  // A batter slot of 0 would match any empty base in the loop, so it is ruled out first.
  if (c.Outs >= 3 || c.CurrentBatter == 0) return;
  for (int base = 1; base <= 4; ++base) {
    if (c.RunnerOnBase[base] == c.CurrentBatter) {
      // Position 4 holds a runner who has scored, hence the H in place of a digit.
      NoteRunnerMove('B', base == 4 ? 'H' : static_cast<char>('0' + base));
      return;
    }
  }
}

void NoteEnteredErrors() {
  const game::ManualEntryState& m = game::Game().Manual;
  for (int position = 1; position <= 9; ++position) {
    if (m.ManualFielderCredits[position] > 0) NoteBatterError(position);
  }
}

void CreditEnteredOut(int runner) {
  game::GameState& g = game::Game();
  const std::string_view typed = g.Manual.MePutoutList[runner].View();
  if (typed.empty()) return;
  NoteEnteredOut(typed);
  const auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : 0; };
  // "63" credits an assist to 6 and a putout to 3, while "3U" or a plain "3" is a putout for 3
  // alone. A character that is not a digit counts as 0 and earns no credit.
  const bool unassisted = typed.size() < 2 || typed[1] == 'U' || typed[1] == 'u';
  const int assist = unassisted ? 0 : digit(typed[0]);
  const int putout = unassisted ? digit(typed[0]) : digit(typed[1]);
  if (assist > 0) {
    g.Scoring.AssistPosition = assist;
    CreditAssist();
  }
  if (putout > 0) {
    g.Scoring.PutoutPosition = putout;
    CreditPutout();
  }
}

void MoveEnteredRunner(int base, const EnteredRunner& r, EnteredMoveRules rules) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const char from = base == 0 ? rules.BatterMark : static_cast<char>('0' + base);
  for (int at = base; at < r.Final && at < 4; ++at) {
    if (at < 3) {
      // Counted on the base he is leaving, before the advance, so that it goes along with him.
      if (rules.ErrorOnEachBase) ++c.RunnerMisplayBases[at];
      AdvanceRunnerFrom(at);
      // Only the last stop is noted and told: from first to third gives one move, not two. The
      // batter's stop on base is passed over here; NoteEnteredBatterBase can note it afterward.
      if (at + 1 == r.Final && base > 0) {
        if (rules.NoteMoves) NoteRunnerMove(from, static_cast<char>('0' + r.Final));
        game::AddPlayLine({r.Name, " to ", Ordinal(r.Final)});
      }
      continue;
    }
    // He stays on third when the inning is over or the resolver allows no run.
    if (c.Outs >= 3 || !rules.RunsCount) return;
    if (rules.NoteMoves) NoteRunnerMove(from, 'H');
    game::AddPlayLine({r.Name, " scored"});
    if (ScoreRunnerFrom(3)) return;
    if (g.Manual.ManualErrorTotal >= 1) KeepRunnerBeyondHome();
  }
}

}  // namespace zephra::engine
