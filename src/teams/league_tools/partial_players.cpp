/*
 * Finds the several records a traded player has and reduces them to the ones worth keeping.
 * Records are grouped in buckets by a text key and compared by playing time. For an ordinary
 * league, the partial records leave their teams, the combined record may join one of them, and a
 * last pass removes duplicates inside each team. For a new draft league, the lesser records of a
 * name are simply given team 0. Table index i stands for player number i + 1 throughout.
 */
#include "teams/league_tools/partial_players.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "manager/default_settings.h"
#include "platform/text_helpers.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/records/record_pass.h"
#include "store/records/teams/team_record.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "store/team_load/repairs/fix_up_keys.h"
#include "teams/league_tools/league_passes.h"
#include "teams/state.h"

namespace zephra::teams {

namespace {

constexpr int kMaxUsableAtBats = 1500;
constexpr int kScratchSide = 3;

using Buckets = std::unordered_map<std::string, std::vector<int>>;

// Changes the record itself as well as returning the value: 1500 stays, while 1501 and -3 both
// become 0.
int Clamped(std::int16_t& atBats) {
  if (atBats < 0 || atBats > kMaxUsableAtBats) atBats = 0;
  return atBats;
}

std::string AgeText(int age) { return " " + std::to_string(age); }

// month * 1000 + day of the last day he was available; 0 without a valid date.
int AvailabilityEnd(const store::PlayerRecord& p) {
  const int month = p.AvailableToMonth;
  const int day = p.AvailableToDay;
  // Multiplying by 1000 keeps the month ahead of the day: September 30 gives 9030 and October 1
  // gives 10001.
  return month >= 1 && month <= 12 && day >= 1 && day <= 31 ? month * 1000 + day : 0;
}

// Entry 0 goes to record 1 and so on, so the table must have been read from this same league
// folder and must not have been reordered.
void WriteTable(const std::vector<store::PlayerRecord>& players) {
  store::RecordPass file(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  store::PlayerRecord old;
  for (const store::PlayerRecord& p : players) {
    file.Next(old);
    file.WriteBack(p);
  }
}

// Every roster entry of `player` in the team's record, on disk and in memory, is emptied.
void TakeOffRoster(store::RecordFile& teams, int team, int player) {
  store::UpdateRecord(teams, team, store::Teams(team), [player](store::TeamRecord& t) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (t.Roster[slot] == player) t.Roster[slot] = 0;
    }
  });
}

// The lowest empty roster entry of the team takes the player; false when none is free.
bool PutOnRoster(store::RecordFile& teams, int team, int player) {
  bool placed = false;
  store::UpdateRecord(teams, team, store::Teams(team), [&](store::TeamRecord& t) {
    for (int slot = 1; slot <= store::kRosterSlots && !placed; ++slot) {
      if (t.Roster[slot] != 0) continue;
      t.Roster[slot] = static_cast<std::int16_t>(player);
      placed = true;
    }
  });
  return placed;
}

// The combined player joins the team: his manager defaults set as the
// team's player, his team, home park and usage targets from his real season.
void JoinTeam(store::PlayerRecord& c, int team) {
  // SetDefaultUsagePreferences works on whatever player the cursor points at. The record is
  // therefore lent to the spare slot of the scratch side, and the slot's former player and team
  // are put back afterwards.
  const CursorsKept cursors;
  store::LoadedSides& sides = store::Sides();
  const store::PlayerRecord kept = sides.SidePlayers(kScratchSide, store::kSpareSlot);
  const int keptTeam = sides.SideTeam[kScratchSide];
  // The team is set before the record is copied into the slot, so that the defaults are worked out
  // for a member of this team.
  c.Team = static_cast<std::int16_t>(team);
  sides.SidePlayers(kScratchSide, store::kSpareSlot) = c;
  sides.SideTeam[kScratchSide] = team;
  store::Cursor().CurrentSide = kScratchSide;
  store::Cursor().PlayerSlot = store::kSpareSlot;
  store::Cursor().CurrentTeam = team;
  manager::SetDefaultUsagePreferences();
  // The result must be fetched before the next line puts the slot's former player back over it.
  c = sides.SidePlayers(kScratchSide, store::kSpareSlot);
  sides.SidePlayers(kScratchSide, store::kSpareSlot) = kept;
  sides.SideTeam[kScratchSide] = keptTeam;
  c.Team = static_cast<std::int16_t>(team);
  c.HomePark = store::Teams(team).HomePark;
  c.TargetAtBats = c.SeasonBatting.AB;
  c.TargetGames = static_cast<std::uint8_t>(c.Pitching[1].G);
  c.TargetStarts = static_cast<std::uint8_t>(c.Pitching[1].GS);
  // Integer division drops a started inning: 200 outs give 66 innings.
  c.TargetInnings = static_cast<std::int16_t>(c.Pitching[1].Outs / 3);
}

// The duplicate in the slot leaves the team as a released player does: his
// roster entry is freed (a roster naming a player of no team makes the
// league read as damaged) and his record written here, since the team's
// save writes only the players its roster names.
void DropFromTeam(int team, int slot) {
  store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
  // Besides marking the record, this makes the duplicate search pass over the slot from now on, as
  // it considers only players whose team is the loaded one.
  p.Team = store::kNoTeam;
  std::int16_t& entry = store::Teams(team).Roster[slot];
  // The entry holds the player's number, so the record must be written before the entry is
  // emptied. An entry below 1 names no player, and nothing is written.
  if (entry >= 1) store::WritePlayer(entry, p);
  entry = 0;
}

// Inside one team a man kept twice keeps the record that played most.
void DropDuplicatesInTeams() {
  ForEachLeagueTeamLoaded([](int team) {
    store::LoadedSides& sides = store::Sides();
    const auto key = [&](int slot) {
      const store::PlayerRecord& p = sides.SidePlayers(1, slot);
      return std::string(p.FirstName.Raw()) + std::string(p.LastName.Raw()) + std::string(p.Bats.Raw()) +
             std::string(p.Throws.Raw()) + AgeText(p.Age);
    };
    const auto weight = [&](int slot) {
      const store::PlayerRecord& p = sides.SidePlayers(1, slot);
      return p.SeasonBatting.AB + p.SeasonBatting.BB + p.Pitching[1].BF;
    };
    // Each player is compared with the later slots only. If slots 3, 9 and 14 hold one man with
    // weights 50, 200 and 120, slot 3 is dropped on meeting slot 9, and slot 9 then drops slot 14.
    // On equal weights the lower slot stays.
    for (int s = 1; s <= store::kRosterSlots; ++s) {
      if (sides.SidePlayers(1, s).Team != team) continue;
      const std::string mine = key(s);
      for (int t = s + 1; t <= store::kRosterSlots; ++t) {
        store::PlayerRecord& other = sides.SidePlayers(1, t);
        if (other.Team != team || key(t) != mine) continue;
        if (weight(t) > weight(s)) {
          DropFromTeam(team, s);
          // Slot s is gone, so its search ends. The heavier record in slot t gets its own turn
          // when the outer loop reaches it.
          break;
        }
        DropFromTeam(team, t);
      }
    }
  });
}

}  // namespace

