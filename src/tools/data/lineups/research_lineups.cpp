/*
 * Fills a season's daily lineups from the research database rows in two passes over the clubs. The
 * first pass only collects: ReadRows turns the file into rows with settled club codes, and
 * ClubAssignments matches each club's batters to roster slots. An unknown club code throws and a
 * No ends the import, both before the second pass, which empties each club's daily store and
 * writes the collected entries. Both passes share the abbreviations fixed at the start, because
 * rows and clubs are joined by those codes.
 */
#include "tools/data/lineups/research_lineups.h"

#include <array>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "narration/vocabulary/word_lists.h"
#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "teams/daily/daily_store.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_players.h"
#include "tools/data/kit/tool_progress.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/lineups/lineup_kit.h"
#include "tools/data/schedules/schedule_kit.h"

namespace zephra::tools::data {

namespace {

// The highest item read is 62: the second club's ninth spot starts from 9 + 27 + 24 = 60, with the
// name at 61 and the position at 62.
constexpr int kRowItems = 62;
constexpr int kLastSeason = 1940;
constexpr char kResearchName[] = "Research DB";

// Second spellings for row codes, tried only when no club carries the code as it stands.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kRowCodes{{
    {"NYA", "NYY"}, {"WS1", "WAS"}, {"CHW", "CHA"}, {"CHC", "CHN"}, {"SLA", "SLB"}, {"NY1", "NYG"}, {"SLN", "STL"},
}};

// The abbreviation a club takes before the rows are read: each fix in turn
// on what the fix before left.
std::string FixedAbbreviation(int team) {
  const store::TeamRecord& club = store::Teams(team);
  std::string code = Key(club.Abbreviation.Str());
  struct Fix {
    std::string_view From;
    std::string_view To;
    bool OnlyFirstLeague;
  };
  // The last three fixes hold only for teams below 41, so "BOS" becomes "BSN" for team 12 but
  // stays "BOS" for team 52.
  static constexpr std::array<Fix, 7> kFixes{{
      {"STB", "SLB", false}, {"PHP", "PHI", false}, {"BSB", "BSN", false}, {"SLN", "STL", false},
      {"BOS", "BSN", true},  {"BON", "BSN", true},  {"PHN", "PHI", true},
  }};
  for (const Fix& fix : kFixes) {
    if (code == fix.From && (!fix.OnlyFirstLeague || team < 41)) code = std::string(fix.To);
  }
  // The two Chicago clubs share a city, so the team number decides between them, whatever the
  // fixes above gave.
  if (club.City.Str().substr(0, 7) == "Chicago") code = team > 40 ? "CHA" : "CHN";
  // When the key is unchanged the stored spelling is returned, not its Key form.
  return code == Key(club.Abbreviation.Str()) ? club.Abbreviation.Str() : code;
}

// One game of the season. Index 0 or 1 in the arrays is the club's side in the row, and Number
// counts the rows kept from 1, skipped ones included.
struct ResearchRow {
  int Number = 0;
  int Month = 0;
  int Day = 0;
  std::array<std::string, 2> Codes;
  std::array<std::array<std::string, 9>, 2> Names;
  std::array<std::array<int, 9>, 2> Positions{};
  bool Skipped = false;
};

// A snapshot of the in-league clubs' codes, so it must be built after the teams are loaded. Teams
// up to 80 get the fixed abbreviation; higher ones keep their own.
class Abbreviations {
 public:
  Abbreviations() {
    for (const int team : InLeagueClubs()) {
      codes_[team] = team <= 80 ? FixedAbbreviation(team) : store::Teams(team).Abbreviation.Str();
    }
  }
  std::string Of(int team) const { return codes_.contains(team) ? codes_.at(team) : std::string(); }
  bool Names(std::string_view code, bool withUpperBlock) const {
    for (const auto& [team, abbreviation] : codes_) {
      if ((withUpperBlock || team <= 80) && Key(abbreviation) == Key(code)) return true;
    }
    return false;
  }
  const std::map<int, std::string>& All() const { return codes_; }

