/*
 * Gives the transaction windows common steps: loading and saving a side, counting roster places,
 * clearing slots and formatting text. Slot functions work on the loaded sides or on the team's
 * roster, so the team must be loaded first.
 */
#include "teams/transactions/transaction_steps.h"

#include "loading/team_load.h"
#include "platform/dialogs.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "teams/player_moves/move_steps.h"

namespace zephra::teams {

// The moves that follow a load or save work on its side.
void LoadSide(int side, int team) {
  loading::LoadTeam(team, side);
  store::PointCursorAt(team, side);
}

void SaveSide(int side, int team) {
  // SaveTeam is given only the side, so the side's team must be set before the call.
  store::Sides().SideTeam[side] = team;
  loading::SaveTeam(side);
  store::PointCursorAt(team, side);
}

std::string TeamCity(int team) { return store::IsTeamNumber(team) ? store::Teams(team).City.Str() : std::string(); }

bool RefusedAfterPlayoffs(int side, int team) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    // Former players carry another team number and are passed over, so their playoff games do not
    // block the team.
    if (store::Sides().SidePlayers(side, slot).Team != team) continue;
    const store::PlayoffStatsRecord& playoffs = store::Sides().SidePlayoffStats(side, slot);
    if (playoffs.PlayoffBattingExtra.G > 0 || playoffs.PlayoffPitching.G != 0) {
      platform::Tell(TeamCity(team) + " has already played a playoff game!", "Invalid Choice!");
      return true;
    }
  }
  return false;
}

int OpenRosterPlaces(int side, int team) {
  int places = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const int owner = store::Sides().SidePlayers(side, slot).Team;
    // For team 5 a slot owned by 5 or 105 is taken; any other owner leaves it open.
    if (owner != team && owner != team + 100) ++places;
  }
  return places;
}

int RecordNumberOf(int team, int slot, const store::PlayerRecord& p) {
  const int entry = store::Teams(team).Roster[slot];
  return entry > 0 ? entry : p.PlayerId;
}

int EmptyRosterEntries(int team) {
  int empty = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) empty += store::Teams(team).Roster[slot] == 0 ? 1 : 0;
  return empty;
}

int FirstEmptyRosterEntry(int team) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (store::Teams(team).Roster[slot] == 0) return slot;
  }
  return 0;
}

// Covers all five records, because anything left from the slot's last player would pass to the new
// one.
void EmptySlotRecords(int side, int slot) {
  store::LoadedSides& sides = store::Sides();
  sides.SidePlayers(side, slot) = {};
  sides.SidePlayers2(side, slot) = {};
  sides.SidePlayers3(side, slot) = {};
  sides.SidePlayoffStats(side, slot) = {};
  sides.SidePitchCounts(side, slot) = {};
}

std::string PositionText(int position) {
  static constexpr const char* kTexts[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
  return position >= 1 && position <= 10 ? kTexts[position] : "";
}

void ClearAssignments(store::PlayerRecord& p, bool starterLimits) {
  ClearManagerSettings(p);
  // Starts at 2, leaving the pitcher's element as it is.
  for (int position = 2; position <= 10; ++position) p.Field1001[position] = 0;
  if (!starterLimits) return;
  for (std::uint8_t& limit : p.StarterDontPitchPast) limit = 0;
}

std::string MonthText(int month) { return month >= 1 && month <= 12 ? kMonthAbbreviations[month] : ""; }

std::string SignedText(int value) { return (value < 0 ? "" : " ") + std::to_string(value); }

std::string RightNumber(int value, std::size_t width) {
  std::string text = SignedText(value);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  // Padding first makes the cut start at 0 or later. At width 4, 7 gives "   7"; at width 3, 1234
  // gives "234"; -1234 at width 4 loses its sign and gives "1234".
  return text.substr(text.size() - width);
}

// The words bring their own leading blank: 1 with " Player" gives "1 Player", and 0 takes the
// plural.
std::string CountWords(int count, const std::string& singular, const std::string& plural) {
  return std::to_string(count) + (count == 1 ? singular : plural);
}

}  // namespace zephra::teams
