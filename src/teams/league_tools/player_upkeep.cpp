/*
 * Changes player records and pitch counts across the whole league. Most steps hand a small change
 * to one of the league passes, which visit the records or load the teams one by one. RestPitchers
 * also works on the pitch count file, which is read whole, changed in memory and written back only
 * when a date was cleared.
 */
#include "teams/league_tools/player_upkeep.h"

#include "store/records/record_pass.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "teams/league_tools/league_passes.h"

namespace zephra::teams {

namespace {

// Used both as a value of Field1090 and as OriginalTeamMarker, so changing it touches both.
constexpr std::uint8_t kTagSet = 99;

void ShiftUsageOneDay(store::PlayerRecord& p) {
  // Runs from the oldest day down so no count is overwritten before it has moved: 90, 0, 20, 15
  // becomes 0, 90, 0, 20, and the 15 drops out.
  for (int k = 4; k >= 2; --k) p.RecentPitchCounts[k] = p.RecentPitchCounts[k - 1];
  p.RecentPitchCounts[1] = 0;
}

void RestPitchCounts(int days) {
  const auto path = store::Folders().LeagueFolder / store::kPitchCountFile;
  std::vector<store::PitchCountRecord> records;
  {
    // The block ends the reading pass before the writing pass opens the same file.
    store::RecordPass reading(path, store::kPitchCountRecordLength);
    records.resize(static_cast<std::size_t>(reading.CountRecords(0.9)));
    for (store::PitchCountRecord& r : records) reading.Next(r);
  }
  if (!DropLatestPitchCountDates(records, days)) return;
  store::RecordPass writing(path, store::kPitchCountRecordLength);
  store::PitchCountRecord old;
  for (const store::PitchCountRecord& r : records) {
    writing.Next(old);
    writing.WriteBack(r);
  }
}

}  // namespace

void DeleteInjuries() {
  ForEachLeagueTeamLoaded([](int) {
    store::LoadedSides& sides = store::Sides();
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      store::PlayerRecord& p = sides.SidePlayers(1, slot);
      p.ReturnMonth = 0;
      p.ReturnDay = 0;
      sides.SidePlayers2(1, slot).InjuryType = 0;
    }
  });
}

bool DropLatestPitchCountDates(std::vector<store::PitchCountRecord>& records, int days) {
  bool changed = false;
  for (int repeat = 0; repeat < days; ++repeat) {
    int latestMonth = 0;
    int latestDay = 0;
    for (const store::PitchCountRecord& r : records) {
      for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
          // Only dates that hold a count are considered, so days without pitching use up no
          // repeat. With counts on 9/28, 9/30 and 10/1, two repeats clear 1001 and 930 and leave
          // 9/28.
          if (r.PitchesOnDate(month, day) == 0 || month * 100 + day <= latestMonth * 100 + latestDay) continue;
          latestMonth = month;
          latestDay = day;
        }
      }
    }
    // No count is left in any record, so further repeats would find nothing.
    if (latestMonth == 0) break;
    for (store::PitchCountRecord& r : records) r.PitchesOnDate(latestMonth, latestDay) = 0;
    changed = true;
  }
  return changed;
}

void RestPitchers(int days) {
  ForEachPlayerRecord([days](int, store::PlayerRecord& p) {
    for (int d = 0; d < days; ++d) ShiftUsageOneDay(p);
    // Cleared for every player, even when days is 0.
    p.ConsecutiveGamesCaught = 0;
  });
  RestPitchCounts(days);
}

void SetAllPlayersOriginalActive() {
  ForEachPlayerRecordPair([](store::PlayerRecord& p, store::PlayerRecord2& x) {
    const std::uint8_t copy = x.Field4545;
    // Only 0 and 99 are taken over; another value, say 7, becomes 0 and so makes the player
    // active.
    p.Field1090 = copy == 0 || copy == kTagSet ? copy : 0;
    // The status is the player's opening-day place: 0 on the active roster.
    p.Inactive = p.Field1090 == 0 ? 0 : 1;
  });
}

void ActivateAllPlayers() {
  // Field1090 is left alone, so SetAllPlayersOriginalActive can still bring the opening status
  // back.
  ForEachPlayerRecord([](int, store::PlayerRecord& p) { p.Inactive = 0; });
}

void ClearPreviousTeamAbbreviations() {
  ForEachPlayerRecord([](int, store::PlayerRecord& p) {
    p.OriginalTeam.Set("");
    p.OriginalTeamMarker = kTagSet;
  });
}

}  // namespace zephra::teams
