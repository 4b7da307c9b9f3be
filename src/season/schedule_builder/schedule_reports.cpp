/*
 * Builds the league and team schedule reports as lists of text lines and writes such a list to the
 * report file. The two builders share one heading and one line format for a game, both laid out in
 * fixed columns, so heading and game line have to change together. Building only reads the league
 * table; the caller hands the finished lines to the writer.
 */
#include "season/schedule_builder/schedule_reports.h"

#include "narration/vocabulary/word_lists.h"
#include "store/league/league_tables.h"
#include "store/files/file_names.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"

namespace zephra::season {

namespace {

// Pads `line` with blanks so the next text starts at 1-based `column`.
void PadTo(std::string& line, std::size_t column) {
  // Text already past the column is left uncut. The column must be at least 1, because 0 would
  // wrap around in the unsigned subtraction.
  if (line.size() < column - 1) line.resize(column - 1, ' ');
}

std::string Heading(const std::string& title) {
  std::string line = title;
  PadTo(line, 45);
  line += "Win";
  PadTo(line, 65);
  line += "Loss";
  PadTo(line, 85);
  return line + "Save";
}

// A number as the report prints it: a leading blank for the sign.
std::string Signed(int n) { return (n < 0 ? "" : " ") + std::to_string(n); }

// A stored name as printed: its full width, unwritten bytes as blanks.
template <std::size_t N>
std::string Field(const store::FixedText<N>& text) {
  std::string out(text.Raw());
  for (char& c : out) {
    if (c == '\0') c = ' ';
  }
  return out;
}

std::string GameLine(const store::ScheduleRecord& game, const SchedulingTeams& teams) {
  const auto city = [&teams](int t) { return store::IsTeamNumber(t) ? teams[t].City : std::string(); };
  std::string line;
  if (game.Month >= 1 && game.Month <= 12) line = std::string(narration::kMonthAbbreviations[game.Month - 1]);
  line += Signed(game.Day);
  // A deleted game keeps its line but shows only the date.
  if (store::HasStatus(game, 'D') || store::HasStatus(game, 'X')) return line;
  PadTo(line, 10);
  if (store::HasStatus(game, 'P')) {
    std::string score = city(game.VisitorTeam) + Signed(game.Runs[1]) + " " + city(game.HomeTeam) + Signed(game.Runs[2]);
    // The date part fills 9 characters and the score exactly 35, cut or padded, so the pitchers
    // start at column 45, under "Win".
    score.resize(35, ' ');
    return line + score + Field(game.WinningPitcherText) + Field(game.LosingPitcherText) + Field(game.SavePitcherText);
  }
  return line + city(game.VisitorTeam) + " @ " + city(game.HomeTeam);
}

}  // namespace

std::vector<std::string> LeagueScheduleReport(const SchedulingTeams& teams) {
  const store::LeagueTables& league = store::League();
  std::vector<std::string> lines{Heading("League Schedule")};
  int month = 0;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& game = league.Schedule[n];
    lines.push_back(GameLine(game, teams));
    if (game.Month != month) lines.emplace_back(79, '_');
    month = game.Month;
  }
  return lines;
}

std::vector<std::string> TeamScheduleReport(const SchedulingTeams& teams, int team) {
  const store::LeagueTables& league = store::League();
  const std::string city = store::IsTeamNumber(team) ? teams[team].City : std::string();
  std::vector<std::string> lines{Heading(city + " Schedule")};
  int listedMonth = 0;
  // Walking the calendar gives date order without sorting. Games of one day keep their stored
  // order, and a game dated outside months 1 to 12 or days 1 to 31 is left out.
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= 31; ++day) {
      for (int n = 1; n <= league.ScheduleCount; ++n) {
        const store::ScheduleRecord& game = league.Schedule[n];
        if (game.Month != month || game.Day != day || (game.VisitorTeam != team && game.HomeTeam != team)) continue;
        // Zero means nothing is listed yet, so no rule is drawn above the first month.
        if (listedMonth != 0 && listedMonth != month) {
          lines.emplace_back();
          lines.emplace_back(99, '_');
        }
        listedMonth = month;
        lines.emplace_back();
        lines.push_back(GameLine(game, teams));
      }
    }
  }
  return lines;
}

void WriteScheduleReport(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  store::WriteFileAtomically(store::ResolveFileName(store::Folders().LeagueFolder, store::kReportFile), text);
  store::NoteReportWritten();
}

}  // namespace zephra::season
