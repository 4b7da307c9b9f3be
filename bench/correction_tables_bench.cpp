/*
 * Times loading the demo league's clubs with the correction tables at full size and again with
 * them empty, and times the home-park and salary corrections over the league's players. The full
 * tables hold rows under invented names, so the work measured is mainly the search through them.
 * One counter, n, is handed by reference through the builders, which keeps the numbered surnames
 * from repeating from table to table. Each benchmark settles the league first, installs its tables
 * with UseCorrectionTables, runs its timed loop and ends by resetting the program state.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "loading/team_load.h"
#include "manager/profiles/manager_editor.h"
#include "ratings/corrections/correction_tables.h"
#include "ratings/stat_corrections.h"
#include "store/league/league_players.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::ratings {
namespace {

// An invented name for row n: no player of the demo league carries it.
std::string InventedFirst(int n) { return "Ivo" + std::string(1, static_cast<char>('a' + n % 26)); }
// The number is what keeps two rows apart, since the first names come round again after 26: rows 1
// and 27 are both "Ivob", but "Zarn1" and "Zarn27".
std::string InventedLast(int n) { return "Zarn" + std::to_string(n); }

// The cast to unsigned char is needed because std::toupper is undefined for a negative value other
// than EOF, which a plain char can hold. The text is taken by value, so the caller's string keeps
// its case.
std::string Capitals(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Spells the name of row n in the way the key form asks for. For n = 27, JoinedCapital gives
// "IVOBZARN27", Spaced gives "Ivob Zarn27" and FirstNameCapital gives "IVOB".
std::string KeyFor(KeyForm form, int n) {
  const std::string first = InventedFirst(n);
  const std::string last = InventedLast(n);
  switch (form) {
    case KeyForm::JoinedCapital: return Capitals(first + last);
    case KeyForm::SpacedCapital: return Capitals(first + " " + last);
    case KeyForm::Joined: return first + last;
    case KeyForm::Spaced: return first + " " + last;
    case KeyForm::FirstNameCapital: return Capitals(first);
    case KeyForm::FirstName: return first;
    case KeyForm::LastName: return last;
    case KeyForm::ShortName: return last;
    // These forms have no spelling built from n, so they leave the switch and share the fixed key
    // below.
    case KeyForm::City:
    case KeyForm::ManagerName: break;
  }
  return "Nowhere";
}

// Rows of the kinds the tables hold: a season test, a handedness or rating
// write, now and then a recomputed total.
std::vector<CorrectionRow> Rows(KeyForm form, int count, int& n) {
  std::vector<CorrectionRow> rows;
  // The caller's n moves on with k, so the next call starts on an unused number: four rows from n
  // = 0 take 0 to 3 and leave n at 4.
  for (int k = 0; k < count; ++k, ++n) {
    CorrectionRow row;
    row.Form = form;
    row.Key = KeyFor(form, n);
    // The remainder keeps the season between 1917 and 2008; row 100 tests for 1917 + 8 = 1925.
    row.Conditions = {{Of(PlayerField::Season), Compare::Equal, 1917 + n % 92}};
    // The remainders mix the kinds of row: n = 6 writes a text and no counters, n = 7 writes two
    // values, and n = 8 writes two values and asks for the recomputed total as well.
    if (n % 3 == 0) {
      row.Texts = {{TextField::Bats, "L"}};
    } else {
      row.Values = {{Of(Line::AgainstLeft, Counter::Hits), Write::Set, 40 + n % 20},
                    {Of(PitchingField::OutsRecorded), Write::Cap, 600}};
      row.RecomputeAgainst = n % 2 == 0 ? kAllTenCounters : 0;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// T is deduced from both arguments, so the two vectors must hold the same type. The new rows go
// behind those already there, which makes the order of the calls the order of the table.
template <class T>
void Append(std::vector<T>& to, std::vector<T> rows) {
  to.insert(to.end(), rows.begin(), rows.end());
}

// The full-name, season, catcher, team-city, team-season, park and salary
// tables at the shipped system's sizes.
KeyedTables FullSizeKeyedTables(int& n) {
  // Goes on from the number the caller's tables stopped at. Rows moves n by itself, but the loops
  // and single keys written out here must do it with their own ++, or the next table would start
  // on a number already used.
  KeyedTables keyed;
  FullNameTables& f = keyed.FullNames;
  f.SectionA = Rows(KeyForm::Spaced, 4, n);
  f.SectionB = Rows(KeyForm::Spaced, 18, n);
  f.EntryRows = Rows(KeyForm::Spaced, 11, n);
  Append(f.EntryRows, Rows(KeyForm::ShortName, 1, n));
  f.EntryFieldingRows = Rows(KeyForm::Spaced, 8, n);
  f.FieldingRows = Rows(KeyForm::Spaced, 8, n);
  f.RowsAfterDoublePlays = Rows(KeyForm::LastName, 17, n);
  f.RowsAfterFirstNames = Rows(KeyForm::FirstName, 4, n);
  f.Pitchers1927 = Rows(KeyForm::Spaced, 3, n);
  f.RowsBeforeSwitchHitters = Rows(KeyForm::Spaced, 20, n);
  f.RowsAfterSwitchHitters = Rows(KeyForm::Spaced, 21, n);
  f.RowsAfterProjection = Rows(KeyForm::Spaced, 14, n);
  f.Dates2017 = Rows(KeyForm::Spaced, 12, n);
  f.LastRows = Rows(KeyForm::Spaced, 39, n);
  Append(f.LastRows, Rows(KeyForm::ShortName, 3, n));
  f.ClubSeasonRows = Rows(KeyForm::JoinedCapital, 13, n);
  SeasonTables& s = keyed.Seasons;
  s.RowsBefore3 = Rows(KeyForm::JoinedCapital, 1, n);
  s.Row3Key = KeyFor(KeyForm::JoinedCapital, n++);
  s.Row3Line = {140, 250, 20, 12, 4};
  s.RowsBefore27 = Rows(KeyForm::JoinedCapital, 21, n);
  // Rows returns a vector even for a single row; the row is copied out of it before that temporary
  // ends with the statement.
  s.Row27 = Rows(KeyForm::JoinedCapital, 1, n).front();
  s.RowsBefore46 = Rows(KeyForm::Joined, 17, n);
  s.City1962 = "Nowhere";
  // The number beside each pitcher runs 2, 3, 4, 5, 2, 3, 4.
  for (int k = 0; k < 7; ++k, ++n) s.PitcherRanges1962.emplace_back(InventedLast(n), 2 + k % 4);
  s.RowsBefore66 = Rows(KeyForm::JoinedCapital, 19, n);
  s.RowsBefore130 = Rows(KeyForm::JoinedCapital, 50, n);
  Append(s.RowsBefore130, Rows(KeyForm::Joined, 9, n));
  Append(s.RowsBefore130, Rows(KeyForm::LastName, 4, n));
  s.CityOf130And131 = "Nowhere";
  // This key is the surname, a comma and the first name without a space, as in "Zarn5,Ivof"; the
  // salary rows further down put a space after the comma.
  for (int k = 0; k < 93; ++k, ++n) s.Catchers1979.push_back({InventedLast(n) + "," + InventedFirst(n), k % 22});
  for (int k = 0; k < 172; ++k, ++n) {
    // Capitals covers the city as well as the name, so n = 27 gives "NOWHERE IVOB ZARN27". The
    // month written runs from 4 to 8.
    keyed.TeamCities.push_back({Capitals("Nowhere " + KeyFor(KeyForm::Spaced, n)),
                                {{Of(PlayerField::AvailableFromMonth), Write::Set, 4 + k % 5}}});
  }
  // Eight rows, nine seasons apart from 1934 to 1997, take each of the LineupFix values 0 to 3
  // twice. Here n moves on where the player key is made, not in the loop header.
  for (int k = 0; k < 8; ++k) {
    TeamSeasonRow row;
    row.City = "Nowhere";
    row.TeamSeason = 1934 + k * 9;
    row.Kind = static_cast<LineupFix>(k % 4);
    row.Players = {KeyFor(KeyForm::Joined, n++)};
    row.Cells = {{1, 9, 6, 29}};
    row.Slot = 3;
    keyed.TeamSeasons.push_back(std::move(row));
  }
  // The remainder is taken before the multiplication, so the third field stays between 3 and 159
  // while the second climbs to 633: k = 30 gives 183 and 21.
  for (int k = 0; k < 106; ++k, ++n) keyed.HomeParks.push_back({KeyFor(KeyForm::Spaced, n), 3 + k * 6, 3 + k % 27 * 6, "", 1985});
  keyed.HomeParks.push_back({KeyFor(KeyForm::Spaced, n++), 0, 0, "Zarm", 1985});
  for (int k = 0; k < 54; ++k, ++n) keyed.Salaries2022.push_back({InventedLast(n) + ", " + InventedFirst(n), 700000 + k});
  return keyed;
}

// Tables of the shipped system's sizes, every row invented.
void UseFullSizeTables() {
  int n = 0;
  PlayerCorrectionTables tables;
  tables.EntryFirstRows = Rows(KeyForm::Joined, 2, n);
  Append(tables.EntryFirstRows, Rows(KeyForm::JoinedCapital, 1, n));
  for (int k = 0; k < 48; ++k, ++n) tables.Shutouts1979.push_back({KeyFor(KeyForm::Spaced, n), 1 + k % 5});
  tables.EntryRows = Rows(KeyForm::JoinedCapital, 28, n);
  Append(tables.EntryRows, Rows(KeyForm::ShortName, 1, n));
  Append(tables.EntryRows, Rows(KeyForm::FirstNameCapital, 1, n));
  tables.MainFirstBlock = Rows(KeyForm::JoinedCapital, 34, n);
  Append(tables.MainFirstBlock, Rows(KeyForm::SpacedCapital, 5, n));
  Append(tables.MainFirstBlock, Rows(KeyForm::Joined, 11, n));
  CorrectionRow club;
  club.Form = KeyForm::City;
  club.Key = "Nowhere";
  club.TeamSeason = 1990;
  club.Texts = {{TextField::ClubManagerName, "Ivo Zarn"}};
  tables.MainFirstBlock.push_back(club);
  tables.MainSecondBlock = Rows(KeyForm::Joined, 86, n);
  // LastName is listed twice on purpose of count: the loop adds one row per entry, so that form
  // gets two rows and the others one.
  for (const KeyForm form : {KeyForm::FirstName, KeyForm::LastName, KeyForm::LastName, KeyForm::ShortName}) {
    Append(tables.MainSecondBlock, Rows(form, 1, n));
  }
  FirstNameTables names;
  for (int k = 0; k < 180; ++k, ++n) {
    FirstNameRow row;
    row.Keys = {KeyFor(KeyForm::Spaced, n)};
    // The first 13 rows get a second key from the next number, and the loop's own ++n then steps
    // past it. A row starting at n uses n and n + 1, and the 180 rows use 193 numbers in all.
    if (k < 13) row.Keys.push_back(KeyFor(KeyForm::Spaced, ++n));
    row.FirstName = "Ivor";
    names.Rows.push_back(std::move(row));
  }
  names.LastNames = {{{"Zarnn", "Zarnm"}, "Zarn"}, {{"Qarn"}, "Karn"}, {{"Xarn"}, "Yarn"}};
  names.Key1920 = "Ivo Zarn1920";
  UseCorrectionTables(std::move(tables), std::move(names), FullSizeKeyedTables(n));
}

// Every club of the demo league loaded once with its one-time upgrades and
// saved, so the timed loads are the ones a running league makes.
std::vector<int> SettledDemoLeague(const test::TempFolder& folder) {
  test::ResetProgramState();
  test::OpenShippedDemoLeague(folder.Path() / "drive");
  const std::vector<int> clubs = manager::LeagueClubsByNumber();
  for (int team : clubs) {
    store::Sides().SideTeam[1] = team;
    loading::LoadTeam(team, 1);
    // Each club is saved before the next one is loaded into the same side.
    loading::SaveTeam(1);
  }
  return clubs;
}

// One club loaded into side 1 per iteration, going round the league.
void LoadRound(benchmark::State& state, const std::vector<int>& clubs) {
  // The count keeps rising and the remainder wraps it: with 30 clubs, the load at count 30 takes
  // index 0 again. The list must not be empty, as a remainder by zero is undefined.
  std::size_t next = 0;
  for (auto _ : state) {
    const int team = clubs[next++ % clubs.size()];
    store::Sides().SideTeam[1] = team;
    loading::LoadTeam(team, 1);
    benchmark::DoNotOptimize(store::Sides().SidePlayers(1, 1).Bats);
  }
  state.counters["clubs"] = static_cast<double>(clubs.size());
  test::ResetProgramState();
}

void BM_LoadDemoTeamWithFullCorrectionTables(benchmark::State& state) {
  test::TempFolder folder;
  const std::vector<int> clubs = SettledDemoLeague(folder);
  // The tables go in after the league is settled, so the untimed loads and saves are made before
  // the invented rows are in place.
  UseFullSizeTables();
  LoadRound(state, clubs);
}
BENCHMARK(BM_LoadDemoTeamWithFullCorrectionTables)->Unit(benchmark::kMillisecond);

// The park look-up and the salary pass of every league player, as the news
// pass and the draft pool make them, over the full-size tables.
void BM_HomeParksAndSalariesOverTheLeague(benchmark::State& state) {
  test::TempFolder folder;
  SettledDemoLeague(folder);
  UseFullSizeTables();
  store::ReadLeaguePlayers();
  store::ReadLeaguePlayers2();
  store::LeaguePlayerTables& all = store::PlayerTables();
  // Slots are counted from 1, and the bound is the smaller of the two sizes so that the loop stays
  // within both the player count and the second player table.
  const int count = std::min(all.LeaguePlayerCount, static_cast<int>(all.Players2.size()));
  for (auto _ : state) {
    int parks = 0;
    for (int n = 1; n <= count; ++n) {
      const store::PlayerRecord& p = all.LeaguePlayers(n);
      parks += CorrectPlayerHomePark(p.FirstName.Str() + " " + p.LastName.Str(), p.SeasonBatting.AB);
      // The salary correction takes no argument, so the player is picked by setting the cursor
      // before the call.
      store::Cursor().PlayerSlot = n;
      CorrectRealSalaries2022();
    }
    // Using the sum keeps the compiler from dropping the look-ups as unused work.
    benchmark::DoNotOptimize(parks);
  }
  state.counters["players"] = count;
  test::ResetProgramState();
}
BENCHMARK(BM_HomeParksAndSalariesOverTheLeague)->Unit(benchmark::kMillisecond);

// The baseline for the full-size run: the settling and the round of loads are the same, so the
// difference between the two times is the cost of the filled tables.
void BM_LoadDemoTeamWithEmptyCorrectionTables(benchmark::State& state) {
  test::TempFolder folder;
  const std::vector<int> clubs = SettledDemoLeague(folder);
  UseCorrectionTables({}, {});
  LoadRound(state, clubs);
}
BENCHMARK(BM_LoadDemoTeamWithEmptyCorrectionTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::ratings
