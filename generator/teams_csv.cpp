/*
 * Turns a comma-separated table of team seasons into totals for each league season, in two steps.
 * ReadTeamsCsv finds its columns by header name and parses one row per team; SumLeagueSeasons then
 * groups those rows by season and by the league number EraLeagueOf gives. The two steps share one
 * convention: -1 in a row means the source left the figure empty, and AddOptional carries that
 * mark into the sums, so an incomplete total is never passed off as a small one.
 */
#include "generator/teams_csv.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace zephra::generator {

namespace {

// Walks the line once, with `quoted` telling whether a comma separates or belongs to the text:
// "Smith, Jr",5 gives two fields. Carriage returns outside quotes are dropped, so files with
// Windows line ends read the same.
std::vector<std::string> SplitCsvLine(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // Inside quotes a doubled quote stands for one, so "a""b" becomes a"b. This test must come
      // before the closing-quote test, and the extra step skips the second quote.
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        field.push_back('"');
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field.push_back(c);
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.push_back(std::move(field));
      // A moved-from string holds an unspecified value, so it is emptied before the next field is
      // gathered.
      field.clear();
    } else if (c != '\r') {
      field.push_back(c);
    }
  }
  // No comma follows the last field, so it is added here; "a,b," gives three fields, the last one
  // empty.
  fields.push_back(std::move(field));
  return fields;
}

int Number(const std::string& text, int missing) {
  if (text.empty()) return missing;
  std::size_t used = 0;
  const int value = std::stoi(text, &used);
  // std::stoi stops quietly at the first character it can't use: "12x" gives 12 with 2 of 3
  // characters used, and is refused here.
  if (used != text.size()) throw std::invalid_argument("not a whole number: " + text);
  return value;
}

// Adds a column that may be missing: once missing for one team, missing for the league.
void AddOptional(long& total, int value) {
  // A negative total is the missing mark and sticks: 500, then a team with -1, then one with 480
  // ends as -1.
  if (total < 0) return;
  total = value < 0 ? -1 : total + value;
}

}  // namespace

std::vector<TeamSeasonRow> ReadTeamsCsv(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("Cannot read " + path.string());
  std::string line;
  std::getline(in, line);
  const std::vector<std::string> header = SplitCsvLine(line);
  std::map<std::string, std::size_t> column;
  for (std::size_t i = 0; i < header.size(); ++i) column[header[i]] = i;
  // Checked before any row is read, so the lookups by name below always find their column. A new
  // column read below belongs in this list too.
  for (const char* name : {"yearID", "lgID", "G", "W", "L", "R", "AB", "H", "2B", "3B", "HR", "BB", "SO", "SB",
                           "HBP", "SF", "ER", "IPouts", "E", "DP", "name", "park", "BPF"}) {
    if (!column.count(name)) throw std::runtime_error(path.string() + " has no column " + name);
  }

  std::vector<TeamSeasonRow> rows;
  int lineNumber = 1;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (line.empty() || line == "\r") continue;
    const std::vector<std::string> f = SplitCsvLine(line);
    // Column positions come from the header, so a shorter row would be indexed past its end. Extra
    // fields are let through.
    if (f.size() < header.size()) {
      throw std::runtime_error(path.string() + " line " + std::to_string(lineNumber) + " has too few columns");
    }
    auto get = [&](const char* name) -> const std::string& { return f[column.at(name)]; };
    try {
      TeamSeasonRow row;
      row.Season = Number(get("yearID"), 0);
      row.LeagueCode = get("lgID");
      row.TeamName = get("name");
      row.ParkName = get("park");
      row.Games = Number(get("G"), 0);
      row.Wins = Number(get("W"), 0);
      row.Losses = Number(get("L"), 0);
      row.Runs = Number(get("R"), 0);
      row.AtBats = Number(get("AB"), 0);
      row.Hits = Number(get("H"), 0);
      row.Doubles = Number(get("2B"), 0);
      row.Triples = Number(get("3B"), 0);
      row.HomeRuns = Number(get("HR"), 0);
      // From here an empty field becomes -1 rather than 0, which keeps "not recorded" apart from a
      // true zero.
      row.Walks = Number(get("BB"), -1);
      row.Strikeouts = Number(get("SO"), -1);
      row.StolenBases = Number(get("SB"), -1);
      row.HitByPitch = Number(get("HBP"), -1);
      row.SacrificeFlies = Number(get("SF"), -1);
      row.EarnedRuns = Number(get("ER"), -1);
      row.OutsPitched = Number(get("IPouts"), -1);
      row.Errors = Number(get("E"), -1);
      row.DoublePlays = Number(get("DP"), -1);
      row.BattingParkFactor = Number(get("BPF"), 100);
      rows.push_back(std::move(row));
    } catch (const std::invalid_argument& e) {
      throw std::runtime_error(path.string() + " line " + std::to_string(lineNumber) + ": " + e.what());
    }
  }
  return rows;
}

int EraLeagueOf(const std::string& leagueCode) {
  static const std::map<std::string, int> leagues = {
      {"NL", 1}, {"AL", 2}, {"AA", 3}, {"FL", 3}, {"UA", 4}, {"PL", 4}};
  const auto it = leagues.find(leagueCode);
  return it == leagues.end() ? 0 : it->second;
}

std::vector<LeagueSeasonTotals> SumLeagueSeasons(const std::vector<TeamSeasonRow>& rows) {
  // The ordered key makes the result come out by season, then by league number. Codes that share a
  // number, such as AA and FL, would be summed together within one season.
  std::map<std::pair<int, int>, LeagueSeasonTotals> totals;
  std::map<std::pair<int, int>, std::map<int, int>> gamesCounts;
  for (const TeamSeasonRow& row : rows) {
    const int league = EraLeagueOf(row.LeagueCode);
    if (league == 0 || row.Season < 1876) continue;
    const auto key = std::make_pair(row.Season, league);
    LeagueSeasonTotals& t = totals[key];
    t.Season = row.Season;
    t.League = league;
    ++gamesCounts[key][row.Games];
    t.TeamGames += row.Games;
    t.Runs += row.Runs;
    t.AtBats += row.AtBats;
    t.Hits += row.Hits;
    t.Doubles += row.Doubles;
    t.Triples += row.Triples;
    t.HomeRuns += row.HomeRuns;
    AddOptional(t.Walks, row.Walks);
    AddOptional(t.Strikeouts, row.Strikeouts);
    AddOptional(t.StolenBases, row.StolenBases);
    AddOptional(t.HitByPitch, row.HitByPitch);
    AddOptional(t.SacrificeFlies, row.SacrificeFlies);
    AddOptional(t.EarnedRuns, row.EarnedRuns);
    AddOptional(t.OutsPitched, row.OutsPitched);
    AddOptional(t.Errors, row.Errors);
    AddOptional(t.DoublePlays, row.DoublePlays);
  }
  std::vector<LeagueSeasonTotals> result;
  for (auto& [key, t] : totals) {
    int best = 0, bestCount = 0;
    for (const auto& [games, count] : gamesCounts[key]) {
      // Counts are visited from the fewest games up, so on a tie the larger one wins: two teams
      // with 154 games and two with 155 give 155.
      if (count >= bestCount) {
        best = games;
        bestCount = count;
      }
    }
    t.ScheduledGames = best;
    result.push_back(t);
  }
  return result;
}

}  // namespace zephra::generator
