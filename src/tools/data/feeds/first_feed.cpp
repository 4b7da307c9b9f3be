/*
 * Rebuilds a league's players from one CSV export and sets up its clubs around them. Convert
 * drives the work in a fixed order: teams are reset, rows become players matched to clubs, rosters
 * are filled, and the players are then rated, written and used for the manager defaults. The steps
 * share the team table and the player table, and a player's number is his place in the export,
 * counted from 1. That number links his record, his PlayerId and his roster slot, so the order of
 * the players must not change along the way.
 */
#include "tools/data/feeds/first_feed.h"

#include <cctype>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "loading/team_load.h"
#include "manager/default_settings.h"
#include "platform/talk.h"
#include "ratings/defaults/default_routine.h"
#include "store/basics/numbers.h"
#include "store/files/file_names.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/players/player_record2.h"
#include "store/records/players/player_record3.h"
#include "store/records/record_file.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "tools/data/feeds/feed_players.h"
#include "tools/data/feeds/first_feed_player.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/csv_rows.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/seasons/season_assembly.h"

namespace zephra::tools::data {

namespace fs = std::filesystem;

namespace {

// How many players' names are shown as they are read, so that the user can see the columns line
// up.
constexpr int kNameChecks = 4;

// Emptying the rosters matters for PlaceOnRoster, which looks for a slot holding 0 and would
// otherwise add the new numbers after the old ones.
void ResetTeams(const fs::path& league) {
  const std::vector<int> clubs(store::kTeamNumbers.begin(), store::kTeamNumbers.end());
  ForEachClubLoaded(league, 1, clubs, [](int team, int) {
    store::TeamRecord& t = store::Teams(team);
    t.Season = kFirstFeedSeason;
    t.Wins = t.Losses = 0;
    t.RealWins = t.RealLosses = 0;
    t.LogoFile.Set("");
    t.Roster = {};
  });
  store::SaveTeamRecord(league);
}

// A code as the club match compares it: upper-cased, blanks to 3 characters.
std::string Padded3(std::string_view code) {
  // "ny" becomes "NY ", and a code longer than three characters loses the rest, so both sides of
  // the match have the same length.
  std::string text(code.substr(0, 3));
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  text.resize(3, ' ');
  return text;
}

// Considers just the clubs whose InLeague is 1. When no code agrees, the player keeps the
// free-agent team, league and park that ReadFirstFeedPlayer gave him.
void MatchClub(store::PlayerRecord& p) {
  const std::string code = Padded3(p.FranchiseCode.Raw());
  for (const int team : store::kTeamNumbers) {
    const store::TeamRecord& t = store::Teams(team);
    if (t.InLeague != 1 || Padded3(t.Abbreviation.Str()) != code) continue;
    p.Team = static_cast<std::int16_t>(team);
    p.League = static_cast<std::int16_t>(store::TeamLeagueByNumber(team));
    p.Season = t.Season;
    p.HomePark = t.HomePark;
  }
}

std::vector<store::PlayerRecord> ReadPlayers(platform::Talk& talk, CsvRows& rows) {
  rows.SkipHeader();
  // Shows the heading in the last expected column, a quick check that the export has the layout
  // the column numbers assume.
  talk.Message("Last Header:" + rows.Item(kFirstFeedItems));
  std::vector<store::PlayerRecord> players;
  while (rows.Next()) {
    store::PlayerRecord p = ReadFirstFeedPlayer(rows);
    if (players.size() < kNameChecks) talk.Message(p.FirstName.Str() + " " + p.LastName.Str());
    p.PlayerId = static_cast<std::int16_t>(players.size() + 1);
    // Set before MatchClub so that a player who matches no club has a season too.
    p.Season = store::Teams(1).Season;
    MatchClub(p);
    players.push_back(p);
  }
  return players;
}

// Every club player on his club's roster; a full roster leaves him off and
// names him.
std::vector<std::string> PlacePlayers(const fs::path& league, const std::vector<store::PlayerRecord>& players) {
  std::vector<std::string> offRoster;
  for (std::size_t i = 0; i < players.size(); ++i) {
    const store::PlayerRecord& p = players[i];
    if (!store::IsTeamNumber(p.Team)) continue;
    // The vector counts from 0 and player numbers from 1, hence i + 1, the same number ReadPlayers
    // stored as PlayerId.
    if (PlaceOnRoster(p.Team, static_cast<int>(i + 1))) {
      store::WriteTeamRecord(p.Team, league);
    } else {
      offRoster.push_back(p.FirstName.Str() + " " + p.LastName.Str() + " (" + p.FranchiseCode.Str() + ")");
    }
  }
  return offRoster;
}

// Both last season's players and the new ones are keyed through here, so the two sides are built
// alike. Bats and throws help tell apart players who share a name.
std::string NameKey(const store::PlayerRecord& p) {
  return std::string(p.FirstName.Raw()) + std::string(p.LastName.Raw()) + std::string(p.Bats.Raw()) +
         std::string(p.Throws.Raw());
}

// Catcher arm, outfield arm, pivot and hold from his record of last season:
// the same names and hands, two years younger to three older then.
void CarryLastSeasonRatings(std::vector<store::PlayerRecord>& players, int season) {
  const fs::path file = store::ResolveFileName(SeasonFolder(season - 1), store::kPlayerFile);
  const store::RecordFile lastSeason(file, store::kPlayerRecordLength);
  std::vector<store::PlayerRecord> old;
  lastSeason.ReadAll(lastSeason.CountRecordsRounded(), old);
  // The map holds pointers into `old`, so that vector must not grow or be moved once the map is
  // filled.
  std::unordered_map<std::string, std::vector<const store::PlayerRecord*>> byName;
  for (const store::PlayerRecord& o : old) byName[NameKey(o)].push_back(&o);
  for (store::PlayerRecord& p : players) {
    const auto found = byName.find(NameKey(p));
    if (found == byName.end()) continue;
    for (const store::PlayerRecord* o : found->second) {
      // For a player aged 27 now, records aged 25 to 30 are accepted. If several qualify, the last
      // one read supplies the ratings.
      if (o->Age < p.Age - 2 || o->Age > p.Age + 3) continue;
      p.CatcherArm = o->CatcherArm;
      p.OutfieldArm = o->OutfieldArm;
      p.DPPivot = o->DPPivot;
      p.HoldRunners = o->HoldRunners;
    }
  }
}

void SetUsageCopies(store::PlayerRecord& p) {
  p.TargetAtBats = p.SeasonBatting.AB;
  // Whole innings only: 200 outs give 66, and the two left over are dropped.
  p.TargetInnings = static_cast<std::int16_t>(p.Pitching[1].Outs / 3);
  p.TargetGames = p.Pitching[1].G;
  p.TargetStarts = p.Pitching[1].GS;
  SetPitcherRoleMarks(p);
}

// RateRangePerInning runs the fielding-range step itself with its flag on. The loop covers the
// steps before kFieldingRangeStep, so that step is not repeated here with the flag off.
void RatePlayers() {
  RateRangePerInning();
  for (std::size_t step = 0; step < ratings::kFieldingRangeStep; ++step) ratings::kDefaultRatingSteps[step].Run();
}

// Clubs without a city are passed over.
void SetClubDefaults(const fs::path& league) {
  std::vector<int> clubs;
  for (const int team : store::kTeamNumbers) {
    if (!store::Teams(team).City.Str().empty()) clubs.push_back(team);
  }
  // The manager's defaults read the club at the cursor, where the walk points it.
  ForEachClubLoaded(league, 1, clubs, [](int, int) {
    // Usage preferences are set for the whole roster before the club's profile, depth charts and
    // other tables.
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      store::Cursor().PlayerSlot = slot;
      manager::SetDefaultUsagePreferences();
    }
    manager::SetDefaultManagerProfile();
    manager::SetDefaultPitchingDepthChart();
    manager::SetDefaultPositionDepthCharts();
    manager::SetUsageLimitsToActual();
    manager::SetDefaultManagerTables();
    manager::SetDefaultPinchHitLists();
  });
}

void Convert(const std::filesystem::path& league, platform::Talk& talk) {
  const fs::path folder = league;
  // Opened before the first write, so a missing export leaves the league's files as they were.
  std::optional<CsvRows> rows = CsvRows::Open(store::ResolveFileName(folder, kFirstFeedFile), kFirstFeedItems);
  if (!rows) throw ToolStop("The file " + (folder / kFirstFeedFile).string() + " is missing!");
  store::WriteFileAtomically(folder / store::kPlayerFile, "");
  // The files parallel to it by player number go too, or each new player
  // would be read with the nickname, salary and opponents' lines of the
  // player who held his number.
  for (const char* companion : {store::kPlayerFile2, store::kPlayerFile3}) {
    store::WriteFileAtomically(store::ResolveFileName(folder, companion), "");
  }
  store::LoadLeagueTeams(league);
  // Has to precede ReadPlayers, which takes each player's season from the team table.
  ResetTeams(folder);
  std::vector<store::PlayerRecord> players = ReadPlayers(talk, *rows);
  const std::vector<std::string> offRoster = PlacePlayers(league, players);
  int freeAgents = 0;
  // Counted now because the vector is moved into the player table just below.
  for (const store::PlayerRecord& p : players) freeAgents += p.Team == store::kFreeAgentTeam ? 1 : 0;

  store::LeaguePlayerTables& tables = store::PlayerTables();
  tables.ReplacePlayers(std::move(players));
  store::WriteLeaguePlayers(league);
  RatePlayers();
  // Runs after the rating steps, so the starter, relief and closer marks set here are the ones
  // that stay.
  for (store::PlayerRecord& p : tables.Players) SetUsageCopies(p);
  // Also after the rating steps: a carried arm, pivot or hold rating replaces what they gave, and
  // a player with no match keeps theirs.
  CarryLastSeasonRatings(tables.Players, store::Teams(1).Season);
  // The second write stores the ratings. It comes before SetClubDefaults because the club walk is
  // handed the league folder, not the player table.
  store::WriteLeaguePlayers(league);
  SetClubDefaults(folder);
  if (!offRoster.empty()) {
    std::string names = "Roster full, left off:";
    for (const std::string& name : offRoster) names += "\n" + name;
    talk.Message(names);
  }
  talk.Message("Done-Free Agents: " + store::Str(freeAgents));
}

}  // namespace

void ConvertFirstFeed(const std::filesystem::path& league, platform::Talk& talk) {
  if (!talk.YesNo("Delete the current BBPLAYER file and convert the first feed's text data?")) return;
  RunTool(talk, [&] { Convert(league, talk); });
}

}  // namespace zephra::tools::data
