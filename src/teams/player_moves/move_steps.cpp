/*
 * Gives the roster commands their common building blocks: finding the picked slot, taking a player
 * out of the manager's tables and daily lineups, and filling in a newly created one. The steps
 * change records and team tables in memory, and WritePlayer2 alone goes to a file. A caller
 * therefore clears a player's settings first and writes his record afterwards.
 */
#include "teams/player_moves/move_steps.h"

#include <string>

#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/records/teams/daily_lineup_entries.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/roster/roster_state.h"

namespace zephra::teams {

namespace {

constexpr std::uint8_t kFirstChoice = 100;  // a rating list's first entry
constexpr std::uint8_t kMiddleRating = 5;
constexpr std::uint8_t kNewPlayerAge = 20;

// The visitor gets the entry and its mark by reference, so what it assigns lands directly in the
// team's manager and lineup tables.
template <class Visit>
void ForEachDailyEntry(int team, Visit visit) {
  store::ForEachDailyEntry(store::Managers(team), store::TeamLineups(team), visit);
}

}  // namespace

// The range is all that is checked: a slot with nobody in it is returned too. With " to copy" the
// message reads "You must highlight a player to copy!".
int PickedSlotTo(const char* to) {
  const int slot = RosterScreen().SelectedPlayerSlot;
  if (slot >= 1 && slot <= store::kRosterSlots) return slot;
  Tell(std::string("You must highlight a player") + to + "!", "No player highlighted!");
  return 0;
}

void ClearManagerSettings(store::PlayerRecord& p) {
  p.BullpenSpot = 0;
  p.MopUp = 0;
  p.LongRelief = 0;
  for (int hand = 1; hand <= 2; ++hand) {
    p.SetupRank[hand] = 0;
    p.CloserRank[hand] = 0;
    p.PinchHitRank[hand] = 0;
    // Positions 2 to 10 are cleared for both hands; position 1 is not touched.
    for (int position = 2; position <= 10; ++position) p.DepthRank(position, hand) = 0;
  }
}

void RemoveFromDailyLineups(int team, int slot) {
  if (!store::IsTeamNumber(team)) return;
  ForEachDailyEntry(team, [slot](std::uint8_t& entry, std::uint8_t& mark) {
    // There is no early stop: a slot named in several lineups is emptied in all of them, and the
    // mark goes with its entry.
    if (entry != slot) return;
    entry = 0;
    mark = 0;
  });
}

void ClearDailyLineups(int team) {
  if (!store::IsTeamNumber(team)) return;
  ForEachDailyEntry(team, [](std::uint8_t& entry, std::uint8_t& mark) {
    entry = 0;
    mark = 0;
  });
}

void WritePlayer2(int number, const store::PlayerRecord2& record) {
  store::RecordFile(store::Folders().LeagueFolder / store::kPlayerFile2, store::kPlayerRecord2Length)
      .Write(number, record);
}

// Fields not named here keep what the slot held before, which is why CreatePlayerCommand zeroes
// stat sets 1 and 2 before the call.
void SetUpNewPlayer(store::PlayerRecord& p, int team) {
  const store::TeamRecord& record = store::Teams(team);
  p.LastName.Set("NoName");
  p.FirstName.Set("NoName");
  p.ShortName.Set("Noname");
  p.Bats.Set("R");
  p.Throws.Set("R");
  p.Team = static_cast<std::int16_t>(team);
  if (team <= 80) p.OldTeamNumber = static_cast<std::uint8_t>(team);
  p.Season = record.Season;
  p.League = record.League;
  p.HomePark = record.HomePark;
  p.Age = kNewPlayerAge;
  p.BuntSac = kFirstChoice;
  p.BuntHit = kFirstChoice;
  p.SBJump = kFirstChoice;
  p.PitcherType = kFirstChoice;
  p.SpecialtyPitch = kFirstChoice;
  p.BatterGB = kFirstChoice;
  p.BaseRun = kMiddleRating;
  p.HitAndRun = kMiddleRating;
  p.ClutchPitching = kMiddleRating;
  p.HoldRunners = 0;
  p.Field56 = kMiddleRating;
  p.SeasonBatting = {};
  p.SeasonAgainst = {};
  // Set 1 has to be emptied here, because ZeroPlayer clears fielding for sets 2 and 3 only.
  for (int set = 1; set <= 2; ++set) {
    for (int position = 1; position <= 9; ++position) p.Fielding(position, set) = {};
  }
}

void ClearPick() {
  RosterScreen().SelectedPlayerSlot = 0;
  store::Cursor().PlayerSlot = 0;
}

}  // namespace zephra::teams
