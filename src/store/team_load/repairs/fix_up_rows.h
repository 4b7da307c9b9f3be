#pragma once

#include <optional>
#include <string>
#include <vector>

// Built-in corrections of particular historical teams and players, one table
// per kind. The loaders read their rows here, so a correction is added as a
// row without touching the code that applies it. Names and cities are
// compared trimmed unless a row says it holds a fixed-width prefix.
namespace zephra::store {

// A park renamed in a season: a home park whose name begins with the old
// prefix (8 characters) becomes the last park whose name begins with the new
// prefix (7 characters), for the team and for its players.
struct ParkRenameRow {
  int Season = 0;
  std::string OldPrefix;
  std::string NewPrefix;
};

// A real won-lost record stored wrongly: the team of that season and city
// stored with `StoredWins` real wins gets `Wins` (and `Losses` when given).
struct RealRecordRow {
  int Season = 0;
  std::string City;
  int StoredWins = 0;
  int Wins = 0;
  std::optional<int> Losses;
};

// A player number missing from roster slot 100 of a team numbered above 40,
// keyed by the first 11 characters of the city. The player joins the team
// when he is read.
struct RosterSlotRow {
  int Season = 0;
  std::string CityPrefix;
  int Player = 0;
};

// Manager names, tried in this order: a team season's manager, a misspelling
// in any season, and a manager known by the first 5 letters of his name in a
// team whose city begins with `CityPrefix` (8 characters).
struct ManagerOfTeamRow {
  int Season = 0;
  int Team = 0;
  std::string Name;
  std::string NewName;
};
struct ManagerSpellingRow {
  std::string Name;
  std::string NewName;
};
struct ManagerOfCityRow {
  int Season = 0;
  std::string CityPrefix;
  std::string NamePrefix;
  std::string NewName;
};

// A player number missing from a team's roster: it goes into the first empty entry.
struct RosterAdditionRow {
  int Season = 0;
  int Team = 0;
  std::string City;
  int Player = 0;
};

// A player missing from the player file: on a game side of the team of that
// season and city, a record is made for him when no slot holds a player of
// his first and last name.
struct NewPlayerRow {
  int Season = 0;
  std::string City;
  std::string FirstName;
  std::string LastName;
  int Age = 0;
};

// One entry of a team's actual daily lineups.
struct DailyLineupEntry {
  int Month = 0;
  int Day = 0;
  int Entry = 0;  // batting-order entry 1..10
  int Game = 1;   // game of the day, 1 or 2
};

// How a daily-lineup row finds its player.
enum class LineupPlayerKey {
  ShortName,         // `Name` is the short display name; the entries are set even when no slot matches (slot 0)
  LastName,          // `Name` is the last name
  LastAndFirstName,  // `Name` and `FirstName`; the entries also name him the starter of those games
};

// A player missing from listed entries of a team season's daily lineups: the
// last slot whose player matches goes into them.
struct DailyLineupRow {
  int Team = 0;
  std::string City;
  int Season = 0;
  LineupPlayerKey Key = LineupPlayerKey::ShortName;
  std::string Name;
  std::string FirstName;
  std::vector<DailyLineupEntry> Entries;
};

// A team of a season before 1987, numbered below 41, whose colours are set
// again: keyed by its abbreviation.
struct TeamColorRow {
  std::string Abbreviation;
};

// A player of a season, older than 50, who leaves his team when read.
struct RetiredPlayerRow {
  int Season = 0;
  std::string LastName;
};

// A pitcher whose real lines against him are wrong: at-bats, hits and
// extra-base hits of his two hand lines and the season's home runs become 0.
struct AgainstLinesRow {
  int Season = 0;
  int Team = 0;
  std::string City;
  std::string ShortName;
};

// A misspelt last name, corrected in the last and the short name.
struct LastNameSpellingRow {
  std::string LastName;
  std::string Correct;
};

// A catcher of a season whose arm rating is missing: 0 becomes 5.
struct CatcherArmRow {
  int Season = 0;
  std::string LastName;
};

// A player whose notes are wrong in the seasons after `AfterSeason`: they are cleared.
struct PlayerNotesRow {
  std::string FirstName;
  std::string LastName;
  int AfterSeason = 0;
};

// A misspelt last name of the player born in `BirthYear` (season minus age).
struct BirthYearSpellingRow {
  std::string LastName;
  std::string FirstName;
  int BirthYear = 0;
  std::string Correct;
};

// A fixed nickname, keyed by first and last name in capitals.
struct NicknameRow {
  std::string FirstName;
  std::string LastName;
  std::string Nickname;
};

// A 2018 regular whose range factor misjudges his fielding: the cap his
// fielding ratings take instead (99 lifts it). A row with a first name also
// lets a part-time player with that surname be capped.
struct FieldingCapRow {
  std::string LastName;
  std::string FirstName;
  int Cap = 99;
};

struct FixUpRows {
  // The league team table.
  std::vector<RealRecordRow> LeagueRealRecords;
  // Team and manager records.
  std::vector<ParkRenameRow> ParkRenames;
  std::vector<RealRecordRow> RealRecords;         // before the damage test
  std::vector<RealRecordRow> RealWinsAfterCheck;  // after it, rows without `Losses`
  std::vector<RosterSlotRow> RosterSlots;
  std::vector<ManagerOfTeamRow> ManagersOfTeams;
  std::vector<ManagerSpellingRow> ManagerSpellings;
  std::vector<ManagerOfCityRow> ManagersOfCities;
  std::vector<RosterAdditionRow> RosterAdditions;
  std::vector<std::string> OutdatedRoadUniforms;  // in capitals: the uniform image names are made again
  std::vector<NewPlayerRow> NewPlayers;
  std::vector<DailyLineupRow> DailyLineups;
  std::vector<TeamColorRow> TeamColors;
  // Player records.
  std::vector<RetiredPlayerRow> RetiredPlayers;
  std::vector<AgainstLinesRow> AgainstLines;
  std::vector<LastNameSpellingRow> LastNameSpellings;
  std::vector<CatcherArmRow> CatcherArms;
  std::vector<PlayerNotesRow> PlayerNotes;
  std::vector<BirthYearSpellingRow> BirthYearSpellings;
  std::vector<NicknameRow> Nicknames;
  // The opening screen's league load: the surname of a 1972 player whose
  // second record lost its team (it goes to team 13), and the 2018 caps.
  std::vector<std::string> TeamlessPlayers1972;
  std::vector<FieldingCapRow> FieldingCaps2018;
};

// The rows the program ships with.
FixUpRows ShippedFixUpRows();

// The rows in use; tests replace them.
FixUpRows& FixUps();

}  // namespace zephra::store
