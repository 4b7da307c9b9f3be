/*
 * Rebuilds a league's player files from one set of career slices and hands the slices out to the
 * two-letter clubs. ReadCandidates loads the set and works out each slice's main position and
 * salary. CreateStateTeams then goes through the clubs in record order and, for each place in
 * Roles, takes the dearest fitting slice that Best finds. The candidates are one pool shared by
 * all clubs, so the Taken mark keeps a slice from being used twice.
 */
#include "tools/data/slices/state_teams.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "platform/talk.h"
#include "platform/upper_case.h"
#include "ratings/league_player_ratings.h"
#include "store/league/league_players.h"
#include "store/league/player_tables_aside.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/setup/edition.h"
#include "store/state/cursors.h"
#include "teams/cursors_kept.h"
#include "tools/data/history/history_folders.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/slices/slice_sets.h"

namespace zephra::tools::data {
namespace {

namespace fs = std::filesystem;

constexpr int kLastStateTeam = 80;
constexpr int kRosterSlots = 100;
constexpr int kFirstStateSeason = 1895;
// Lies outside 1..9, so no At() test meets it, but it passes the last role's test of Main > 1.
constexpr int kNoPosition = 10;

struct Candidate {
  store::PlayerRecord Player;
  store::PlayerRecord2 Extended;
  int Main = kNoPosition;
  int Salary = 0;
  bool Taken = false;
};

using Qualifies = std::function<bool(const Candidate&)>;

// The comparison is strict here and in Reliever: with 40 games, 21 starts make a starter, 19 a
// reliever, and exactly 20 pass neither test.
bool Starter(const Candidate& c) {
  const store::PitchingStatLine& p = c.Player.Pitching[1];
  return c.Main == 1 && p.GS > 0.5 * p.G;
}

bool Reliever(const Candidate& c) {
  const store::PitchingStatLine& p = c.Player.Pitching[1];
  return c.Main == 1 && p.GS < 0.5 * p.G;
}

// The position is captured by value because the returned test outlives the loop variable in Roles.
Qualifies At(int position) {
  return [position](const Candidate& c) { return c.Main == position; };
}

struct Role {
  int Players;
  Qualifies Fits;
};

// A state team's places, filled in this order.
std::vector<Role> Roles() {
  // The places add up to 33: 17 here, 14 for positions 3 to 9, and 2 for the best non-pitchers
  // left over. The open role has to come last, or it would take men the fixed positions need.
  std::vector<Role> roles = {{6, Starter}, {8, Reliever}, {3, At(2)}};
  for (int position = 3; position <= 9; ++position) roles.push_back({2, At(position)});
  roles.push_back({2, [](const Candidate& c) { return c.Main > 1; }});
  return roles;
}

// The set's slices with their main positions and salary values.
std::vector<Candidate> ReadCandidates(const fs::path& set) {
  const store::RecordFile players(set / kSetPlayerFile, store::kPlayerRecordLength);
  const store::RecordFile players2(set / kSetPlayerFile2, store::kPlayerRecord2Length);
  if (!players.Exists()) throw ToolStop("The set " + (set / kSetPlayerFile).string() + " is missing!");
  const int count = players.CountRecordsRounded();
  std::vector<store::PlayerRecord> slices;
  std::vector<store::PlayerRecord2> slices2;
  players.ReadAll(count, slices);
  if (players2.Exists()) players2.ReadAll(count, slices2);
  // LeaguePlayerValues takes a player number and not a record, so the slices must stand in the
  // league tables while salaries are worked out.
  const store::PlayerTablesAside aside(std::move(slices), std::move(slices2));
  store::LeaguePlayerTables& tables = store::PlayerTables();
  std::vector<Candidate> candidates;
  {
    const teams::CursorsKept cursors;
    store::Cursor().StatSet = 1;
    for (int n = 1; n <= count; ++n) {
      Candidate c{tables.LeaguePlayers(n), tables.LeaguePlayers2(n), 0, 0, false};
      c.Main = SliceMainPosition(c.Player);
      c.Salary = ratings::LeaguePlayerValues(n).Salary;
      candidates.push_back(std::move(c));
    }
  }
  return candidates;
}

Candidate* Best(std::vector<Candidate>& candidates, const std::string& state, const Qualifies& fits) {
  Candidate* best = nullptr;
  int bestSalary = 0;
  for (Candidate& c : candidates) {
    if (c.Taken || c.Player.Season < kFirstStateSeason || !fits(c)) continue;
    if (platform::Trimmed(c.Extended.Field4604.Str()) != state) continue;
    // Starting from 0 with a strict test means a slice without a positive salary is not picked,
    // and the earlier slice wins a tie.
    if (c.Salary > bestSalary) {
      best = &c;
      bestSalary = c.Salary;
    }
  }
  return best;
}

bool IsStateTeam(const store::TeamRecord& team, int number) {
  return number <= kLastStateTeam && team.InLeague == 1 && platform::Trimmed(team.Abbreviation.Str()).size() == 2;
}

}  // namespace

int SliceMainPosition(const store::PlayerRecord& slice) {
  int main = kNoPosition;
  int most = 0;
  for (int k = 1; k <= 9; ++k) {
    // With 60 games at position 4 and 60 at 6, the later one does not exceed the first, so 4
    // stays.
    if (slice.Fielding(k, 1).G > most) {
      most = slice.Fielding(k, 1).G;
      main = k;
    }
  }
  return main;
}

void CreateStateTeams(const fs::path& leagueFolder, int editionYear) {
  // Read before the league's files are emptied, so a missing set stops the tool with the league
  // untouched.
  std::vector<Candidate> candidates = ReadCandidates(SliceSetFolder(editionYear, "-USA"));
  store::RecordFile players(leagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  store::RecordFile players2(leagueFolder / store::kPlayerFile2, store::kPlayerRecord2Length);
  store::RecordFile teamFile(leagueFolder / store::kTeamFile, store::kTeamRecordLength);
  players.Replace({});
  players2.Replace({});
  const std::vector<Role> roles = Roles();
  // Runs on across all clubs: it is both the record number and the PlayerId. At most 80 clubs of
  // 33 players give 2640, which fits the 16-bit fields.
  int written = 0;
  const int teamCount = teamFile.CountRecordsRounded();
  for (int t = 1; t <= teamCount; ++t) {
    store::TeamRecord team = teamFile.Read<store::TeamRecord>(t);
    // Every record the rosters named is gone with the emptied files.
    for (int slot = 1; slot <= kRosterSlots; ++slot) team.Roster[slot] = 0;
    if (IsStateTeam(team, t)) {
      team.Season = static_cast<std::int16_t>(editionYear);
      const std::string state(platform::Trimmed(team.Abbreviation.Str()));
      int slot = 0;
      for (const Role& role : roles) {
        for (int i = 0; i < role.Players; ++i) {
          Candidate* c = Best(candidates, state, role.Fits);
          // An unfilled place does not advance the slot, so the roster stays without gaps.
          if (c == nullptr) continue;
          c->Taken = true;
          ++written;
          c->Player.PlayerId = static_cast<std::int16_t>(written);
          c->Player.Team = static_cast<std::int16_t>(t);
          players.Write(written, c->Player);
          players2.Write(written, c->Extended);
          team.Roster[++slot] = static_cast<std::int16_t>(written);
        }
      }
    }
    // Written for the other clubs too, since their rosters were cleared above.
    teamFile.Write(t, team);
  }
}

void CreateStateTeamsCommandClick(const std::filesystem::path& league, platform::Talk& talk) {
  constexpr std::string_view kAsk = "Create STATE teams?";
  if (!talk.YesNoWith(platform::DialogIcon::Critical, kAsk, kAsk)) return;
  CreateStateTeams(league, store::EditionYear);
  TellDone(talk);
}

}  // namespace zephra::tools::data
