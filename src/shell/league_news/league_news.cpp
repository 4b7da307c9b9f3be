/*
 * Works out what the league news window shows for one day from the player and schedule records,
 * and opens the box score behind a headline. The opening day and the lists are computed purely
 * from the spans passed in, while NewsPlayers reads the player file and OpenHeadlineBox uses the
 * loaded league tables. A headline's game number links the two halves: it is stored beside the
 * headline and later indexes the schedule.
 */
#include "shell/league_news/league_news.h"

#include <cstdint>

#include "narration/vocabulary/word_lists.h"
#include "season/archive/played_game_box.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::shell {

namespace {

std::string MonthDay(int month, int day) {
  // A month outside 1..12 gives no name, which keeps the table index in range; the text is then a
  // space and the day.
  const std::string month3 = month >= 1 && month <= 12 ? std::string(narration::kMonthAbbreviations[month - 1]) : "";
  return month3 + " " + std::to_string(day);
}

std::string TransactionLine(const store::PlayerRecord& p, const char* verb) {
  return p.FirstName.Str() + " " + p.LastName.Str() + verb + store::Teams(p.Team).City.Str();
}

bool On(int month, int day, std::uint8_t m, std::uint8_t d) { return m == month && d == day; }

std::string TrimmedCity(int team) {
  return store::IsTeamNumber(team) ? store::Teams(team).City.Str() : std::string();
}

std::string HeadlineOf(const store::ScheduleRecord& game) {
  std::string line(game.Title.bytes.begin(), game.Title.bytes.end());
  for (char& c : line) {
    // Zero bytes become spaces, so the title keeps its full field width and the injury text starts
    // after it.
    if (c == '\0') c = ' ';
  }
  const std::string note = game.InjuryNote.Str();
  if (note.size() <= 2) return line;
  const std::string raw(game.InjuryNote.bytes.begin(), game.InjuryNote.bytes.end());
  // Keeps what stands before the first bracket: "Smith (10 days)" gives "Smith ". Without a
  // bracket find returns npos and the whole field is kept.
  const std::string injury = raw.substr(0, raw.find('('));
  if (injury.size() <= 3) return line;
  store::FixedText<16> trimmed;
  trimmed.Set(injury);
  return line + "  Injury: " + trimmed.Str();
}

}  // namespace

NewsDay NewsOpeningDay(std::span<const store::ScheduleRecord> schedule) {
  NewsDay day;
  int latest = 0;
  for (const store::ScheduleRecord& game : schedule) {
    if (game.Status.Str() != "P") continue;
    // Month times 100 plus day orders dates within a year: September 28 is 928 and October 2 is
    // 1002, so October wins.
    const int key = game.Month * 100 + game.Day;
    if (key > latest) {
      latest = key;
      day.Month = game.Month;
      day.Day = game.Day;
    }
  }
  if (day.Month < 3) {
    day.Month = 3;
    day.Day = 30;
  }
  // The year comes from the first schedule record, whichever game set the month and day.
  if (!schedule.empty() && schedule.front().Year > 0) day.Year = schedule.front().Year;
  return day;
}

NewsLists BuildNewsLists(int month, int day, std::span<const store::PlayerRecord> players,
                         std::span<const store::ScheduleRecord> schedule) {
  NewsLists lists;
  lists.TransactionCaption = "Transactions for " + MonthDay(month, day);
  for (const store::PlayerRecord& p : players) {
    // Leaves out free agents, whom NewsPlayers also returns as team 99, and keeps the team lookup
    // in TransactionLine to real teams.
    if (p.Team < 1 || p.Team > 80) continue;
    if (On(month, day, p.AvailableFromMonth, p.AvailableFromDay)) lists.Active.push_back(TransactionLine(p, " joins "));
    if (On(month, day, p.AvailableToMonth, p.AvailableToDay)) lists.Inactive.push_back(TransactionLine(p, " leaves "));
    // Each of the five inactive periods is tested by itself, so one player can appear more than
    // once, and in both lists if a period starts and ends on this day.
    for (int k = 1; k <= 5; ++k) {
      if (On(month, day, p.InactiveFromMonth[k], p.InactiveFromDay[k])) {
        lists.Inactive.push_back(TransactionLine(p, " leaves "));
      }
      if (On(month, day, p.InactiveToMonth[k], p.InactiveToDay[k])) {
        lists.Active.push_back(TransactionLine(p, " joins "));
      }
    }
  }
  lists.NewsCaption = "News for " + MonthDay(month, day);
  for (std::size_t i = 0; i < schedule.size(); ++i) {
    const store::ScheduleRecord& game = schedule[i];
    if (game.Month != month || game.Day != day) continue;
    const std::string status = game.Status.Str();
    if (status == "P") {
      lists.Headlines.push_back(HeadlineOf(game));
      // Pushed together with the headline so both vectors share an index. The number is the span
      // position plus one, so the span has to start at schedule game 1 for OpenHeadlineBox to find
      // the same game.
      lists.HeadlineGames.push_back(static_cast<int>(i) + 1);
    } else if (status == "N" || status == "U") {
      lists.Scheduled.push_back(TrimmedCity(game.VisitorTeam) + " @ " + TrimmedCity(game.HomeTeam));
    }
  }
  return lists;
}

std::vector<store::PlayerRecord> NewsPlayers() {
  const store::RecordFile file(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  const int count = file.CountRecordsRounded();
  std::vector<store::PlayerRecord> players;
  for (int n = 1; n <= count; ++n) {
    store::PlayerRecord p = file.Read<store::PlayerRecord>(n);
    if (store::IsTeamNumber(p.Team) || p.Team == 99) players.push_back(std::move(p));
  }
  return players;
}

std::vector<std::string> NewsPrintLines(int month, int day, const NewsLists& lists) {
  std::vector<std::string> lines{"News for " + MonthDay(month, day), "", "Headlines"};
  lines.insert(lines.end(), lists.Headlines.begin(), lists.Headlines.end());
  lines.push_back("");
  lines.push_back("Scheduled Games");
  lines.insert(lines.end(), lists.Scheduled.begin(), lists.Scheduled.end());
  return lines;
}

void OpenHeadlineBox(int game, const std::function<void()>& beforeReport) {
  const store::LeagueTables& league = store::League();
  if (game < 1 || game > league.ScheduleCount) return;
  const store::ScheduleRecord& entry = league.Schedule[game];
  std::string boxFile = std::string(entry.BoxFile.bytes.begin(), entry.BoxFile.bytes.end());
  // The length 2 is needed because the literal holds a zero byte that would otherwise end it. For
  // an all-blank name find_last_not_of returns npos, and adding 1 wraps to 0, giving an empty
  // name.
  boxFile = boxFile.substr(0, boxFile.find_last_not_of(std::string(" \0", 2)) + 1);
  season::OpenPlayedGameBox(boxFile, entry.ResultFormatYear, {.BeforeReport = beforeReport});
}

}  // namespace zephra::shell
