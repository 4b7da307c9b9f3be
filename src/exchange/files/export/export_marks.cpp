/*
 * Holds the export marks of the played games in the shared ExchangeFiles state and builds the rows
 * of the Export Games list from those marks and the league's score table. Games are numbered from
 * 1, so game g reads GameScores[g - 1] but mark slot g. The choosing functions and ClickMark
 * change marks through SetExportMark, and the export itself reads them back and sets kExported
 * once its file is written.
 */
#include "exchange/files/export/export_marks.h"

#include <algorithm>

#include "exchange/files/exchange_files_state.h"
#include "platform/talk.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::exchange::files {

namespace {

std::vector<int>& Marks() { return ExchangeFiles().ExportMarks; }

const store::ScheduleRecord& Played(int game) {
  return store::League().GameScores[static_cast<std::size_t>(game - 1)].Game;
}

// The smaller of the stored count and the table's real size, so loops up to it stay inside the
// table: a count of 12 over 10 rows gives 10.
int PlayedCount() {
  const store::LeagueTables& league = store::League();
  return std::min(league.GameScoreCount, static_cast<int>(league.GameScores.size()));
}

std::string City(int team) { return store::IsTeamNumber(team) ? store::Teams(team).City.Str() : std::string(); }

bool Listed(const store::ScheduleRecord& game) { return game.VisitorTeam != 0 && game.HomeTeam != 0; }

}  // namespace

void ClearExportMarks() { Marks().assign(static_cast<std::size_t>(PlayedCount()) + 1, kNotChosen); }

int ExportMark(int game) {
  return game >= 1 && game < static_cast<int>(Marks().size()) ? Marks()[static_cast<std::size_t>(game)] : kNotChosen;
}

void SetExportMark(int game, int mark) {
  if (game < 1) return;
  // A game past the end grows the list, and the slots in between start as not chosen.
  if (game >= static_cast<int>(Marks().size())) Marks().resize(static_cast<std::size_t>(game) + 1, kNotChosen);
  Marks()[static_cast<std::size_t>(game)] = mark;
}

std::vector<ExportRow> ExportRows() {
  static constexpr const char* kMarkTexts[] = {"", "Export Now", "Done"};
  std::vector<ExportRow> rows;
  for (int game = PlayedCount(); game >= 1; --game) {
    const store::ScheduleRecord& played = Played(game);
    if (!Listed(played)) continue;
    ExportRow row;
    row.Game = game;
    const int mark = ExportMark(game);
    row.Mark = mark >= 0 && mark <= 2 ? kMarkTexts[mark] : "";
    row.Score = City(played.VisitorTeam) + " " + std::to_string(played.Runs[1]) + "  " + City(played.HomeTeam) +
                " " + std::to_string(played.Runs[2]) + " ";
    row.Date = std::to_string(played.Month) + "/" + std::to_string(played.Day) + "/" + std::to_string(played.Year);
    row.Played = played.PlayedDate.Str();
    rows.push_back(std::move(row));
  }
  return rows;
}

bool InDateRange(int month, int day, const DateRange& range) {
  // The year plays no part. For 4/10 to 5/5, 4/9 fails the start test and 5/5 passes both; a range
  // that starts after it ends, such as 11/1 to 2/1, matches no date.
  const bool afterStart = month > range.StartMonth || (month == range.StartMonth && day >= range.StartDay);
  const bool beforeEnd = month < range.EndMonth || (month == range.EndMonth && day <= range.EndDay);
  return afterStart && beforeEnd;
}

void ChooseAllListed() {
  for (int game = 1; game <= PlayedCount(); ++game) {
    // A listed game already exported goes back to chosen here, so it can be exported again.
    if (Listed(Played(game))) SetExportMark(game, kChosen);
  }
}

void ChooseRange(const DateRange& range) {
  ClearExportMarks();
  for (int game = 1; game <= PlayedCount(); ++game) {
    if (InDateRange(Played(game).Month, Played(game).Day, range)) SetExportMark(game, kChosen);
  }
}

void UnchooseRange(const DateRange& range) {
  for (int game = 1; game <= PlayedCount(); ++game) {
    if (InDateRange(Played(game).Month, Played(game).Day, range)) SetExportMark(game, kNotChosen);
  }
}

ClickResult ClickMark(platform::Talk& talk, int game) {
  switch (ExportMark(game)) {
    case kExported:
      talk.Message("This game has already been exported!");
      return ClickResult::AlreadyExported;
    case kChosen:
      SetExportMark(game, kNotChosen);
      return ClickResult::Unchosen;
    default:
      SetExportMark(game, kChosen);
      return ClickResult::Chosen;
  }
}

}  // namespace zephra::exchange::files
