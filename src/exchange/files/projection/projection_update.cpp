/*
 * Merges a file of player records into a league: people are matched by name and age, and ratings,
 * real-season lines and team changes follow from the match. The file is read and checked as a
 * whole, then handed as plain records to the update, which runs in four passes. The passes share
 * the league's player tables, its team rosters and side 1, which holds one team at a time while it
 * is changed. Their order matters, because each pass starts from the marks, written records or
 * table state the one before it left.
 */
#include "exchange/files/projection/projection_update.h"

#include <cstdint>
#include <cstdlib>
#include <unordered_map>

#include "loading/team_load.h"
#include "manager/default_settings.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/state/sides.h"
#include "teams/cursors_kept.h"
#include "teams/league_tools/league_passes.h"

namespace zephra::exchange::files {

namespace fs = std::filesystem;

namespace {

std::string NameKey(const store::PlayerRecord& p) {
  return platform::UpperCase(p.FirstName.Str()) + '\n' + platform::UpperCase(p.LastName.Str());
}

// One player a season later is still the same person.
bool SamePerson(const store::PlayerRecord& a, const store::PlayerRecord& b) {
  // Ages 27 and 28 match, 27 and 29 do not. The match does not chain: 26 fits 27 and 27 fits 28,
  // yet 26 does not fit 28.
  return std::abs(a.Age - b.Age) <= 1 && NameKey(a) == NameKey(b);
}

bool IsRecordTeamNumber(int team) {
  return team == store::kNoTeam || team == store::kFreeAgentTeam || store::IsTeamNumber(store::ClubOfTeamNumber(team));
}

// The projection's values a league player takes: ratings, the real season's
// lines and the reserve flag; names, hands, age, season, park and every
// replay line stay his.
void CopyProjectedValues(const store::PlayerRecord& k, store::PlayerRecord& j) {
  j.Inactive = k.Inactive;
  j.SpecialtyPitch = k.SpecialtyPitch;
  j.Durability = k.Durability;
  j.BaseRun = k.BaseRun;
  j.ClutchPitching = k.ClutchPitching;
  j.HitAndRun = k.HitAndRun;
  j.HoldRunners = k.HoldRunners;
  j.BuntSac = k.BuntSac;
  j.BuntHit = k.BuntHit;
  j.BatterGB = k.BatterGB;
  j.PitcherType = k.PitcherType;
  j.SBJump = k.SBJump;
  j.OutfieldArm = k.OutfieldArm;
  j.CatcherArm = k.CatcherArm;
  j.Range = k.Range;
  const store::BattingExtraLine& e = k.BattingExtra[1];
  store::BattingExtraLine& to = j.BattingExtra[1];
  to.G = e.G;
  to.R = e.R;
  to.SB = e.SB;
  to.CS = e.CS;
  to.GrandSlams = e.GrandSlams;
  to.GIDP = e.GIDP;
  j.SeasonBatting = k.SeasonBatting;
  j.SeasonAgainst = k.SeasonAgainst;
  for (int hand = 1; hand <= 2; ++hand) {
    j.Batting(1, hand) = k.Batting(1, hand);
    j.Against(1, hand) = k.Against(1, hand);
  }
  // Every counter of the real pitching line; its closing field stays the league's.
  const auto closing = j.Pitching[1].Field23;
  // Assigning the whole line also overwrites Field23, hence the copy taken before and put back
  // after.
  j.Pitching[1] = k.Pitching[1];
  j.Pitching[1].Field23 = closing;
  for (int position = 1; position <= 9; ++position) {
    const store::FieldingStatLine& f = k.Fielding(position, 1);
    store::FieldingStatLine& g = j.Fielding(position, 1);
    g.G = f.G;
    g.GS = f.GS;
    g.PO = f.PO;
    g.A = f.A;
    g.E = f.E;
    g.DP = f.DP;
    g.TP = f.TP;
  }
}

// Makes k a new player of the league: appended to the player tables, his
// number the new count, and written at that number to "BBPLAYER".
int WriteAsNewPlayer(const fs::path& league, store::PlayerRecord k) {
  store::LeaguePlayerTables& tables = store::PlayerTables();
  const int number = tables.AppendPlayer();
  // The PlayerId the record came with is replaced in the local copy, so table, file and rosters
  // agree on the number.
  k.PlayerId = static_cast<std::int16_t>(number);
  tables.LeaguePlayers(number) = k;
  store::WritePlayer(league, number, k);
  return number;
}

// The lowest roster slot of side 1 whose record holds no player.
int EmptySideSlot() {
  // Looks only at what side 1 holds now, so the team must be loaded there first; 0 means that no
  // slot is free.
  for (int s = 1; s <= store::kRosterSlots; ++s) {
    if (store::Sides().SidePlayers(1, s).Team == store::kNoTeam) return s;
  }
  return 0;
}

// Puts the new player into slot s of the team loaded in side 1 and saves it.
void Roster(const fs::path& league, int team, int slot, int number) {
  // Slot 0 places nothing, and the team is then saved as loaded. Otherwise the roster number and
  // side 1's copy of the record are set together before the save, so the two agree.
  if (slot > 0) {
    store::Teams(team).Roster[slot] = static_cast<std::int16_t>(number);
    store::Sides().SidePlayers(1, slot) = store::PlayerTables().LeaguePlayers(number);
  }
  loading::SaveTeam(league, 1);
}

}  // namespace

ProjectionFile ReadProjectionFile(const fs::path& path) {
  ProjectionFile file;
  const store::RecordFile records(path, store::kPlayerRecordLength);
  if (!records.Exists()) {
    file.Refusal = path.filename().string() + " could not be read!";
    return file;
  }
  const std::uint64_t length = records.ByteLength();
  // An empty file needs its own test, as 0 divides evenly. The upper bound is checked before the
  // count is cast to int and the records are read.
  if (length == 0 || length % store::kPlayerRecordLength != 0 ||
      length / store::kPlayerRecordLength > static_cast<std::uint64_t>(store::kMaxLeaguePlayers)) {
    file.Refusal = path.filename().string() + " is not a file of player records!";
    return file;
  }
  records.ReadAll(static_cast<int>(length / store::kPlayerRecordLength), file.Records);
  for (std::size_t i = 0; i < file.Records.size(); ++i) {
    const store::PlayerRecord& p = file.Records[i];
    // One bad record refuses the whole file: names are the key for matching, and team numbers
    // steer the passes. The records are cleared so that a caller gets no part of a refused file.
    if (!p.FirstName.Readable() || !p.LastName.Readable() || !IsRecordTeamNumber(p.Team)) {
      file.Refusal = path.filename().string() + " holds a damaged player record (record " + std::to_string(i + 1) + ")!";
      file.Records.clear();
      return file;
    }
  }
  return file;
}

std::string ProjectionQuestion(const fs::path& league, const std::string& file, int records) {
  return "Update " + league.string() + " with data from " + file + " (" + std::to_string(records) + " players)?";
}

void UpdateFromProjection(const fs::path& league, const std::vector<store::PlayerRecord>& projection) {
  const teams::CursorsKept cursors;
  std::vector<bool> rostered;
  store::ReadLeaguePlayers(league);
  store::LeaguePlayerTables& tables = store::PlayerTables();
  rostered.assign(static_cast<std::size_t>(tables.LeaguePlayerCount) + 1, false);
  for (const int t : store::kTeamNumbers) {
    for (int s = 1; s <= store::kRosterSlots; ++s) {
      const int number = store::Teams(t).Roster[s];
      if (number >= 1 && number <= tables.LeaguePlayerCount) rostered[static_cast<std::size_t>(number)] = true;
    }
  }
  for (int j = 1; j <= tables.LeaguePlayerCount; ++j) {
    store::PlayerRecord& p = tables.LeaguePlayers(j);
    // A record that claims a team from 1 to 80 while no roster holds its number becomes a free
    // agent, and the passes below treat him as one.
    if (p.Team >= 1 && p.Team <= 80 && !rostered[static_cast<std::size_t>(j)]) p.Team = store::kFreeAgentTeam;
  }
  std::unordered_map<std::string, std::vector<std::size_t>> byName;
  for (std::size_t k = 0; k < projection.size(); ++k) byName[NameKey(projection[k])].push_back(k);
  const auto candidates = [&](const store::PlayerRecord& p) -> const std::vector<std::size_t>& {
    static const std::vector<std::size_t> none;
    const auto it = byName.find(NameKey(p));
    return it == byName.end() ? none : it->second;
  };
  // Marks projection records the league already has; passes 2 and 3 leave those alone.
  std::vector<bool> used(projection.size(), false);

  // Pass 1: the same person's values, a former-team record's number taken.
  for (int j = 1; j <= tables.LeaguePlayerCount; ++j) {
    store::PlayerRecord& p = tables.LeaguePlayers(j);
    for (const std::size_t k : candidates(p)) {
      const store::PlayerRecord& q = projection[k];
      if (q.Team <= 0 || !SamePerson(p, q)) continue;
      CopyProjectedValues(q, p);
      // A league record on team 7 with a projection record on 107 becomes 107. The teams now
      // agree, so the record counts as used; a match under a different team stays unused for pass
      // 2.
      if (q.Team == p.Team + 100) p.Team = q.Team;
      if (q.Team == p.Team) used[k] = true;
    }
  }
  store::WriteLeaguePlayers(league);

  // Pass 2: players whose team changed leave a former-team record behind and
  // join their new team as new records.
  const int before = tables.LeaguePlayerCount;
  for (int i = 1; i <= before; ++i) {
    // A copy, since the league record's team is changed below while p keeps the old one for the
    // remaining candidates.
    const store::PlayerRecord p = tables.LeaguePlayers(i);
    for (const std::size_t k : candidates(p)) {
      const store::PlayerRecord& q = projection[k];
      // Numbers of 101 and up mark former teams and take no part in a move: 12 to 30 is one, 112
      // to 30 is not.
      const bool teams = p.Team != q.Team && p.Team >= 1 && p.Team <= 99 && q.Team >= 1 && q.Team <= 99;
      if (used[k] || !teams || !SamePerson(p, q)) continue;
      used[k] = true;
      const int t = p.Team;
      const int u = q.Team;
      // A free agent has no club to leave, so his old record stays as it is here; once the new one
      // stands on a team, pass 4 finds the pair and clears the old.
      if (t != store::kFreeAgentTeam) {
        teams::LoadTeamIntoSideOne(league, t);
        for (int s = 1; s <= store::kRosterSlots; ++s) {
          store::PlayerRecord& slot = store::Sides().SidePlayers(1, s);
          // The slot is found by person, not by number; for team 12 both it and the table record
          // get 112.
          if (store::IsTeamPlayer(1, s) && SamePerson(slot, q)) slot.Team = static_cast<std::int16_t>(t + 100);
        }
        tables.LeaguePlayers(i).Team = static_cast<std::int16_t>(t + 100);
        // Must come before the new team is loaded, which takes over side 1.
        loading::SaveTeam(league, 1);
      }
      int slot = 0;
      if (u != store::kFreeAgentTeam) {
        teams::LoadTeamIntoSideOne(league, u);
        slot = EmptySideSlot();
        for (int s = 1; s <= store::kRosterSlots; ++s) {
          if (store::Teams(u).Roster[s] == q.PlayerId) slot = s;
        }
      }
      const int number = WriteAsNewPlayer(league, q);
      if (u != store::kFreeAgentTeam && slot > 0) Roster(league, u, slot, number);
    }
  }
  store::ReadLeaguePlayers(league);

  // Pass 3: players the league lacks.
  for (std::size_t k = 0; k < projection.size(); ++k) {
    const int u = projection[k].Team;
    // Former-team records above 100 that matched nobody are not added.
    if (used[k] || !((u >= 1 && u <= 80) || u == store::kFreeAgentTeam)) continue;
    const int number = WriteAsNewPlayer(league, projection[k]);
    if (u == store::kFreeAgentTeam) continue;
    teams::LoadTeamIntoSideOne(league, u);
    Roster(league, u, EmptySideSlot(), number);
  }
  store::ReadLeaguePlayers(league);

  // Pass 4: a free agent who is also on a team's roster is deleted.
  std::unordered_map<std::string, std::vector<int>> onTeams;
  for (int j = 1; j <= tables.LeaguePlayerCount; ++j) {
    const store::PlayerRecord& p = tables.LeaguePlayers(j);
    if (p.Team >= 1 && p.Team <= 80) onTeams[NameKey(p)].push_back(j);
  }
  for (int j = 1; j <= tables.LeaguePlayerCount; ++j) {
    store::PlayerRecord& p = tables.LeaguePlayers(j);
    if (p.Team != store::kFreeAgentTeam) continue;
    const auto it = onTeams.find(NameKey(p));
    if (it == onTeams.end()) continue;
    for (const int other : it->second) {
      if (SamePerson(p, tables.LeaguePlayers(other))) {
        // The record stays in the table with no team, so the player numbers held in rosters do not
        // shift.
        p.Team = store::kNoTeam;
        break;
      }
    }
  }
  store::WriteLeaguePlayers(league);
}

void ResetManagerDefaults(const fs::path& league) {
  // The defaults act on the team loaded at the moment, so the team number passed in is not needed.
  teams::ForEachLeagueTeamLoaded(league, [](int) {
    manager::SetDefaultPositionDepthCharts();
    manager::SetDefaultPitchingDepthChart();
    manager::SetDefaultPinchHitLists();
  });
}

}  // namespace zephra::exchange::files
