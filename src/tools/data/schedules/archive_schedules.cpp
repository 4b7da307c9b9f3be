/*
 * Turns rows of the archive's schedule texts into league data: a whole new schedule, a list of day
 * games over many seasons, or day marks on the schedule already there. Each tool gathers its rows
 * in memory first and saves at the end, so a club code that stops it does so before anything is
 * written. The two day/night fixes work through the shared league tables: they load the schedule,
 * mark games in place and save it again. They set day games but never turn a game back to night.
 */
#include "tools/data/schedules/archive_schedules.h"

#include <optional>
#include <vector>

#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/records/league/day_game_entry.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/schedules/schedule_kit.h"

namespace zephra::tools::data {

namespace {

constexpr int kArchiveItems = 12;
constexpr int kAsScheduledItems = 5;
constexpr int kFirstListedSeason = 1935;
constexpr int kLastListedSeason = 2013;

// Any text but exactly "AL" gives 1, an empty one too.
int LeagueOfCode(const std::string& code) { return code == "AL" ? 2 : 1; }

// A day game of the archive text, or nothing for a night game.
std::optional<store::DayGameEntry> DayGameOf(const CsvRows& rows) {
  std::string letter = Key(rows.Item(10));
  // "A" is filed as a day game here; any other letter than "D" drops the row.
  if (letter == "A") letter = "D";
  if (letter != "D") return std::nullopt;
  const std::string& date = rows.Item(1);
  store::DayGameEntry entry;
  // Positions count from zero in a date such as 19350416: year 1935, month 4, day 16.
  entry.Year = static_cast<std::int16_t>(ValueAt(date, 0, 4));
  entry.Month = static_cast<std::uint8_t>(ValueAt(date, 4, 2));
  // The day is the last two characters; the size test keeps the start from wrapping below zero on
  // a shorter text.
  entry.Day = static_cast<std::uint8_t>(ValueAt(date, date.size() >= 2 ? date.size() - 2 : 0, 2));
  const int game = static_cast<int>(rows.Number(2));
  // A game number of 0 is stored as 1; 1 and 2 stay as they are.
  entry.GameOfDay = static_cast<std::uint8_t>(game == 0 ? 1 : game);
  entry.VisitorCode.Set(rows.Item(4));
  entry.VisitorLeague = static_cast<std::uint8_t>(LeagueOfCode(rows.Item(5)));
  entry.HomeCode.Set(rows.Item(7));
  entry.HomeLeague = static_cast<std::uint8_t>(LeagueOfCode(rows.Item(8)));
  return entry;
}

}  // namespace

void BuildArchiveSchedule(const std::filesystem::path& league, platform::Talk& talk) {
  CsvRows rows = OpenInputRows(GameLogArchiveFile(OpenSeasonText() + "Sked.txt"), kArchiveItems);
  std::vector<store::ScheduleRecord> games;
  while (rows.Next()) {
    store::ScheduleRecord game = UnplayedGame();
    const std::string& date = rows.Item(1);
    game.Month = static_cast<std::uint8_t>(ValueAt(date, 4, 2));
    game.Day = static_cast<std::uint8_t>(ValueAt(date, 6, 2));
    const std::string letter = Key(rows.Item(10));
    // Whatever is neither "D" nor "N" becomes a night game, "A" and an empty item included.
    game.DayNightLetter.Set(letter == "D" || letter == "N" ? letter : "N");
    game.GameOfDay = 1;  // both games of a doubleheader too, as the archive's builder numbers them
    game.Title.Set("");
    game.InjuryNote.Set("");
    for (const int column : {4, 7}) {
      // Two steps: the archive's code becomes the league's code, and that one is looked up among
      // the clubs, where 0 means no club carries it.
      const std::string code = LeagueCodeOfArchive(Key(rows.Item(column)));
      const int team = ClubOfCode(code, ClubPick::First);
      if (team == 0) throw ToolStop("Unaasigned Import for: " + code);
      (column == 4 ? game.VisitorTeam : game.HomeTeam) = static_cast<std::uint8_t>(team);
    }
    games.push_back(game);
  }
  // Reached only when both clubs of every row were found.
  WriteNewSchedule(league, games);
  TellDone(talk, std::to_string(games.size()) + " Games!");
}

void CreateDayGameList(platform::Talk& talk) {
  std::vector<store::DayGameEntry> list;
  for (int season = kFirstListedSeason; season <= kLastListedSeason; ++season) {
    // Opened as an optional, so a season without a text is skipped and does not end the run.
    std::optional<CsvRows> rows = CsvRows::Open(GameLogArchiveFile(std::to_string(season) + "SKED.txt"), kArchiveItems);
    if (!rows) continue;
    while (rows->Next()) {
      if (std::optional<store::DayGameEntry> entry = DayGameOf(*rows)) list.push_back(*entry);
    }
  }
  // The list is replaced as a whole, so seasons whose texts are gone from the archive folder drop
  // out of it.
  store::RecordFile(store::Folders().ProgramFolder / store::kScheduleConvertFile, store::kDayGameEntryLength)
      .RewriteAll<store::DayGameEntry>(list);
  TellDone(talk, std::to_string(list.size()));
}

bool CorrectDayNight(const std::filesystem::path& folder, platform::Talk& talk) {
  if (!talk.YesNo("Correct schedule day\\night for" + OpenSeasonText())) return false;
  struct DayRow {
    int Month;
    int Day;
    std::string Visitor;
    std::string Home;
  };
  CsvRows rows = OpenInputRows(GameLogArchiveFile("BB" + OpenSeasonText() + "Schedule.csv"), kArchiveItems);
  std::vector<DayRow> days;
  while (rows.Next()) {
    // Only "D" rows are kept, so the others cannot affect the schedule.
    if (Key(rows.Item(10)) != "D") continue;
    const std::string& date = rows.Item(1);
    // The last four characters are month and day, whatever stands before them: 20130415 gives
    // 0415, month 4 and day 15.
    const std::string monthDay = date.size() >= 4 ? date.substr(date.size() - 4) : date;
    days.push_back({ValueAt(monthDay, 0, 2), ValueAt(monthDay, 2, 2), LeagueCodeOfArchive(rows.Item(4)),
                    LeagueCodeOfArchive(rows.Item(7))});
  }
  store::LoadSchedule(folder);
  store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    store::ScheduleRecord& game = league.Schedule[n];
    const std::string visitor = CodeOfClub(game.VisitorTeam);
    for (const DayRow& row : days) {
      // Only the game's visitors are compared, with both clubs of the row: a day row of BOS at NYY
      // marks that date's games with BOS or NYY as visitors. More than one row may match a game;
      // marking it again changes nothing.
      if (row.Month == game.Month && row.Day == game.Day && (row.Visitor == visitor || row.Home == visitor)) {
        store::SetDayNight(game, 'D');
      }
    }
  }
  store::SaveScheduleRecord(folder);
  TellDone(talk, "Done!");
  return true;
}