 private:
  std::map<int, std::string> codes_;
};

std::string RowCode(const std::string& code) {
  const std::string key = Key(code);
  for (const auto& [from, to] : kRowCodes) {
    if (key == from) return std::string(to);
  }
  return key;
}

std::vector<ResearchRow> ReadRows(const std::filesystem::path& league, int season, const Abbreviations& clubs) {
  CsvRows rows = OpenInputRows(InputFolder(InputSet::ResearchDatabase) / ResearchLineupFileName(season), kRowItems);
  rows.SkipHeader();
  const bool dropFederal = DropsFederalLeagueGames(league, season);
  std::vector<ResearchRow> read;
  while (rows.Next()) {
    // The file covers many seasons; rows of the others are passed over before numbering.
    if (static_cast<int>(rows.Number(1)) != season) continue;
    ResearchRow row;
    row.Number = static_cast<int>(read.size()) + 1;
    row.Month = ValueAt(rows.Item(2), 4, 2);
    row.Day = ValueAt(rows.Item(2), 6, 2);
    for (std::size_t s = 0; s < 2; ++s) {
      std::string code = Key(rows.Item(3 + static_cast<int>(s)));
      // A code that some club already carries is taken directly, clubs above 80 included.
      // Otherwise it is translated and must then name a club up to 80: "NYA" stays if a club uses
      // it, else it becomes "NYY".
      const bool direct = clubs.Names(code, true);
      if (!direct) code = RowCode(code);
      // This comes before the check below, so a dropped Federal League game does not stop the
      // import over a code no club has.
      if (dropFederal && IsFederalLeagueCode(code)) row.Skipped = true;
      if (!row.Skipped && !direct && !clubs.Names(code, false)) {
        throw ToolStop("Invalid Team Import: ImportCt: " + std::to_string(row.Number) + " " + std::to_string(season) +
                       " " + code);
      }
      row.Codes[s] = code;
      for (std::size_t spot = 0; spot < 9; ++spot) {
        // Each spot takes three items and each club 27. Side 0, spot 0 gives 9, so the name is
        // item 10 and the position item 11; side 1 starts with its name at item 37.
        const int first = 9 + 27 * static_cast<int>(s) + 3 * static_cast<int>(spot);
        row.Names[s][spot] = rows.Item(first + 1);
        row.Positions[s][spot] = static_cast<int>(rows.Number(first + 2));
      }
    }
    read.push_back(std::move(row));
  }
  return read;
}

// One entry for the daily store: Spot is 1 to 9 in the batting order or 10 for the starting
// pitcher, and Slot is the roster slot.
struct Assignment {
  int Month;
  int Day;
  int Game;
  int Spot;
  int Slot;
  int Position;
};

