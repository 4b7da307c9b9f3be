/*
 * Moves player settings between a side's player records and the per-slot tables of the manager and
 * lineup records. Export copies players to tables and adds the team number, colours, logo and
 * validity stamps. Import goes the other way and expects the codes to have been limited first, and
 * the side to hold the team being changed. Both directions walk the same two lists of member
 * pointers, and both use the roster slot as the index, so a setting belongs to whoever occupies
 * that slot.
 */
#include "teams/manager_files/manager_tables.h"

#include <algorithm>

#include "store/league/teams/team_numbers.h"
#include "store/state/state.h"
#include "store/team_load/upkeep/manager_flag_tables.h"

namespace zephra::teams {

namespace {

using Byte = std::uint8_t;

// A one-byte player setting and its table in the manager record.
struct SlotTable {
  // Pointers to members let one loop copy every listed setting, whichever record object it is
  // given.
  Byte store::PlayerRecord::*player;
  store::SlotBytes store::ManagerRecord::*table;
};

// Export and import both loop over this list, so a row added here is copied in both directions.
// Only one-byte settings with one value per player fit; those kept per hand, position or lineup
// are copied separately.
constexpr SlotTable kSlotTables[] = {
    {&store::PlayerRecord::PullStarterChoice, &store::ManagerRecord::PullStarterChoice},
    {&store::PlayerRecord::PullRelieverChoice, &store::ManagerRecord::PullRelieverChoice},
    {&store::PlayerRecord::BullpenSpot, &store::ManagerRecord::BullpenSpot},
    {&store::PlayerRecord::MopUp, &store::ManagerRecord::MopUp},
    {&store::PlayerRecord::LongRelief, &store::ManagerRecord::LongRelief},
    {&store::PlayerRecord::Inactive, &store::ManagerRecord::Inactive},
    {&store::PlayerRecord::PitchOnlyInBlowouts, &store::ManagerRecord::PitchOnlyInBlowouts},
    {&store::PlayerRecord::DontPitchInBlowouts, &store::ManagerRecord::DontPitchInBlowouts},
    {&store::PlayerRecord::DontPitchUntil, &store::ManagerRecord::DontPitchUntil},
    {&store::PlayerRecord::DontPitchPast, &store::ManagerRecord::DontPitchPast},
    {&store::PlayerRecord::TimesDeactivated, &store::ManagerRecord::TimesDeactivated},
    {&store::PlayerRecord::OneBatterMax, &store::ManagerRecord::OneBatterMax},
    {&store::PlayerRecord::OneInningMax, &store::ManagerRecord::OneInningMax},
    {&store::PlayerRecord::LimitBattingVsLHP, &store::ManagerRecord::LimitBattingVsLHP},
    {&store::PlayerRecord::LimitBattingVsRHP, &store::ManagerRecord::LimitBattingVsRHP},
    {&store::PlayerRecord::DontUseAsLateDefensiveSub, &store::ManagerRecord::DontUseAsLateDefensiveSub},
    {&store::PlayerRecord::UseAsLateDefensiveSub, &store::ManagerRecord::UseAsLateDefensiveSub},
    {&store::PlayerRecord::PullForLateDefensiveSub, &store::ManagerRecord::PullForLateDefensiveSub},
    {&store::PlayerRecord::PullWhenTired, &store::ManagerRecord::PullWhenTired},
    {&store::PlayerRecord::PullForCloser, &store::ManagerRecord::PullForCloser},
    {&store::PlayerRecord::DontPitchInRelief, &store::ManagerRecord::DontPitchInRelief},
    {&store::PlayerRecord::DontPitchAsStarter, &store::ManagerRecord::DontPitchAsStarter},
    {&store::PlayerRecord::UseAsPinchRunner, &store::ManagerRecord::UseAsPinchRunner},
    {&store::PlayerRecord::DontPullForLateDefensiveSub, &store::ManagerRecord::DontPullForLateDefensiveSub},
    {&store::PlayerRecord::PullForPinchRunners, &store::ManagerRecord::PullForPinchRunners},
    {&store::PlayerRecord::NeverPullForPinchRunners, &store::ManagerRecord::NeverPullForPinchRunners},
    {&store::PlayerRecord::NeverPullForPinchHitter, &store::ManagerRecord::NeverPullForPinchHitter},
    {&store::PlayerRecord::DontPitchWhenBehind, &store::ManagerRecord::DontPitchWhenBehind},
    {&store::PlayerRecord::DontPitchWhenLeading, &store::ManagerRecord::DontPitchWhenLeading},
};

// A one-byte player setting and its table in the lineup record.
struct LineupTable {
  // Kept apart from the manager tables because a file may lack the lineup record, and these
  // settings are then left alone on import.
  Byte store::PlayerRecord::*player;
  store::SlotBytes store::TeamLineupRecord::*table;
};

constexpr LineupTable kLineupTables[] = {
    {&store::PlayerRecord::VsRightSpecialist, &store::TeamLineupRecord::VsRightSpecialist},
    {&store::PlayerRecord::VsLeftSpecialist, &store::TeamLineupRecord::VsLeftSpecialist},
    {&store::PlayerRecord::Regular, &store::TeamLineupRecord::Regular},
    {&store::PlayerRecord::Fringe, &store::TeamLineupRecord::Fringe},
};

// Export writes this value into the stamp fields; import takes the targets and the PermanentEPC
// values only when their own stamp holds it.
constexpr Byte kValidMark = 99;
constexpr int kMostGamesTarget = 120;
constexpr int kMostStartsTarget = 100;
// Compared with the opener choice during import only; a higher value is not passed to the player.
constexpr int kLastOpenerChoice = 14;

// The ranks and codes the program indexes with, by their highest value.
constexpr Byte kLastStaffRole = 14;
// Shared by the mop-up, long relief, setup and closer ranks.
constexpr Byte kLastBullpenRank = 5;
constexpr Byte kLastDepthRank = 7;
constexpr Byte kLastPinchRank = 15;
constexpr Byte kLastLineupPosition = 10;
constexpr Byte kLastLineupSpot = 10;
constexpr Byte kLastBatSpot = 9;
constexpr Byte kLastSavedLineup = 10;

// A value past the limit becomes 0 instead of being lowered to the limit: with a last value of 15,
// 15 stays and 16 turns into 0. A damaged rank therefore does not pass for a real one.
void Keep(Byte& value, Byte last) {
  if (value > last) value = 0;
}

}  // namespace

// Overwrites the stored records of the team with the settings of the side's players. An invalid
// team number returns before anything is touched. The caller has to pass the side that holds this
// team, as the two are not compared here.
void BuildExportCoach(int side, int team) {
  if (!store::IsTeamNumber(team)) return;
  store::ManagerRecord& manager = store::Managers(team);
  store::TeamLineupRecord& lineups = store::TeamLineups(team);
  const store::TeamRecord& record = store::Teams(team);
  for (int s = 1; s <= store::kRosterSlots; ++s) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, s);
    // The opener choice lives in the second player record, so the list of member pointers into the
    // first one cannot cover it.
    manager.OpenerPullChoice[s] = store::Sides().SidePlayers2(side, s).PullStarterOpener;
    for (const SlotTable& t : kSlotTables) (manager.*t.table)[s] = p.*t.player;
    for (int hand = 1; hand <= 2; ++hand) {
      manager.SetupRank(s, hand) = p.SetupRank[hand];
      manager.CloserRank(s, hand) = p.CloserRank[hand];
      manager.PinchHitRank(s, hand) = p.PinchHitRank[hand];
      // The depth chart has no rank for position 1, so the loop starts at 2; limiting and import
      // use the same range.
      for (int position = 2; position <= 10; ++position) {
        store::DepthChartRank(manager, hand, position, s) = p.DepthRank(position, hand);
      }
      manager.PreferredBatSpot(s, hand) = p.PreferredBatSpot[hand];
    }
    // Each player carries a position and a batting spot for each of the ten saved lineups.
    for (int k = 1; k <= 10; ++k) {
      manager.SavedLineupPosition(s, k) = p.SavedLineupPosition[k];
      manager.SavedLineupSpot(s, k) = p.SavedLineupSpot[k];
    }
    for (int k = 1; k <= 4; ++k) {
      manager.PinchHitForWhen(s, k) = p.PinchHitForWhen[k];
      manager.StarterDontPitchPast(s, k) = p.StarterDontPitchPast[k];
    }
    for (const LineupTable& t : kLineupTables) (lineups.*t.table)[s] = p.*t.player;
    // The cap is written back to the player as well as to the table, so an export can change the
    // loaded side: a target of 150 games becomes 120 in both places.
    p.TargetGames = std::min<Byte>(p.TargetGames, kMostGamesTarget);
    p.TargetStarts = std::min<Byte>(p.TargetStarts, kMostStartsTarget);
    lineups.TargetGames[s] = p.TargetGames;
    lineups.TargetStarts[s] = p.TargetStarts;
    lineups.TargetAtBats[s] = p.TargetAtBats;
    // The table holds one byte per slot, so the innings are limited before the cast: 300 is stored
    // as 255, where a bare cast would wrap it to 44.
    lineups.TargetInnings[s] = static_cast<Byte>(std::clamp<int>(p.TargetInnings, 0, 255));
    lineups.PermanentEPC[s] = p.PermanentEPC;
  }
  // Import reads this number to find the team the file belongs to.
  manager.ManagerTeamNumber = static_cast<Byte>(team);
  // Set once the targets of all slots are filled; without the stamp an import would ignore them.
  lineups.TargetsStamp = kValidMark;
  lineups.ColorCopyStamp = kValidMark;
  lineups.HomeForeColorCopy = record.HomeForeColor;
  lineups.HomeBackColorCopy = record.HomeBackColor;
  lineups.RoadForeColorCopy = record.RoadForeColor;
  lineups.RoadBackColorCopy = record.RoadBackColor;
  lineups.LogoFileCopy.Set(record.LogoFile.Raw());
  lineups.PermanentEPCStamp = kValidMark;
  // Further player flags go into the lineup record through this call; import has a matching call
  // at its end.
  store::ExportPlayerFlags(side, lineups);
}

