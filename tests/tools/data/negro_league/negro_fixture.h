/*
 * Collects CSV rows for seven input files in memory and writes them to a folder, so that a test
 * can run a build on data it knows row by row. Line lays out a row by column number, the Add
 * methods of NegroData append such rows to the list of their file, and Write joins the lists with
 * headers and saves them. SmallSeason makes the base set. A test adds or spoils rows on the
 * returned object before it calls Write, as later changes do not reach the disk. Rows keep the
 * order in which they were added.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tools/data/negro_league/negro_files.h"

// A small Negro league data set in the research database's layouts: three
// clubs of 1925 in two league codes, a 1924 club, their people, statistics,
// managers and schedule.
namespace zephra::tools::data::test_negro {

// One CSV line of `items` items, the given 1-based columns filled.
inline std::string Line(int items, const std::map<int, std::string>& columns) {
  // Columns missing from the map stay empty, so three items with column 2 set to x give ",x," and
  // a line end. A column number above items is dropped without notice. Nothing is quoted here: a
  // value that holds a comma must bring its own quotes, or it shifts the columns after it.
  std::string line;
  for (int c = 1; c <= items; ++c) {
    if (c > 1) line += ',';
    if (const auto found = columns.find(c); found != columns.end()) line += found->second;
  }
  return line + "\n";
}

// Fills all the columns through Line, so a header has exactly as many items as a data line of the
// same count: Header(3) gives h1,h2,h3.
inline std::string Header(int items) {
  std::map<int, std::string> names;
  for (int c = 1; c <= items; ++c) names[c] = "h" + std::to_string(c);
  return Line(items, names);
}

// The input of AddFielder, which turns it into a people row, a batting row and, when there is a
// position, a fielding row. Id ties these rows together.
struct Fielder {
  std::string Id;
  std::string First;
  std::string Last;
  std::string Team;
  std::string Position;  // "" for a batter who did not field
  int AtBats = 300;
  int Strikeouts = 30;
  std::string Bats = "R";
};

// The fielders of a club: a catcher, the infield and the outfield, each with
// a full season at his position.
inline std::vector<Fielder> Club(const std::string& team, const std::string& prefix) {
  // First base comes twice, so a club has nine men for the eight positions besides the pitcher.
  const std::vector<std::string> positions{"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "1B"};
  // These last names repeat in all clubs. The first name made from the prefix tells the men apart:
  // hcgman Bell and rwoman Bell.
  const std::vector<std::string> lasts{"Ashby", "Bell", "Corder", "Dunning", "Ely", "Fenn", "Gale", "Hoyt", "Irons"};
  std::vector<Fielder> club;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    // At-bats rise by 10 a man, from 300 for the catcher to 380 for the second first baseman. The
    // cast is needed because a std::size_t inside the braces would be a narrowing conversion to
    // int.
    club.push_back({prefix + std::to_string(i), prefix + "man", lasts[i], team, positions[i], 300 + 10 * static_cast<int>(i)});
  }
  return club;
}

struct NegroData {
  std::vector<std::string> Teams;     // lines after the header
  std::vector<std::string> People;
  std::vector<std::string> Batting;
  std::vector<std::string> Pitching;
  std::vector<std::string> Fielding;
  std::vector<std::string> Managers;
  std::vector<std::string> Schedule;  // lines after the header

  // The order of calls counts: the build numbers a club by its place among the rows of its league
  // code, so HCG before RWO gives 1 and 2.
  void AddTeam(int season, const std::string& code, const std::string& team, int wins, int losses,
               const std::string& name) {
    Teams.push_back(Line(56, {{1, std::to_string(season)}, {2, code}, {4, team}, {10, std::to_string(wins)},
                              {11, std::to_string(losses)}, {26, name}}));
  }
  void AddPerson(const std::string& id, int born, const std::string& first, const std::string& last,
                 const std::string& bats = "R", const std::string& throws = "R") {
    People.push_back(Line(40, {{2, id}, {3, std::to_string(born)}, {15, first}, {16, last}, {23, "180"}, {24, "71"},
                               {26, bats}, {27, throws}}));
  }
  // sf and gidp default to 1 because the build replaces a 0 there with an estimate from the era's
  // rates. A steal count of 0 can stay, as no steals give none caught.
  void AddBatting(const std::string& id, int season, const std::string& team, int ab, int k, int sb = 0,
                  int cs = 0, int sf = 1, int gidp = 1) {
    // Column 9 is a quarter of the at-bats, the remainder dropped: 300 gives 75 and 99 gives 24.
    Batting.push_back(Line(26, {{1, id}, {2, std::to_string(season)}, {4, team}, {6, "70"}, {8, std::to_string(ab)},
                                {9, std::to_string(ab / 4)}, {10, "12"}, {11, "4"}, {12, "3"}, {13, "30"},
                                {14, "28"}, {15, "20"}, {16, std::to_string(k)}, {17, "2"},
                                {18, std::to_string(sf)}, {19, "3"}, {20, std::to_string(sb)},
                                {21, std::to_string(cs)}, {22, std::to_string(gidp)}}));
  }
  void AddPitching(const std::string& id, int season, const std::string& team, int games, int starts, int outs,
                   int ab = 400, int sf = 2) {
    Pitching.push_back(Line(33, {{1, id}, {2, std::to_string(season)}, {4, team}, {6, "10"}, {7, "8"}, {8, "1"},
                                 {9, std::to_string(games)}, {10, std::to_string(starts)}, {11, "9"}, {12, "1"},
                                 {13, std::to_string(outs)}, {14, "520"}, {15, std::to_string(ab)}, {16, "110"},
                                 {17, "18"}, {18, "5"}, {19, "6"}, {20, "60"}, {21, "50"}, {22, "40"}, {23, "70"},
                                 {24, "4"}, {25, std::to_string(sf)}, {26, "6"}, {30, "3"}, {31, "1"}}));
  }
  // The position code is written as given, so a test can pass one that the build ignores, such as
  // PH, or one that it refuses, such as OF.
  void AddFielding(const std::string& id, int season, const std::string& team, const std::string& position,
                   int games, int pb = 0) {
    Fielding.push_back(Line(19, {{1, id}, {2, std::to_string(season)}, {4, team}, {6, position},
                                 {7, std::to_string(games)}, {10, std::to_string(games * 2)}, {11, std::to_string(games)},
                                 {12, "3"}, {13, "4"}, {14, std::to_string(pb)}}));
  }
  void AddManager(const std::string& id, int season, const std::string& team) {
    Managers.push_back(Line(14, {{1, id}, {2, std::to_string(season)}, {3, team}}));
  }
  // A game row and the row of its result that follows it in the file.
  void AddGame(const std::string& season, const std::string& date, int code, const std::string& home,
               const std::string& visitors) {
    // One call adds two lines, so four games make eight. The second has a word where the season
    // would be, and the build must pass over it.
    Schedule.push_back(Line(25, {{1, season}, {2, date}, {3, std::to_string(code)}, {4, home}, {6, visitors}}));
    Schedule.push_back(Line(25, {{1, "result"}, {2, date}}));
  }

  void AddFielder(const Fielder& f, int season) {
    AddPerson(f.Id, 1898, f.First, f.Last, f.Bats);
    AddBatting(f.Id, season, f.Team, f.AtBats, f.Strikeouts);
    if (!f.Position.empty()) AddFielding(f.Id, season, f.Team, f.Position, 60, f.Position == "C" ? 7 : 0);
  }
  // With bats false there is no batting row, and the build has to make the player from his
  // pitching row. The throwing hand is L, unlike the default of AddPerson, so a test can see that
  // the letter was read.
  void AddPitcher(const std::string& id, const std::string& first, const std::string& last, const std::string& team,
                  int season, bool bats) {
    AddPerson(id, 1900, first, last, "R", "L");
    if (bats) AddBatting(id, season, team, 60, 20);
    AddPitching(id, season, team, 30, 25, 600);
    AddFielding(id, season, team, "P", 30);
  }

  static std::string Joined(const std::string& header, const std::vector<std::string>& lines) {
    std::string text = header;
    for (const std::string& line : lines) text += line;
    return text;
  }

  void Write(const std::filesystem::path& folder) const {
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next one is opened. Binary mode keeps the line ends the same on Windows.
    const auto write = [&folder](const NegroFile& file, const std::string& text) {
      std::ofstream(folder / file.Name, std::ios::binary) << text;
    };
    write(kNegroTeamsFile, Joined(Header(56), Teams));
    write(kNegroPeopleFile, Joined(Header(40), People));
    write(kNegroBattingFile, Joined(Header(26), Batting));
    write(kNegroPitchingFile, Joined(Header(33), Pitching));
    write(kNegroFieldingFile, Joined(Header(19), Fielding));
    write(kNegroManagersFile, Joined(Header(14), Managers));
    write(kNegroScheduleFile, Joined(Header(25), Schedule));
  }
};

// Two clubs of the first league code with full rosters, one of the second,
// a club of 1924, and a season of games between them.
inline NegroData SmallSeason(int season = 1925) {
  NegroData d;
  // The records differ in length on purpose of the rules test: 60 and 40 make 100 games, 55 and 47
  // make 102, and the longest one sets the season's length.
  d.AddTeam(season, "NNL", "HCG", 60, 40, "Harbor City Gulls");
  d.AddTeam(season, "NNL", "RWO", 55, 47, "Ridgeway Owls");
  d.AddTeam(season, "ECL", "LKH", 50, 40, "Lakeside Herons");
  d.AddTeam(season - 1, "NNL", "OLD", 10, 10, "Old Timers");
  for (const Fielder& f : Club("HCG", "hcg")) d.AddFielder(f, season);
  for (const Fielder& f : Club("RWO", "rwo")) d.AddFielder(f, season);
  for (const Fielder& f : Club("LKH", "lkh")) d.AddFielder(f, season);
  d.AddPitcher("hcgp1", "Walt", "Pryor", "HCG", season, true);
  d.AddPitcher("hcgp2", "Earl", "Quade", "HCG", season, false);
  d.AddPitcher("rwop1", "Cy", "Renner", "RWO", season, true);
  d.AddPitcher("lkhp1", "Del", "Sorrell", "LKH", season, true);
  d.AddPerson("mgr1", 1880, "Rube", "Tolliver");
  d.AddPerson("mgr2", 1881, "Ben", "Upshaw");
  // HCG gets two manager rows. The later one wins in the build, so mgr2 must be added after mgr1.
  d.AddManager("mgr1", season, "HCG");
  d.AddManager("mgr2", season, "HCG");
  d.AddManager("mgr1", season, "RWO");
  const std::string year = std::to_string(season);
  d.AddGame(year, "7/4", 1, "HCG", "RWO");
  d.AddGame(year, "7/4", 5, "HCG", "RWO");
  d.AddGame(year, "10/12", 1, "LKH", "HCG");
  // This game has clubs that also play in the main season, so its season is what keeps it out, not
  // an unknown club code.
  d.AddGame(std::to_string(season - 1), "5/1", 1, "HCG", "RWO");
  return d;
}

}  // namespace zephra::tools::data::test_negro
