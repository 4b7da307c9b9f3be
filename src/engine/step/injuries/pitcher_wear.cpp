/*
 * Decides whether the pitcher on the mound breaks down from his workload and, if so, takes him out
 * of the game. Two checks run in order, both weighing his pitches thrown against the estimate in
 * the fatigue tables: first an ailment that costs him today, then an arm injury that can cost
 * several games. InjuryThisStep keeps the second from firing on top of the first, and a thin
 * bullpen stops either one. A removal empties the mound and raises ForcedPitchingChange.
 */
#include <algorithm>

#include "engine/injuries/injured_player.h"
#include "engine/injuries/injury_announcements.h"
#include "engine/step/injuries/in_game_injuries.h"
#include "engine/step/injuries/injury_step_rules.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "manager/bench_availability.h"
#include "postgame/injuries/injury_days.h"
#include "postgame/injuries/injury_history.h"
#include "store/state/cursors.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/formulas/side_injury_tables.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

constexpr int kPitcher = 1;

bool WearChecksRun() {
  const game::GameState& g = game::Game();
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  // The multi-game rule is a text field: a first letter other than 'N' counts as on, while
  // OneGameInjuries must be exactly 1.
  const bool injuriesOn = rules.OneGameInjuries == 1 || rules.MultiGameInjuries.bytes[0] != 'N';
  return QuietPlay() && injuriesOn && g.Counts.Outs < 3 && g.Counts.Fielders(g.Counts.FieldingSide, kPitcher) != 0;
}

// In pitch-by-pitch mode only one pitch in five is looked at.
bool PitchLookedAt() { return game::Game().PitchByPitchMode == 0 || RandomInt(5) == 1; }

bool ReliefAvailable(int side) {
  // The rebuild takes no side argument, so the cursor is set before it, and the count is read only
  // after it.
  store::Cursor().CurrentSide = side;
  manager::BuildBenchAvailability();
  return RelieversLeft(side) > 2;
}

// The pitcher leaves the mound and the batting order; the lineup repair
// brings in another.
void TakeOffMound(int side, int slot) {
  game::GameState& g = game::Game();
  store::Cursors& cursor = store::Cursor();
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  g.Injuries.InjuryDays = 0;
  g.Play.InjuryKind = "Pitching";
  g.Play.InjuredNameText = LastNameOf(side, slot);
  store::Sides().UsedInGame(side, slot) = 1;
  g.Counts.Fielders(side, kPitcher) = 0;
  g.Records.ForcedPitchingChange = 1;
  TakeOutOfLineup(side, slot, game::kLineupSpots);
}

// A blister or a sore arm: out for today. False when it fired but the
// bullpen is too thin, which ends both checks.
bool CheckBlisterOrSoreArm(int side, int slot, int pitches, int estimate) {
  game::GameState& g = game::Game();
  const float r = store::NextRandom();
  // With r = 0.5 and an estimate of 90 he must have thrown more than 99 pitches. The tests
  // short-circuit, so a later random draw is made only when the earlier tests pass; reordering
  // them changes the sequence of draws.
  if (!(pitches > (0.6 + r) * estimate) || pitches <= RandomInt(20) + 20 || RandomInt(500) != 1 ||
      g.Play.InjuryThisStep || !PitchLookedAt()) {
    return true;
  }
  if (!ReliefAvailable(side)) return false;
  TakeOffMound(side, slot);
  AnnouncePitcherAilment();
  ReturnToday(side, slot);
  NoteOutForToday(side, slot);
  SetInjuryBoxNote(side, slot);
  g.Play.InjuryThisStep = true;
  if (g.GameType != game::GameKind::Exhibition) postgame::WriteInjuryHistory();
  return true;
}

// His return date on the injury calendar, within the season.
void SetArmReturnDate(store::PlayerRecord& p, int days) {
  const game::GameState& g = game::Game();
  const postgame::CalendarDate back = postgame::DaysAfter(g.CurrentMonth, g.CurrentDay, days);
  p.ReturnMonth = store::ClampToByte(std::min(back.Month, 12));
  // The day is held within 1..30 before it is rounded, so 30.8 gives 30.
  p.ReturnDay = store::ClampToByte(store::RoundHalfEven(std::clamp(back.Day, 1.0, 30.0)));
}

// A sore elbow, shoulder or arm for several games; with a limit on injury
// lengths, for today only.
void CheckSoreArm(int side, int pitches, int estimate) {
  game::GameState& g = game::Game();
  // Read again rather than passed in, because the first check may just have set the mound to 0.
  const int slot = g.Counts.Fielders(side, kPitcher);
  if (slot == 0 || g.Play.InjuryThisStep) return;
  // Past 100 pitches a second draw can also succeed, which raises the chance.
  const bool sore = RandomInt(10) == 1 || (RandomInt(5) == 1 && pitches > 100);
  if (!sore || !MultiGameInjuries() || pitches <= RandomInt(20) + 30 || pitches <= RandomInt(20) + estimate + 15 ||
      !PitchLookedAt() || !ReliefAvailable(side)) {
    return;
  }
  TakeOffMound(side, slot);
  AnnounceSoreArm();
  int& days = g.Injuries.InjuryDays;
  days = static_cast<int>(store::RoundHalfEven(store::InjuryTables().InjuryLengthDays(side, slot)));
  // days refers to InjuryDays in the game state, so that is zeroed too. He is already off the
  // mound and announced; only the return date, box note and history are skipped.
  if (store::League().LeagueRules.MaximumInjury != 0) days = 0;
  if (days <= 0) return;
  store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  SetArmReturnDate(p, days);
  game::AddPlayLine({""});
  NoteReturnDate(side, slot, " ", "(");
  SetInjuryBoxNote(side, slot);
  if (g.GameType != game::GameKind::Exhibition) postgame::WriteInjuryHistory();
}

}  // namespace

void CheckPitcherWear() {
  if (!WearChecksRun()) return;
  const game::GameState& g = game::Game();
  const int side = g.Counts.FieldingSide;
  const int slot = g.Counts.Fielders(side, kPitcher);
  // Keeps a slot beyond the roster from indexing the pitch and fatigue tables.
  if (slot < 1 || slot > store::kRosterSlots) return;
  const int pitches = g.PitchesThrown(side, slot);
  const int estimate = store::FatigueTables().EstimatedPitchCount(side, slot);
  if (!CheckBlisterOrSoreArm(side, slot, pitches, estimate)) return;
  CheckSoreArm(side, pitches, estimate);
}

}  // namespace zephra::engine