// Resets out-of-range codes in both records in place, before they are copied to players or stored.
// The opener choice is not handled here but during the copy, and the tables not named here pass
// through unchanged.
void ClampImportedCodes(store::ManagerRecord& manager, store::TeamLineupRecord& lineups) {
  for (int s = 1; s <= store::kRosterSlots; ++s) {
    Keep(manager.BullpenSpot[s], kLastStaffRole);
    Keep(manager.MopUp[s], kLastBullpenRank);
    Keep(manager.LongRelief[s], kLastBullpenRank);
    for (int hand = 1; hand <= 2; ++hand) {
      Keep(manager.SetupRank(s, hand), kLastBullpenRank);
      Keep(manager.CloserRank(s, hand), kLastBullpenRank);
      Keep(manager.PinchHitRank(s, hand), kLastPinchRank);
      Keep(manager.PreferredBatSpot(s, hand), kLastBatSpot);
      for (int position = 2; position <= 10; ++position) {
        Keep(store::DepthChartRank(manager, hand, position, s), kLastDepthRank);
      }
    }
    // Position and spot both allow 0 to 10 in each of the ten saved lineups.
    for (int k = 1; k <= 10; ++k) {
      Keep(manager.SavedLineupPosition(s, k), kLastLineupPosition);
      Keep(manager.SavedLineupSpot(s, k), kLastLineupSpot);
    }
  }
  // Roster slots kept in the team tables travel as they stand but index the
  // roster: a slot past it is no slot.
  for (Byte& slot : manager.PreferredRelievers) Keep(slot, store::kRosterSlots);
  for (Byte& slot : manager.DailyLineups) Keep(slot, store::kRosterSlots);
  for (Byte& slot : lineups.JanFebLineups) Keep(slot, store::kRosterSlots);
  for (Byte& slot : lineups.NovDecLineups) Keep(slot, store::kRosterSlots);
  // These entries hold a saved lineup's number, not a roster slot, so their limit is 10.
  for (Byte& lineup : lineups.VsPitcherLineup) Keep(lineup, kLastSavedLineup);
  // Zero is no valid answer here, so each side of the rotation falls back to its own first lineup:
  // 7 against left-handers becomes 1, and 3 against right-handers becomes 6.
  if (manager.NextLineupVsLeft < 1 || manager.NextLineupVsLeft > 5) manager.NextLineupVsLeft = 1;
  if (manager.NextLineupVsRight < 6 || manager.NextLineupVsRight > 10) manager.NextLineupVsRight = 6;
}

