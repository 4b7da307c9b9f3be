/*
 * Ranks a side's batters for each position and pitcher hand, and for pinch hitting against each
 * hand. Both entry points clear the old ranks, read the facts of the team's players once, turn
 * them into byte weights by slot and write the resulting ranks back to the player records. They
 * work on the cursor's side and team, and reading the facts moves the cursor's player slot.
 */
#include <array>
#include <memory>

#include "manager/batter_chart_weights.h"
#include "manager/default_settings.h"
#include "manager/depth_ranking.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

// The facts of every team player of the side; other slots stay empty.
struct RosterFacts {
  // Indexed by roster slot from 1, so entry 0 is unused.
  std::array<BatterChartFacts, store::kRosterSlots + 1> bySlot{};
  std::array<bool, store::kRosterSlots + 1> onTeam{};
};

void ReadRosterFacts(RosterFacts& roster) {
  store::Cursors& c = store::Cursor();
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (store::Sides().SidePlayers(c.CurrentSide, slot).Team != c.CurrentTeam) continue;
    // ReadBatterChartFacts takes its player from the cursor, so the slot must be set before the
    // call. It is not put back afterwards.
    c.PlayerSlot = slot;
    const auto i = static_cast<std::size_t>(slot);
    roster.onTeam[i] = true;
    roster.bySlot[i] = ReadBatterChartFacts();
  }
}

bool PlayerQuality() { return store::Managers(store::Cursor().CurrentTeam).UsagePreference == 1; }

}  // namespace

void SetDefaultPositionDepthCharts() {
  const int side = store::Cursor().CurrentSide;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    // Cleared before the team check, so slots that hold no player of this team lose their old
    // ranks too.
    store::Sides().SidePlayers(side, slot).DepthRank = {};
    if (store::Sides().SidePlayers(side, slot).Team != store::Cursor().CurrentTeam) continue;
    // A reference, so the minimum of 30 is stored in the usage table itself. This must come before
    // ReadRosterFacts, which copies the number into the facts.
    int& seasonGames = store::UsageTables().SideSeasonGames(side, slot);
    if (seasonGames < 30) seasonGames = 30;
  }
  auto roster = std::make_unique<RosterFacts>();
  ReadRosterFacts(*roster);
  const bool quality = PlayerQuality();
  // (position 2..10, hand 1..2)
  std::array<std::array<SlotWeights, 2>, 9> charts{};
  for (int position = 2; position <= 10; ++position) {
    for (int hand = 1; hand <= 2; ++hand) {
      // Position 2 and hand 1 are stored at index 0, so position 10 lands in the last of the nine
      // rows.
      SlotWeights& w = charts[static_cast<std::size_t>(position - 2)][static_cast<std::size_t>(hand - 1)];
      for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        // Slots without a team player keep the weight of 0 they were initialised with.
        if (roster->onTeam[i]) w[slot] = ByteWeight(PositionChartWeight(roster->bySlot[i], position, hand, quality));
      }
      NormaliseWeights(w);
    }
  }
  for (int position = 2; position <= 10; ++position) {
    for (int hand = 1; hand <= 2; ++hand) {
      const SlotWeights& w = charts[static_cast<std::size_t>(position - 2)][static_cast<std::size_t>(hand - 1)];
      AssignRanks(
          RankSlots(w, false), w, [](int place) { return CountdownRank(place, 7); },
          [&](int slot, std::uint8_t rank) { store::Sides().SidePlayers(side, slot).DepthRank(position, hand) = rank; });
    }
  }
}

void SetDefaultPinchHitLists() {
  const int side = store::Cursor().CurrentSide;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) store::Sides().SidePlayers(side, slot).PinchHitRank = {};
  auto roster = std::make_unique<RosterFacts>();
  ReadRosterFacts(*roster);
  const bool quality = PlayerQuality();
  for (int hand = 1; hand <= 2; ++hand) {
    // A fresh set for each hand, so no weight carries over. Unlike the position charts, these
    // weights are ranked without being normalised.
    SlotWeights w{};
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const auto i = static_cast<std::size_t>(slot);
      if (roster->onTeam[i]) w[slot] = ByteWeight(PinchHitWeight(roster->bySlot[i], hand, quality));
    }
    AssignRanks(
        RankSlots(w, false), w, [](int place) { return CountdownRank(place, 15); },
        [&](int slot, std::uint8_t rank) { store::Sides().SidePlayers(side, slot).PinchHitRank[hand] = rank; });
  }
}

}  // namespace zephra::manager
