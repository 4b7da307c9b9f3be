/*
 * Turns a league shape, which is plain data, into the files of a league folder. The schedule is
 * made first; then the store's team table is filled club by club while one list of players grows,
 * the free agents join it, and the whole list is rated and written before rules, schedule and
 * draft. Several of the store's save calls take no path and work on its shared tables and folder
 * setting, so the folder is set and each table filled ahead of them. A player's number is his
 * place in the list, counted from 1, which ties rosters to the player file.
 */
#include "generator/demo_league.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "generator/demo_draft.h"
#include "generator/demo_free_agents.h"
#include "generator/demo_names.h"
#include "generator/demo_pictures.h"
#include "generator/demo_players.h"
#include "generator/demo_ratings.h"
#include "generator/demo_schedule.h"
#include "store/league/open/league_opening.h"
#include "store/league/open/league_rule_defaults.h"
#include "store/league/teams/league_teams_view.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/players/pitch_count_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/players/player_record3.h"
#include "store/records/players/playoff_stats_record.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "store/league/teams/team_files.h"

namespace zephra::generator {

namespace fs = std::filesystem;

namespace {

// Red sits in the low byte: Rgb(0, 40, 110) is 40 * 256 + 110 * 65536 = 7219200, or 0x006E2800.
// Each part must be 0 to 255, or it spills into its neighbour.
constexpr std::int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

using Walls = std::array<int, 5>;

DemoTeam Team(int number, const char* city, const char* nickname, const char* abbreviation, const char* manager,
              std::int32_t back, int park, const char* parkName, int capacity, const Walls& distances,
              const Walls& heights) {
  // Values go in by position, so their order must match the members of DemoTeam and DemoPark.
  // Every club gets white as its fore colour, and the park takes the club's city.
  return {number, city, nickname, abbreviation, manager, Rgb(255, 255, 255), back,
          DemoPark{park, parkName, city, capacity, distances, heights}};
}

template <class Record>
void WriteEmptyRecords(const fs::path& path, std::size_t recordLength, std::size_t count) {
  // The records are default-constructed, so an empty record is whatever the record type's own
  // defaults make it.
  const std::vector<Record> records(count);
  store::RecordFile(path, recordLength).RewriteAll<Record>(records);
}

// Opening with trunc creates the file or cuts an existing one to zero length; the temporary stream
// closes it at once.
void WriteEmptyFile(const fs::path& path) { std::ofstream(path, std::ios::binary | std::ios::trunc); }

// Fills the team table entry and returns the team's players.
std::vector<store::PlayerRecord> MakeTeam(const DemoTeam& team, int league, const DemoLeagueShape& shape,
                                          NameDrawer& names, int firstPlayerNumber) {
  // A reference into the store's shared table, not a copy: the caller's WriteTeamRecord for this
  // number saves what is set here, so it must run afterwards.
  store::TeamRecord& record = store::Teams(team.Number);
  record.City.Set(team.City);
  record.Nickname.Set(team.Nickname);
  record.ManagerName.Set(team.Manager);
  record.Season = static_cast<std::int16_t>(shape.Season);
  record.League = static_cast<std::uint8_t>(league);
  record.HomePark = static_cast<std::int16_t>(team.Park.Number);
  record.InLeague = 1;
  record.HomeForeColor = team.ForeColor;
  record.HomeBackColor = team.BackColor;
  // The road colours are the home pair swapped: white on the club's colour at home, the club's
  // colour on white away.
  record.RoadForeColor = team.BackColor;
  record.RoadBackColor = team.ForeColor;
  record.Abbreviation.Set(team.Abbreviation);
  record.LogoFile.Set(DemoLogoFile(team));

  const store::EraRecord& era = league == 1 ? shape.League1Era : shape.League2Era;
  const PlayerContext context{shape.Season, league, team.Number, team.Park.Number, !UsesDesignatedHitter(league),
                              team.Abbreviation};
  std::vector<store::PlayerRecord> players;
  // Roster slots count from 1 and follow the order of the plan. Taking one off again gives the
  // first player firstPlayerNumber itself: a club starting at 31 has number 33 in slot 3.
  int slot = 1;
  for (const RosterSpot& spot : TeamRosterPlan(UsesDesignatedHitter(league), shape.Reserves)) {
    const auto [first, last] = names.NextDistinct();
    store::PlayerRecord player = MakeDemoPlayer(spot, era, context, first, last, slot);
    const auto number = static_cast<std::int16_t>(firstPlayerNumber + slot - 1);
    player.PlayerId = number;
    record.Roster[slot] = number;
    players.push_back(player);
    ++slot;
  }
  return players;
}

// A league's divisions are named by how many it has, in team-number order.
void NameDivisions(const std::vector<DemoTeam>& teams, store::LeagueRulesRecord& rules) {
  // The row is chosen by the number of divisions, so row n - 1 must hold exactly n names.
  static const std::vector<std::vector<const char*>> kNames = {
      {"Central"}, {"East", "West"}, {"East", "Central", "West"}, {"East", "North", "South", "West"}};
  std::vector<int> divisions;
  for (const DemoTeam& team : teams) divisions.push_back(store::TeamDivision(team.Number));
  // Sorting comes first because unique drops only neighbouring repeats, and because the names are
  // given out in rising division order. Teams 1 to 4 and 11 to 14 leave divisions 1 and 2, named
  // East and West.
  std::ranges::sort(divisions);
  divisions.erase(std::unique(divisions.begin(), divisions.end()), divisions.end());
  // With no teams, or more than four divisions, the names already in the rules stay as they are.
  if (divisions.empty() || divisions.size() > kNames.size()) return;
  const std::vector<const char*>& names = kNames[divisions.size() - 1];
  // Indexed by the division number itself, not by its place within the league, so the second
  // league's names land in entries of their own: 5 and 6 for teams 41 to 54.
  for (std::size_t i = 0; i < divisions.size(); ++i) rules.DivisionNames[divisions[i]].Set(names[i]);
}

std::vector<store::ScheduleRecord> SeasonSchedule(const DemoLeagueShape& shape) {
  // One entry per league, league 1 at index 0. The schedule needs only the team numbers, since
  // divisions follow from them.
  std::vector<ScheduleLeague> leagues(2);
  for (const DemoTeam& team : shape.League1) leagues[0].Teams.push_back(team.Number);
  for (const DemoTeam& team : shape.League2) leagues[1].Teams.push_back(team.Number);
  ScheduleShape schedule;
  schedule.Season = shape.Season;
  // In the shipped shape a club has 3 division rivals and 4 other opponents in its league: 3 * 26
  // + 4 * 21 = 78 + 84 = 162 games.
  schedule.DivisionGames = shape.DivisionGames;
  schedule.OtherDivisionGames = shape.OtherDivisionGames;
  schedule.DivisionMeetings = shape.DivisionMeetings;
  schedule.OtherDivisionMeetings = shape.OtherDivisionMeetings;
  return BuildBalancedSchedule(leagues, schedule);
}

}  // namespace

// The roster plans, the players' contexts and the saved rules all ask here, so the three agree on
// which league's pitchers bat.
bool UsesDesignatedHitter(int league) { return league == 2; }

// Sets only what differs from the defaults of DemoLeagueShape; season, league names, reserves and
// game counts come from there. Team numbers are not free to change: the tens they fall in decide
// the divisions. Each club also has a park number of its own, 2 to 17.
DemoLeagueShape ShippedDemoLeague(const store::EraRecord& league1Era, const store::EraRecord& league2Era) {
  DemoLeagueShape shape;
  shape.FreeAgents = 12;
  shape.DraftRounds = 1;
  shape.League1Era = league1Era;
  shape.League2Era = league2Era;
  // Each park's walls in feet, from the left field line to the right.
  shape.League1 = {
      Team(1, "Harbor City", "Comets", "HBC", "Walt Brennan", Rgb(0, 40, 110), 2, "Lighthouse Field", 41000,
           {331, 377, 404, 371, 326}, {10, 8, 8, 8, 12}),
      Team(2, "Northgate", "Foxes", "NGT", "Ray Dillard", Rgb(180, 70, 20), 3, "Foxden Park", 38500,
           {318, 364, 400, 368, 322}, {12, 12, 8, 8, 8}),
      Team(3, "Red Mesa", "Miners", "RMS", "Cal Ortega", Rgb(150, 30, 30), 4, "Copper Yard", 36000,
           {347, 390, 415, 375, 350}, {8, 8, 8, 8, 14}),
      Team(4, "Lakeport", "Herons", "LKP", "Gus Whitfield", Rgb(20, 90, 120), 5, "Shoreline Park", 40200,
           {325, 370, 396, 380, 325}, {16, 16, 8, 8, 8}),
      Team(11, "Granite Springs", "Knights", "GRS", "Hal Prescott", Rgb(60, 60, 60), 6, "Quarry Field", 37800,
           {315, 379, 420, 379, 315}, {25, 12, 10, 12, 7}),
      Team(12, "Westbrook", "Stallions", "WBK", "Lou Cardenas", Rgb(90, 50, 20), 7, "Paddock Stadium", 42500,
           {335, 385, 405, 385, 335}, {8, 8, 8, 8, 8}),
      Team(13, "Iron Hill", "Owls", "IRH", "Mort Vance", Rgb(40, 40, 90), 8, "Foundry Park", 35500,
           {310, 362, 408, 360, 312}, {20, 10, 10, 10, 20}),
      Team(14, "Silver Lake", "Voyagers", "SLK", "Abe Lindgren", Rgb(30, 100, 60), 9, "Compass Field", 39000,
           {340, 370, 400, 370, 340}, {9, 9, 9, 9, 9})};
  // Numbers 41 to 44 fall in division 5 and 51 to 54 in division 6, so the leagues share no
  // division.
  shape.League2 = {
      Team(41, "Pine Ridge", "Lumberjacks", "PNR", "Buck Halloran", Rgb(20, 80, 30), 10, "Timber Park", 38000,
           {328, 380, 410, 367, 314}, {11, 11, 19, 11, 7}),
      Team(42, "Coral Point", "Drifters", "CRP", "Sal Moreno", Rgb(220, 110, 90), 11, "Tidewater Field", 40500,
           {333, 372, 401, 372, 333}, {7, 7, 7, 7, 7}),
      Team(43, "Stone Haven", "Wolves", "STH", "Jed Carver", Rgb(70, 70, 80), 12, "Keystone Park", 36500,
           {320, 388, 412, 365, 318}, {14, 8, 8, 8, 16}),
      Team(44, "Fairhaven", "Thunder", "FHV", "Russ Tolliver", Rgb(60, 20, 100), 13, "Stormcrest Stadium", 43000,
           {336, 374, 403, 366, 332}, {10, 10, 12, 10, 10}),
      Team(51, "Maple Crossing", "Hawks", "MPC", "Ned Sorensen", Rgb(160, 40, 20), 14, "Crossroads Field", 37200,
           {322, 367, 398, 377, 330}, {8, 12, 12, 12, 8}),
      Team(52, "Eagle Rock", "Falcons", "EGR", "Vic Amato", Rgb(30, 30, 30), 15, "Summit Park", 41800,
           {345, 385, 418, 385, 345}, {12, 8, 8, 8, 12}),
      Team(53, "Riverton", "Bison", "RVT", "Otis Kimball", Rgb(110, 70, 30), 16, "Ferry Landing Park", 39400,
           {326, 368, 407, 372, 310}, {8, 8, 8, 13, 24}),
      Team(54, "Summit Bay", "Gulls", "SMB", "Dom Falcone", Rgb(0, 60, 140), 17, "Bayfront Field", 44000,
           {339, 364, 399, 383, 321}, {9, 13, 9, 13, 9})};
  return shape;
}

DemoLeagueShape TinyDemoLeague(const store::EraRecord& era) {
  DemoLeagueShape shape = ShippedDemoLeague(era, era);
  // Keeps the first two clubs of each list, teams 1 and 2 and teams 41 and 42. Each league is then
  // a single division, named Central, and reordering the shipped lists would change which clubs
  // remain.
  shape.League1.resize(2);
  shape.League2.resize(2);
  shape.Reserves = 1;
  shape.FreeAgents = 0;
  shape.DraftRounds = 0;
  // The meetings stay at their default of 8, so 8 games make series of one game each.
  shape.DivisionGames = 8;
  shape.OtherDivisionGames = 8;
  return shape;
}

store::EraRecord ModernEraRow() {
  // Fields not set below keep the defaults of EraRecord.
  store::EraRecord era;
  era.SeasonGames = 162;
  era.HitsRate = 252;
  era.DoublesRate = 50;
  era.TriplesRate = 5;
  era.HomeRunRate = 41;
  era.WalkRate = 95;
  era.StrikeoutRate = 257;
  era.HitByPitchRate = 11;
  era.SacrificeFlyRate = 7;
  era.StolenBaseRate = 7;
  era.DoublePlayRate = 22;
  era.ErrorRate = 17;
  era.RunsPerGame = 4.83;
  era.EarnedRunAverage = 4.49;
  return era;
}

std::vector<DemoPark> DemoLeagueParks(const DemoLeagueShape& shape) {
  std::vector<DemoPark> parks;
  // Goes through pointers so that the team lists are not copied. Parks come out in team order, one
  // for each team, with no check for repeats.
  for (const auto* teams : {&shape.League1, &shape.League2}) {
    for (const DemoTeam& team : *teams) parks.push_back(team.Park);
  }
  return parks;
}

void BuildDemoLeague(const fs::path& leagueFolder, const DemoLeagueShape& shape) {
  // A shape the schedule cannot be made for stops before any file is written.
  const std::vector<store::ScheduleRecord> games = SeasonSchedule(shape);
  // The team, rules and draft saves below are given no path, so this must be set before the first
  // of them.
  store::Folders().LeagueFolder = leagueFolder;

  // One drawer serves both leagues and the free agents, so no last name is given twice in the
  // whole league.
  NameDrawer names;
  std::vector<store::PlayerRecord> players;
  for (int league = 1; league <= 2; ++league) {
    for (const DemoTeam& team : league == 1 ? shape.League1 : shape.League2) {
      // The list's size before the club is added, plus one, is its first player's number; with 60
      // players so far the next club starts at 61. The club must be appended before the next one
      // is made.
      const std::vector<store::PlayerRecord> roster =
          MakeTeam(team, league, shape, names, static_cast<int>(players.size()) + 1);
      players.insert(players.end(), roster.begin(), roster.end());
      // Saved only after MakeTeam has filled this team's table entry.
      store::WriteTeamRecord(team.Number);
      store::SaveManagerRecords(team.Number);
      store::SaveTeamSounds(team.Number);
    }
  }
  const std::vector<store::PlayerRecord> agents =
      MakeFreeAgents(shape, names, static_cast<int>(players.size()) + 1);
  players.insert(players.end(), agents.begin(), agents.end());
  // Runs on the complete list, free agents included, and before the player file is written, so
  // that the saved records carry the ratings.
  RateDemoPlayers(players, shape);

  store::RecordFile(leagueFolder / store::kPlayerFile, store::kPlayerRecordLength)
      .RewriteAll<store::PlayerRecord>(players);
  // The companion files get as many records as the player file, so each player has one at the same
  // place in every file.
  WriteEmptyRecords<store::PlayerRecord2>(leagueFolder / store::kPlayerFile2, store::kPlayerRecord2Length,
                                          players.size());
  WriteEmptyRecords<store::PlayerRecord3>(leagueFolder / store::kPlayerFile3, store::kPlayerRecord3Length,
                                          players.size());
  WriteEmptyRecords<store::PlayoffStatsRecord>(leagueFolder / store::kPlayoffStatsFile,
                                               store::kPlayoffStatsRecordLength, players.size());
  WriteEmptyRecords<store::PitchCountRecord>(leagueFolder / store::kPitchCountFile, store::kPitchCountRecordLength,
                                             players.size());

  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  rules.League1Name.Set(shape.League1Name);
  rules.League2Name.Set(shape.League2Name);
  rules.DivisionNamesMarker = 123;
  NameDivisions(shape.League1, rules);
  NameDivisions(shape.League2, rules);
  // In games between the leagues the home league's rule holds.
  for (int league = 1; league <= 2; ++league) rules.UseDHByLeague[league] = UsesDesignatedHitter(league) ? 1 : 0;
  rules.InterLeagueDH.Set("Y");
  rules.MultiGameInjuries.Set("Y");
  // Gathers the league's teams, so it comes after the loop that fills the team table.
  store::RulesContext context = store::RulesContextFor(store::GatherLeagueTeams());
  // The generator runs without a setup file: the league keeps the first
  // encyclopedia, as a new setup chooses.
  context.CurrentEncyclopedia = 1;
  store::ApplyRuleDefaults(rules, context);
  // The active limit is the clubs' active roster: below it (25 is the
  // default for a season before 2020, where the plan carries 26) the
  // computer general manager sends a player down for the whole season before
  // the first game. A roster-limit choice n allows n + 14 players.
  const int activeChoice = static_cast<int>(TeamRosterPlan(true, 0).size()) - 14;
  // Set after the defaults, which would otherwise replace it. A plan with no reserves is the
  // active roster alone: 26 players give choice 26 - 14 = 12.
  rules.RosterLimitChoice = static_cast<std::uint8_t>(activeChoice);
  rules.PlayoffRosterLimitChoice = static_cast<std::uint8_t>(activeChoice);
  // Saves the rules table as it stands, so every change to the rules belongs above this line.
  store::SaveLeagueRules();

  store::RecordFile(leagueFolder / store::kDefaultScheduleFile, store::kScheduleRecordLength)
      .RewriteAll<store::ScheduleRecord>(games);

  for (const char* name : {store::kGameScoresFile, store::kPlayoffsFile, store::kNewsFile, store::kRecordBookFile}) {
    WriteEmptyFile(leagueFolder / name);
  }
  // Comes last, when the teams are in the store's tables and the folder is set; it writes the
  // draft log itself. With 0 rounds no draft log is written here.
  if (shape.DraftRounds > 0) BeginDemoDraft(shape.DraftRounds);
}

}  // namespace zephra::generator
