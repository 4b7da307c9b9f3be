/*
 * Repairs the free agents of the open league in three independent ways: building the pool, taking
 * out repeated pitchers, and giving free agents a home park. Each repair notes in the league rules
 * that it has run, so later calls return early. Changed players are written to the player file one
 * record at a time, and the tables in memory are kept in step.
 */
#include "shell/main_window.h"
#include "shell/news/set_news.h"
#include "shell/repairs/league_repairs.h"
#include "shell/repairs/repair_marks.h"
#include "shell/repairs/person_groups.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "tools/data/free_agents/free_agent_pool.h"

namespace zephra::shell {

namespace {

constexpr int kFreeAgent = 99;

store::RecordFile PlayerFile() {
  return store::RecordFile(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
}

bool IsLonePitcherCopy(const store::PlayerRecord& p) {
  return p.Team == kFreeAgent && p.League < 3 && p.Pitching[1].G > 0 && p.SeasonBatting.AB == 0;
}

// Puts hitters and pitchers on one scale: 500 at bats and 50 walks make 550, while 600 outs
// pitched with 60 at bats make 660.
int Busyness(const store::PlayerRecord& p) { return p.SeasonBatting.AB + p.SeasonBatting.BB + p.Pitching[1].Outs; }

// The main window's "updating" picture while the player file is rewritten.
class UpdatingLeagueFile {
 public:
  // The picture is tied to the object's lifetime, so it comes down on every way out of the
  // function, exceptions included. A copy would take it down too early, which is why copying is
  // ruled out.
  UpdatingLeagueFile() { Show(true); }
  ~UpdatingLeagueFile() { Show(false); }
  UpdatingLeagueFile(const UpdatingLeagueFile&) = delete;
  UpdatingLeagueFile& operator=(const UpdatingLeagueFile&) = delete;

 private:
  static void Show(bool shown) {
    if (MainWindowPort* window = CurrentMainWindow()) window->ShowUpdatingLeagueFile(shown);
  }
};

}  // namespace

void CorrectFreeAgentPool() {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const store::LeaguePlayerTables& all = store::PlayerTables();
  // An empty player table counts as league 0 and passes the league test below.
  const int firstLeague = all.Players.empty() ? 0 : all.Players.front().League;
  // Tested before the flag is touched, so a league turned away here is looked at again on the next
  // call.
  if (store::Teams(1).Season >= 2001 || all.LeaguePlayerCount >= 10000 || firstLeague >= 3 ||
      store::Screen().ShowTeamYears || NewsView().StatSet != 1) {
    return;
  }
  if (rules.FreeAgentPoolFlag == 153) return;
  // The mark is saved first, so a build that stops early is not tried again.
  rules.FreeAgentPoolFlag = 153;
  store::SaveLeagueRules();
  tools::data::CreateFreeAgents(store::Folders().LeagueFolder);
}

void RemoveDuplicateFreeAgentPitchers() {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  store::LeaguePlayerTables& all = store::PlayerTables();
  const int count = all.LeaguePlayerCount;
  // The count is stored plus one: a checked league without players saves 1, so a mark of 0 cannot
  // be mistaken for it.
  if (rules.DuplicateCheckCount == count + 1 || count >= 10000) return;
  rules.DuplicateCheckCount = count + 1;
  store::SaveLeagueRules();
  store::RecordFile players = PlayerFile();
  for (const auto& [key, numbers] : store::GroupPlayers(all.Players, count, NameAgeKey)) {
    for (std::size_t a = 0; a < numbers.size(); ++a) {
      const store::PlayerRecord& i = all.LeaguePlayers(numbers[a]);
      if (!IsLonePitcherCopy(i)) continue;
      // Looks only forward in the group, so the earlier record stays and later matches go. A
      // record removed here has team 0 and fails `IsLonePitcherCopy` when its own turn comes.
      for (std::size_t b = a + 1; b < numbers.size(); ++b) {
        store::PlayerRecord& j = all.LeaguePlayers(numbers[b]);
        if (j.Team != kFreeAgent || j.SeasonBatting.AB != i.SeasonBatting.AB ||
            j.Pitching[1].Outs != i.Pitching[1].Outs) {
          continue;
        }
        // The record keeps its place in the file and only loses its team, so no other player's
        // number shifts.
        j.Team = 0;
        players.Write(numbers[b], j);
      }
    }
  }
}

void CorrectFreeAgentParksOnce() {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  if (FreeAgentParksMark(rules) != 99) OneTimeCorrectFreeAgentParks();
  // Set after the work, unlike the other two marks: a run that breaks off is done again next time.
  // It is also set when the season test turned the league away.
  FreeAgentParksMark(rules) = 99;
  store::SaveLeagueRules();
}

void OneTimeCorrectFreeAgentParks() {
  for (const int team : {1, 11, 41, 51}) {
    if (store::Teams(team).Season > 2008) return;
  }
  const UpdatingLeagueFile picture;
  store::RecordFile file = PlayerFile();
  store::LeaguePlayerTables& all = store::PlayerTables();
  // Counted from the file, not from the table, and the league's player count is set to match.
  const int count = file.CountRecordsRounded();
  all.LeaguePlayerCount = count;
  std::vector<store::PlayerRecord> players(static_cast<std::size_t>(count));
  // Record numbers start at 1 and the vector at 0, so player n sits at n - 1.
  for (int n = 1; n <= count; ++n) file.Read(n, players[static_cast<std::size_t>(n) - 1]);
  for (const auto& [key, numbers] : store::GroupPlayers(players, count, PersonKey)) {
    const store::PlayerRecord* busiest = nullptr;
    for (const int n : numbers) {
      const store::PlayerRecord& other = players[static_cast<std::size_t>(n) - 1];
      // Only club records compete, and on a tie the first one found stays.
      if (other.Team != kFreeAgent && (busiest == nullptr || Busyness(other) > Busyness(*busiest))) busiest = &other;
    }
    // A person without any club record gets park 1.
    const std::int16_t park = busiest == nullptr ? std::int16_t{1} : busiest->HomePark;
    for (const int n : numbers) {
      store::PlayerRecord& p = players[static_cast<std::size_t>(n) - 1];
      // Records that already have the right park are not written, so a second run over the same
      // file writes nothing.
      if (p.Team != kFreeAgent || p.HomePark == park) continue;
      p.HomePark = park;
      file.Write(n, p);
      // The file may hold more players than the table in memory, so the number is checked before
      // the table is updated.
      if (static_cast<std::size_t>(n) <= all.Players.size()) all.LeaguePlayers(n).HomePark = park;
    }
  }
}

}  // namespace zephra::shell
