/*
 * Adds and subtracts batting lines counter by counter through one shared helper, and uses the sum
 * to merge the two hands of stat set 3 into a player's line of the game.
 */
#include "postgame/summary/game_lines.h"

#include "store/sides.h"

namespace zephra::postgame {

namespace {

// Counter by counter: a + sign * b.
store::BattingStatLine Combine(const store::BattingStatLine& a, const store::BattingStatLine& b, int sign) {
  store::BattingStatLine s;
  // The sum is worked out in int and cast back to the field's own width, so Minus expects no
  // counter of b to exceed that of a: in an 8-bit field such as HR, 2 - 3 would be stored as 255.
  // A counter added to the stat line needs its own row here.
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

}  // namespace zephra::postgame