// Copies the tables to the players of the side, slot by slot. The manager record can be changed on
// the way, so the caller stores it afterwards.
void ImportCoachTables(store::ManagerRecord& manager, const store::TeamLineupRecord& lineups, int side,
                       bool hasLineupRecord) {
  for (int s = 1; s <= store::kRosterSlots; ++s) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, s);
    // An opener choice the player card does not list is not taken.
    if (manager.OpenerPullChoice[s] > kLastOpenerChoice) {
      // A choice of 20, for example, is cleared in the table while the player keeps the choice he
      // already had.
      manager.OpenerPullChoice[s] = 0;
    } else {
      store::Sides().SidePlayers2(side, s).PullStarterOpener = manager.OpenerPullChoice[s];
    }
    // The mirror of the export loop: same list, opposite direction.
    for (const SlotTable& t : kSlotTables) p.*t.player = (manager.*t.table)[s];
    for (int hand = 1; hand <= 2; ++hand) {
      p.SetupRank[hand] = manager.SetupRank(s, hand);
      p.CloserRank[hand] = manager.CloserRank(s, hand);
      p.PinchHitRank[hand] = manager.PinchHitRank(s, hand);
      for (int position = 2; position <= 10; ++position) {
        p.DepthRank(position, hand) = store::DepthChartRank(manager, hand, position, s);
      }
      p.PreferredBatSpot[hand] = manager.PreferredBatSpot(s, hand);
    }
    for (int k = 1; k <= 10; ++k) {
      p.SavedLineupPosition[k] = manager.SavedLineupPosition(s, k);
      p.SavedLineupSpot[k] = manager.SavedLineupSpot(s, k);
    }
    // These two tables have four entries per player, numbered from 1 as in the export.
    for (int k = 1; k <= 4; ++k) {
      p.PinchHitForWhen[k] = manager.PinchHitForWhen(s, k);
      p.StarterDontPitchPast[k] = manager.StarterDontPitchPast(s, k);
    }
    // Everything below comes from the lineup record; when the file had none, the loop moves on and
    // the players keep their own values.
    if (!hasLineupRecord) continue;
    for (const LineupTable& t : kLineupTables) p.*t.player = (lineups.*t.table)[s];
    // The stamp is tested so that targets never filled in by an export do not replace the players'
    // own.
    if (lineups.TargetsStamp == kValidMark) {
      p.TargetGames = lineups.TargetGames[s];
      p.TargetStarts = lineups.TargetStarts[s];
      p.TargetAtBats = lineups.TargetAtBats[s];
      p.TargetInnings = lineups.TargetInnings[s];
    }
    // Has its own stamp, so these values can be taken or left independently of the targets.
    if (lineups.PermanentEPCStamp == kValidMark) p.PermanentEPC = static_cast<Byte>(lineups.PermanentEPC[s]);
  }
  // Runs once for the whole side after the slot loop, and again only when the file brought a
  // lineup record.
  if (hasLineupRecord) store::ImportPlayerFlags(lineups, side);
}

}  // namespace zephra::teams