std::string AsScheduledFileName(int season) {
  return "BB" + std::to_string(season) + "GameLogArchiveAsScheduled.csv";
}

void FixDayNightFromAsScheduled(const std::filesystem::path& folder, platform::Talk& talk) {
  struct Row {
    int Month;
    int Day;
    std::string Visitor;
    std::string Home;
    bool DayGame;
  };
  // No question is asked first, unlike the other day/night fix.
  const std::filesystem::path file =
      store::ResolveFileName(InputFolder(InputSet::SecondFeed), AsScheduledFileName(OpenSeason()));
  CsvRows rows = OpenInputRows(file, kAsScheduledItems);
  rows.SkipHeader();
  std::vector<Row> read;
  while (rows.Next()) {
    const std::string& date = rows.Item(1);
    // The codes are brought to one form here because both are compared exactly further down. The
    // day mark must be a small "d".
    Row row{ValueAt(date, 4, 2), ValueAt(date, 6, 2), Key(LeagueCodeOfArchive(rows.Item(3))),
            Key(LeagueCodeOfArchive(rows.Item(4))), rows.Item(5) == "d"};
    bool known = false;
    // All 80 club places are searched. The home code gets no such check; one that no club carries
    // simply matches no game.
    for (int team = 1; team <= 80 && !known; ++team) {
      const std::string abbreviation = store::Teams(team).Abbreviation.Str();
      known = !abbreviation.empty() && Key(abbreviation) == row.Visitor;
    }
    if (!known) throw ToolStop(row.Visitor + " NOT FOUND!");
    read.push_back(row);
  }
  store::LoadSchedule(folder);
  store::LeagueTables& league = store::League();
  for (const Row& row : read) {
    // Night rows were read for the visitor check and the final count, and change nothing.
    if (!row.DayGame) continue;
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      store::ScheduleRecord& game = league.Schedule[n];
      if (game.Month != row.Month || game.Day != row.Day) continue;
      if (CodeOfClub(game.VisitorTeam) != row.Visitor) continue;
      if (CodeOfClub(game.HomeTeam) != row.Home) continue;
      store::SetDayNight(game, 'D');
      // One row marks one game: a second game of the same clubs on that date keeps its letter.
      break;
    }
  }
  store::SaveScheduleRecord(folder);
  // Counts all rows read, night games included, not the games marked.
  TellDone(talk, "Done? " + std::to_string(read.size()));
}

}  // namespace zephra::tools::data
