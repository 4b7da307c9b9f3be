/*
 * Builds a player's totals for one game by adding the two per-hand lines of stat set 3 or, for a
 * pitcher in a playoff game, by subtracting the snapshot taken at game start from his running
 * playoff line. Batting sums go through one field-by-field routine, and GameOutsRecorded takes its
 * outs from GamePitchingLine. Results are returned by value, so the stored records are not
 * changed.
 */
#include "game/helpers/game_lines.h"

#include "game/parts/game_start_snapshot.h"
#include "game/state.h"

#include "store/state/sides.h"

namespace zephra::game {

namespace {

// Counter by counter: a + sign * b.
store::BattingStatLine Combine(const store::BattingStatLine& a, const store::BattingStatLine& b, int sign) {
  // Each sum is worked out as int and cast back to the field's width, so the uint8_t counters wrap
  // modulo 256: 3 home runs less 5 would come out as 254. A subtraction therefore needs every such
  // counter of b to be no larger than that of a.
  store::BattingStatLine s;
  s.AB = static_cast<std::int16_t>(a.AB + sign * b.AB);
  s.HR = static_cast<std::uint8_t>(a.HR + sign * b.HR);
  s.Triples = static_cast<std::uint8_t>(a.Triples + sign * b.Triples);
  s.Doubles = static_cast<std::uint8_t>(a.Doubles + sign * b.Doubles);
  s.H = static_cast<std::int16_t>(a.H + sign * b.H);
  s.BB = static_cast<std::int16_t>(a.BB + sign * b.BB);
  s.K = static_cast<std::int16_t>(a.K + sign * b.K);
  s.RBI = static_cast<std::int16_t>(a.RBI + sign * b.RBI);
  s.IBB = static_cast<std::uint8_t>(a.IBB + sign * b.IBB);
  s.HBP = static_cast<std::uint8_t>(a.HBP + sign * b.HBP);
  s.SH = static_cast<std::uint8_t>(a.SH + sign * b.SH);
  s.SF = static_cast<std::uint8_t>(a.SF + sign * b.SF);
  return s;
}

}  // namespace

store::BattingStatLine Plus(const store::BattingStatLine& a, const store::BattingStatLine& b) {
  return Combine(a, b, 1);
}

store::BattingStatLine Minus(const store::BattingStatLine& a, const store::BattingStatLine& b) {
  return Combine(a, b, -1);
}

store::BattingStatLine GameBatting(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  return Plus(p.Batting(3, 1), p.Batting(3, 2));
}

store::BattingStatLine GameBattingAgainst(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  return Plus(p.Against(3, 1), p.Against(3, 2));
}

namespace {

bool IsPitcherSlot(int slot) { return slot >= 1 && slot <= store::kRosterSlots; }

}  // namespace

store::PitchingStatLine GamePitchingLine(int side, int slot) {
  const store::PitchingStatLine& set3 = store::Sides().SidePlayers(side, slot).Pitching[3];
  if (!Game().PlayoffGame) return set3;
  const store::PitchingStatLine& now = store::Sides().SidePlayoffStats(side, slot).PlayoffPitching;
  const store::PitchingStatLine& then = GameStart().PlayoffPitchingAtGameStart(side, slot);
  // In a playoff game just the outs and earned runs are filled in, so no other counter of this
  // result may be read. With 40 outs now and 22 at the start, the line shows 18.
  store::PitchingStatLine line;
  line.Outs = static_cast<std::int16_t>(now.Outs - then.Outs);
  line.ER = static_cast<std::int16_t>(now.ER - then.ER);
  return line;
}

// A slot outside 1..kRosterSlots gives 0 before any table is indexed; GamePitchingLine makes no
// such check itself.
int GameOutsRecorded(int side, int slot) { return IsPitcherSlot(slot) ? GamePitchingLine(side, slot).Outs : 0; }

int GameBattersFaced(int side, int slot) {
  if (!IsPitcherSlot(slot)) return 0;
  if (!Game().PlayoffGame) return store::Sides().SidePlayers(side, slot).Pitching[3].BF;
  // BF is subtracted here because GamePitchingLine does not fill it in for a playoff game.
  return store::Sides().SidePlayoffStats(side, slot).PlayoffPitching.BF -
         GameStart().PlayoffPitchingAtGameStart(side, slot).BF;
}

}  // namespace zephra::game