bool AgesUsable(std::span<const store::PlayerRecord> players) {
  // A single age outside the range switches age off for the whole league, so that all keys are
  // built alike. An empty table counts as usable.
  return std::ranges::all_of(players, [](const store::PlayerRecord& p) { return p.Age >= 15 && p.Age <= 100; });
}

std::string PartialPlayerKey(const store::PlayerRecord& p, bool withAge) {
  const std::string bats = p.Bats.Str() == "B" ? std::string("S") : std::string(p.Bats.Raw());
  std::string key = std::string(p.FirstName.Raw()) + std::string(p.LastName.Raw()) + bats + std::string(p.Throws.Raw());
  if (withAge) key += AgeText(p.Age);
  return store::UpperText(std::string(platform::TrimmedText(key)));
}

int ClampedUsage(store::PlayerRecord& p) {
  // A batter with 150 and 350 at-bats in the two splits and none against him as pitcher scores
  // 500. A split of 1600 adds nothing and is left as 0 in the record.
  int usage = 0;
  for (int split = 1; split <= 2; ++split) {
    usage += Clamped(p.Batting(1, split).AB);
    usage += Clamped(p.Against(1, split).AB);
  }
  return usage;
}

void DeletePartialPlayersAndPlaceWithMostCommonTeam(bool joinTeam, bool lastTeamWins) {
  store::ReadLeaguePlayers();
  std::vector<store::PlayerRecord>& players = store::PlayerTables().Players;
  // The same answer must serve for building the buckets and for looking them up, or the keys would
  // not match.
  const bool withAge = AgesUsable(players);
  std::vector<int> usage(players.size());
  Buckets buckets;
  buckets.reserve(players.size());
  for (std::size_t i = 0; i < players.size(); ++i) {
    store::PlayerRecord& p = players[i];
    if (p.Bats.Str() == "B") p.Bats.Set("S");
    usage[i] = ClampedUsage(p);
    // A partial record of 100 at-bats ending September 30 scores 9130 and beats one of 500 at-bats
    // ending June 15, which scores 6515.
    if (lastTeamWins) usage[i] += AvailabilityEnd(p);
    buckets[PartialPlayerKey(p, withAge)].push_back(static_cast<int>(i));
  }
  const auto& folder = store::Folders().LeagueFolder;
  store::RecordFile teams(folder / store::kTeamFile, store::kTeamRecordLength);
  store::RecordFile file(folder / store::kPlayerFile, store::kPlayerRecordLength);
  for (std::size_t c = 0; c < players.size(); ++c) {
    store::PlayerRecord& combined = players[c];
    if (combined.Team != store::kFreeAgentTeam) continue;
    int best = 0;
    int bestTeam = 0;
    for (int i : buckets[PartialPlayerKey(combined, withAge)]) {
      store::PlayerRecord& partial = players[static_cast<std::size_t>(i)];
      // The combined record sits in its own bucket and is passed over, as are records without a
      // real team, including partial ones already released.
      if (static_cast<std::size_t>(i) == c || !store::IsTeamNumber(partial.Team)) continue;
      const int team = partial.Team;
      // The partial record leaves its team even if no team takes the combined one, for example
      // when joinTeam is false or the roster is full.
      TakeOffRoster(teams, team, i + 1);
      partial.Team = 0;
      file.Write(i + 1, partial);
      // On equal usage the earlier record wins. If all partial records score 0, no team is chosen
      // and the combined record stays in the pool.
      if (usage[static_cast<std::size_t>(i)] > best) {
        best = usage[static_cast<std::size_t>(i)];
        bestTeam = team;
      }
    }
    // Only a player who joins the team takes a roster entry, and only a free one.
    if (bestTeam == 0 || !joinTeam || !PutOnRoster(teams, bestTeam, static_cast<int>(c) + 1)) continue;
    // By now the roster entry has been taken, so the player's own record must be given the same
    // team and written, or roster and record would disagree.
    JoinTeam(combined, bestTeam);
    file.Write(static_cast<long>(c) + 1, combined);
  }
  DropDuplicatesInTeams();
  // Teams and pool have changed, so a draft pool loaded earlier no longer matches the league.
  LeagueOps().DraftPoolLoaded = false;
}

void DeleteDraftLeaguePartialPlayers() {
  store::ReadLeaguePlayers();
  std::vector<store::PlayerRecord>& players = store::PlayerTables().Players;
  std::vector<int> usage(players.size());
  Buckets buckets;
  buckets.reserve(players.size());
  for (std::size_t i = 0; i < players.size(); ++i) {
    usage[i] = ClampedUsage(players[i]);
    // Hands and age are left out of this key, so two different men with the same name share a
    // bucket and are treated as one.
    buckets[std::string(players[i].FirstName.Raw()) + std::string(players[i].LastName.Raw())].push_back(
        static_cast<int>(i));
  }
  for (const auto& [key, members] : buckets) {
    int most = 0;
    for (int i : members) most = std::max(most, usage[static_cast<std::size_t>(i)]);
    for (int i : members) {
      // Of 600, 400 and 200 only the first keeps its team, while two records tied at 600 both keep
      // theirs. If all are 0, none is deleted.
      if (usage[static_cast<std::size_t>(i)] < most) players[static_cast<std::size_t>(i)].Team = 0;
    }
  }
  // The whole table is written, not just the deleted records, because clamping may have changed
  // any of them.
  WriteTable(players);
}

}  // namespace zephra::teams
