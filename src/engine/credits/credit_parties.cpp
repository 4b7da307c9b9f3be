/*
 * Gathers who is batting and pitching into one checked value that the credits index by.
 * CurrentParties copies sides, slots, hands and the day/night index from the game state, tests
 * them, and adds the per-opponent entries outside playoff games. The record accessors then turn
 * the value into references to the loaded player records, so writing through them changes the
 * season data directly.
 */
#include "engine/credits/credit_parties.h"

#include <algorithm>

#include "engine/credits/credit_guards.h"
#include "game/helpers/matchup_players.h"
#include "game/state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

constexpr int kPinchHitter = 11;

// Both ends are allowed; a value outside them is reported under the credit's name.
bool InRange(std::string_view credit, std::string_view what, int value, int lo, int hi) {
  if (value >= lo && value <= hi) return true;
  ReportSkippedCredit(credit, what, value);
  return false;
}

}  // namespace

// The accessors index without a test of their own, so call them on parties that CurrentParties
// returned.
store::PlayerRecord& PlateAppearanceParties::BatterRecord() const {
  return store::Sides().SidePlayers(BattingSide, Batter);
}
store::PlayerRecord2& PlateAppearanceParties::BatterRecord2() const {
  return store::Sides().SidePlayers2(BattingSide, Batter);
}
store::PlayerRecord3& PlateAppearanceParties::BatterRecord3() const {
  return store::Sides().SidePlayers3(BattingSide, Batter);
}
store::PlayoffStatsRecord& PlateAppearanceParties::BatterPlayoffs() const {
  return store::Sides().SidePlayoffStats(BattingSide, Batter);
}
store::PlayerRecord& PlateAppearanceParties::PitcherRecord() const {
  return store::Sides().SidePlayers(FieldingSide, Pitcher);
}
store::PlayerRecord2& PlateAppearanceParties::PitcherRecord2() const {
  return store::Sides().SidePlayers2(FieldingSide, Pitcher);
}
store::PlayerRecord3& PlateAppearanceParties::PitcherRecord3() const {
  return store::Sides().SidePlayers3(FieldingSide, Pitcher);
}
store::PlayoffStatsRecord& PlateAppearanceParties::PitcherPlayoffs() const {
  return store::Sides().SidePlayoffStats(FieldingSide, Pitcher);
}

std::optional<PlateAppearanceParties> CurrentParties(std::string_view credit) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  PlateAppearanceParties p;
  p.BattingSide = c.BattingSide;
  p.FieldingSide = c.FieldingSide;
  p.Batter = c.CurrentBatter;
  p.Pitcher = c.CurrentPitcher;
  p.PitcherHand = g.Outcome.PitcherHand;
  p.BatterHand = g.Outcome.BatterHand;
  p.DayNight = g.Credits.DayNightIndex;
  // The side is tested here because the full range check comes only later; a bad side gives spot
  // 0, which the 1 to 9 test below turns away.
  const int spot = p.BattingSide == 1 || p.BattingSide == 2 ? c.BattingSpot[p.BattingSide] : 0;
  p.PinchHitting = g.PlateAppearance.PinchHitterIn ||
                   (spot >= 1 && spot <= 9 && c.BattingOrderPosition(p.BattingSide, spot) == kPinchHitter);
  // The tests stop at the first failure, so one bad plate appearance reports one value.
  if (!CreditablePlayer(credit, p.BattingSide, p.Batter) || !CreditablePlayer(credit, p.FieldingSide, p.Pitcher) ||
      !InRange(credit, "pitcher's hand", p.PitcherHand, 1, 2) || !InRange(credit, "batter's hand", p.BatterHand, 1, 2) ||
      !InRange(credit, "day or night", p.DayNight, 1, 2)) {
    return std::nullopt;
  }
  if (!g.PlayoffGame) {
    // The entries cross over: the batter's is the team he faces, the pitcher's the team at bat.
    p.BatterOpponent = CreditableOpponent(credit, p.FieldingSide);
    p.PitcherOpponent = CreditableOpponent(credit, p.BattingSide);
  }
  return p;
}

void RaiseMonthlyAtBats(store::PlayerRecord& batter) {
  std::uint8_t& month = batter.MonthlyAtBats[game::SeasonMonthIndex()];
  // A count of 249 becomes 250 and then stays.
  if (month <= 249) ++month;
}

void LowerMonthlyAtBats(store::PlayerRecord& batter) {
  std::uint8_t& month = batter.MonthlyAtBats[game::SeasonMonthIndex()];
  if (month > 0 && month < 250) --month;
}

}  // namespace zephra::engine
