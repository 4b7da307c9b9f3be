/*
 * Groups the league's players by name and hands, then gives each free agent the home park of the
 * club in 1..80 where a record of the same key and age shows the most games. Park numbers come
 * from the team table, so the teams are loaded before the players are walked. A record that gets a
 * park is written back at once; the rest are not written.
 */
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/upper_case.h"
#include "store/league/league_players.h"
#include "store/league/player_groups.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "tools/data/cleanups/cleanup_tools.h"
#include "tools/data/kit/tool_players.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace {

std::string BaseTeamKey(const store::PlayerRecord& p) {
  return platform::UpperCase(p.LastName.Str()) + "|" + platform::UpperCase(p.FirstName.Str()) + "|" +
         std::string(p.Bats.Raw()) + std::string(p.Throws.Raw());
}

int Games(const store::PlayerRecord& p) { return p.BattingExtra[1].G + p.Pitching[1].G; }

}  // namespace

void CorrectFreeAgentBaseTeamCommandClick(const std::filesystem::path& league, platform::Talk& talk) {
  RunTool(talk, [&league] {
    store::LoadLeagueTeams(league);
    const std::filesystem::path& folder = league;
    const int count = ReadToolPlayers(folder);
    store::LeaguePlayerTables& all = store::PlayerTables();
    const std::unordered_map<std::string, std::vector<int>> byKey = store::GroupPlayers(all.Players, count, BaseTeamKey);
    store::RecordFile file(folder / store::kPlayerFile, store::kPlayerRecordLength);
    for (int n = 1; n <= count; ++n) {
      store::PlayerRecord& p = all.LeaguePlayers(n);
      if (p.Team != store::kFreeAgentTeam) continue;
      int most = 0;
      int club = 0;
      for (const int other : byKey.at(BaseTeamKey(p))) {
        const store::PlayerRecord& o = all.LeaguePlayers(other);
        // Starting from 0 games, a record must beat the best so far, so one without games is never
        // chosen: 40 games for club 45 followed by 90 for club 12 gives club 12.
        if (other == n || o.Team < 1 || o.Team > 80 || o.Age != p.Age || Games(o) <= most) continue;
        most = Games(o);
        club = o.Team;
      }
      if (club == 0 || store::Teams(club).HomePark <= 0) continue;
      p.HomePark = store::Teams(club).HomePark;
      file.Write(n, p);
    }
  });
}

}  // namespace zephra::tools::data