// The club's entries from the rows: its batters found on its roster by
// "First Last" exactly. A batter it lacks is asked about (No: nothing);
// in 1914 and 1915 he is passed over silently.
std::optional<std::vector<Assignment>> ClubAssignments(platform::Talk& talk, const std::string& abbreviation,
                                                       const std::vector<ResearchRow>& rows, int season) {
  std::vector<Assignment> out;
  std::set<std::pair<int, int>> seen;
  const std::string key = Key(abbreviation);
  for (const ResearchRow& row : rows) {
    if (row.Skipped) continue;
    int side = -1;
    if (Key(row.Codes[0]) == key) side = 0;
    if (Key(row.Codes[1]) == key) side = 1;
    if (side < 0) continue;
    // The first row of a date is game 1 and a later one game 2, so the order of rows in the file
    // decides a doubleheader.
    const int game = seen.contains({row.Month, row.Day}) ? 2 : 1;
    seen.insert({row.Month, row.Day});
    for (int spot = 1; spot <= 9; ++spot) {
      const std::string& name = row.Names[static_cast<std::size_t>(side)][static_cast<std::size_t>(spot - 1)];
      const int position = row.Positions[static_cast<std::size_t>(side)][static_cast<std::size_t>(spot - 1)];
      int found = 0;
      // The search ends at the first match, so of two namesakes the one in the lower slot is
      // taken.
      for (int slot = 1; slot <= store::kRosterSlots && found == 0; ++slot) {
        if (ClubPlayerAt(slot) && NameKey(store::Sides().SidePlayers(kLineupSide, slot)) == name) found = slot;
      }
      if (found == 0) {
        if (season == 1914 || season == 1915) continue;
        // A month outside 1 to 12 is shown blank, as it would index past the names.
        const std::string month = row.Month >= 1 && row.Month <= 12
                                      ? std::string(narration::kMonthAbbreviations[static_cast<std::size_t>(row.Month - 1)])
                                      : std::string();
        std::string code = abbreviation;
        code.resize(3, ' ');
        if (!talk.YesNo(std::string(kResearchName) + " player missing from OQS\n\n" + month + " " +
                     std::to_string(row.Day) + " " + code + " PPP: " + std::to_string(spot) + ": " + name)) {
          return std::nullopt;
        }
        // Yes leaves this spot without an entry and goes on with the next one.
        continue;
      }
      // This test follows the roster search, so a missing batter is asked about even when the
      // month takes no entries.
      if (!ManagerMonth(row.Month)) continue;
      out.push_back({row.Month, row.Day, game, spot, found, position});
      // The pitcher who bats is the game's starter as well.
      if (position == 1) out.push_back({row.Month, row.Day, game, 10, found, 1});
    }
  }
  return out;
}

}  // namespace

std::string ResearchLineupFileName(int season) {
  return season <= 1900 ? "Lineups Pre 1901.csv" : "Lineups 1901 thru 1940.csv";
}

bool ImportResearchDailyLineups(const std::filesystem::path& league, platform::Talk& talk) {
  const int season = OpenSeason();
  if (season > kLastSeason) {
    TellDone(talk, "Only available for pre-1941!");
    return false;
  }
  const std::string question = "Update DAILYS For " + std::to_string(season) + "?";
  if (!talk.YesNoWith(platform::DialogIcon::Critical, question, question)) return false;
  store::LoadLeagueTeams(league);
  store::OpenLeague(league);
  store::LoadLeagueTeams(league);
  // Batters are matched by exact name, so the first names must be corrected before the players are
  // read.
  CorrectFirstNamesInFile(league);
  ReadToolPlayers(league);

  const Abbreviations clubs;
  const std::vector<ResearchRow> rows = ReadRows(league, season, clubs);
  std::map<int, std::vector<Assignment>> lineups;
  bool answeredNo = false;
  ForEachClubRead(league, kLineupSide, [&](int team, int) {
    // The walk is not broken off from inside, so after a No the remaining clubs return at once
    // without more questions.
    if (answeredNo) return;
    std::optional<std::vector<Assignment>> found = ClubAssignments(talk, clubs.Of(team), rows, season);
    if (!found) {
      answeredNo = true;
      return;
    }
    lineups[team] = std::move(*found);
    Progress().Yield();
  });
  if (answeredNo) return false;

  store::League().LeagueRules.UseDailyLineups = 1;
  store::SaveLeagueRules(league);
  ForEachClubLoaded(league, kLineupSide, [&](int team, int) {
    // The fixed code becomes the club's stored abbreviation, for teams up to 80 only.
    if (team <= 80) store::Teams(team).Abbreviation.Set(clubs.Of(team));
    // Emptying must come before the writes below; a club without entries ends with an empty store.
    teams::ClearDailyStore(team, teams::DailyClearKind::All);
    for (const Assignment& a : lineups[team]) {
      teams::WriteDailyEntry(team, a.Month, a.Day, a.Spot, a.Game, {a.Slot, a.Position});
    }
  });
  TellDone(talk);
  return true;
}

}  // namespace zephra::tools::data
