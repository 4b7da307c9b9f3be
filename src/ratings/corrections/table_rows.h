#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ratings/corrections/correction_rows.h"

// The rows of the full-name, season, catcher, team-city, team-season, home
// park and salary tables: data their passes read.
namespace zephra::ratings {

// The full-name table's rows in the order its pass tests them, between the
// rules that run at fixed places. Rows of sections A and B and of the two
// entry-key groups compare the keys as the pass found them; the later
// groups see every name written before them.
struct FullNameTables {
  std::vector<CorrectionRow> SectionA;  // first row whose key matches
  std::vector<CorrectionRow> SectionB;  // first row whose key matches
  std::vector<CorrectionRow> EntryRows;
  std::vector<CorrectionRow> EntryFieldingRows;
  std::vector<CorrectionRow> FieldingRows;
  std::vector<CorrectionRow> RowsAfterDoublePlays;
  std::vector<CorrectionRow> ManagerRows;  // keyed by the club's manager name
  std::vector<CorrectionRow> RowsAfterFirstNames;
  std::vector<CorrectionRow> Pitchers1927;  // batting lines of 1927 pitchers who have none
  std::vector<CorrectionRow> RowsBeforeSwitchHitters;
  std::vector<CorrectionRow> RowsAfterSwitchHitters;
  std::vector<CorrectionRow> RowsAfterProjection;
  std::vector<CorrectionRow> Dates2017;  // only while the league uses transaction dates
  std::vector<CorrectionRow> LastRows;
  std::vector<CorrectionRow> ClubSeasonRows;  // joined capital key, the club's season
};

// A 1979 catcher's real passed balls, by catcher key ("Last,First"): the
// first row holding a key acts.
struct CatcherRow {
  std::string Key;
  int PassedBalls = 0;
};

// The season table's rows around its computed ones, numbered as the table
// runs them. `Row3Key` names the right fielder of 1903 whose line the
// clean-up row 5 takes back from other players; `Row3Line` is that line:
// games, putouts, assists, errors, double plays. Row 27 writes a 1930
// pitcher's whole season, which is then divided between the hands.
struct SeasonTables {
  std::vector<CorrectionRow> RowsBefore3;
  std::string Row3Key;  // joined capital key; empty = neither row 3 nor row 5
  std::array<int, 5> Row3Line{};
  std::vector<CorrectionRow> RowsBefore27;
  CorrectionRow Row27;  // an empty key = none
  std::vector<CorrectionRow> RowsBefore46;
  std::string City1962;  // empty = no row 46
  std::vector<std::pair<std::string, int>> PitcherRanges1962;  // by trimmed last name
  std::vector<CorrectionRow> RowsBefore66;
  std::vector<CorrectionRow> RowsBefore130;
  std::string CityOf130And131;  // empty = neither row
  std::vector<CatcherRow> Catchers1979;
};

// A 2012 player's roster dates, by city key ("CITY FIRST LAST"): the first
// row holding a key acts and ends the table.
struct TeamCityRow {
  std::string Key;
  std::vector<Assignment> Dates;
};

// A cell of a club's daily lineups of months 3..10.
struct LineupCell {
  int Game = 1;
  int Spot = 1;
  int Month = 3;
  int Day = 1;
};

enum class LineupFix : std::uint8_t { OneCell, FillBatter, FillPitcher, PitcherWhereNone };

// A repair of the daily lineups of one club season. One-cell rows give
// their cell i to named player i; fill rows test their date and give empty
// cells `Slot`; the pitcher-where-none row gives spot 9 to its named player.
struct TeamSeasonRow {
  std::string City;
  int TeamSeason = 0;
  LineupFix Kind = LineupFix::OneCell;
  KeyForm Form = KeyForm::Joined;
  std::vector<std::string> Players;
  std::vector<LineupCell> Cells;
  LineupCell TestDate;
  int Slot = 0;
  int Position = 1;
};

// A 2010 player's home park by spaced key and key value; a row with a
// respelt last name gives no park but respells a player of a season after
// `RespellAfter`.
struct HomeParkRow {
  std::string Name;
  int YearKey = 0;
  int Park = 0;
  std::string RespeltLastName;
  int RespellAfter = 1985;
};

// A 2022 salary by comma key ("Last, First").
struct SalaryRow {
  std::string Key;
  std::int32_t Salary = 0;
};

struct KeyedTables {
  FullNameTables FullNames;
  SeasonTables Seasons;
  std::vector<TeamCityRow> TeamCities;
  std::vector<TeamSeasonRow> TeamSeasons;
  std::vector<HomeParkRow> HomeParks;
  std::vector<SalaryRow> Salaries2022;
};

}  // namespace zephra::ratings
