#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/hits/entered_hit.h"
#include "engine/hits/single_steps.h"
#include "engine/outcome/matchup_players.h"
#include "engine/runs/runner_positions.h"
#include "engine/state.h"
#include "narration/state.h"
#include "store/league/league_tables.h"

namespace zephra::engine {

namespace {

std::string_view Ordinal(int base) { return narration::Names().OrdinalTexts[base]; }

// The runners' names as the play starts: they are read before anyone moves.
struct EnteredRunner {
  int Slot = 0;
  std::string_view Name;
  int Final = 0;
};

std::string_view NameOf(int slot) {
  const store::PlayerRecord* player = PlayerAt(Game().Counts.BattingSide, slot);
  return player != nullptr ? TrimmedText(player->LastName.Raw()) : std::string_view();
}

void DescribeOuts(const EnteredRunner (&runners)[4]) {
  FixedLine<120>& description = Game().Scoring.PlayDescription;
  for (int base = 3; base >= 1; --base) {
    const EnteredRunner& r = runners[base];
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

// The assist and putout of the out entered in the runner's fielding box.
void CreditEnteredOut(int runner) {
  GameState& g = Game();
  const std::string_view typed = g.Manual.MePutoutList[runner].View();
  if (typed.empty()) return;
  NoteEnteredOut(typed);
  const auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : 0; };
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

void PutOutEntered(int base, const EnteredRunner& r, const EnteredHitRules& rules) {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  ++c.Outs;
  CreditPitcherOut();
  if (!rules.SoleErrorTakesOut || g.Manual.ManualErrorTotal != 1) ++c.OutsAfterPlay;
  AddPlayLine({r.Name, " out at ", r.Final == -4 ? std::string_view("home") : Ordinal(-r.Final)});
  if (base == 0) {
    c.RunnerOnBase[0] = 0;
    c.RunnerResponsiblePitcher[0] = 0;
    c.RunnerChargedPitcher[0] = 0;
  } else {
    c.CurrentRunnerBase = base;
    ClearBase();
  }
  if (!rules.OutNote.empty()) AppendNotation(rules.OutNote);
  CreditEnteredOut(base);
}

void MoveEntered(int base, const EnteredRunner& r) {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  const char from = base == 0 ? 'B' : static_cast<char>('0' + base);
  for (int at = base; at < r.Final && at < 4; ++at) {
    if (at < 3) {
      AdvanceRunnerFrom(at);
      if (at + 1 == r.Final && base > 0) {
        NoteRunnerMove(from, static_cast<char>('0' + r.Final));
        AddPlayLine({r.Name, " to ", Ordinal(r.Final)});
      }
      continue;
    }
    if (c.Outs >= 3) return;
    NoteRunnerMove(from, 'H');
    AddPlayLine({r.Name, " scored"});
    if (ScoreRunnerFrom(3)) return;
    if (g.Manual.ManualErrorTotal >= 1) KeepRunnerBeyondHome();
  }
}

}  // namespace

bool PlayEnteredByHand() {
  return Game().Manual.ManualEntryOn && store::League().LeagueRules.ManualEntryResultsOnly == 0;
}

void ResolveEnteredSingle() { ResolveEnteredHit({.Verb = " singled"}); }

void ResolveEnteredHit(const EnteredHitRules& rules) {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  CurrentPlay& play = g.Play;
  c.RunnerOnBase[0] = c.CurrentBatter;
  c.RunnerChargedPitcher[0] = static_cast<std::uint8_t>(c.CurrentPitcher);
  c.RunnerResponsiblePitcher[0] = c.CurrentPitcher;
  play.PlayLines = {};
  play.PlayLineCount = 0;
  g.Scoring.PlayDescription = BatterName();
  g.Scoring.PlayDescription += rules.Verb;
  AddPlayLine({g.Scoring.PlayDescription.View()});

  EnteredRunner runners[4];
  for (int base = 0; base <= 3; ++base) {
    runners[base].Slot = c.RunnerOnBase[base];
    runners[base].Name = NameOf(c.RunnerOnBase[base]);
    runners[base].Final = g.Manual.ManualRunnerFinalBase[base];
  }
  DescribeOuts(runners);
  for (int base = 3; base >= 0; --base) {
    const EnteredRunner& r = runners[base];
    if (g.GameOver || r.Slot == 0) continue;
    if (r.Final > base) MoveEntered(base, r);
    if (r.Final < 0 && c.Outs < 3) PutOutEntered(base, r, rules);
  }
  for (int position = 1; position <= 9; ++position) {
    if (g.Manual.ManualFielderCredits[position] > 0) NoteBatterError(position);
  }
  SettleBases();
}

}  // namespace zephra::engine
