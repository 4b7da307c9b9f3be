/*
 * Changes the schedule held in memory for the editor and derives dates and names for it. Games sit
 * at indexes 1 to ScheduleCount of the store's league table, so an append raises the count first.
 * No schedule save is called here, so a caller that wants a change kept must save it. An empty
 * string returned means success for a series but refusal for a file name.
 */
#include "season/schedule_builder/schedule_edits.h"

#include <cstdint>

#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule_file_name.h"

namespace zephra::season {

int GameLeagueClass(int visitor, int home) {
  const auto inFirst = [](int t) { return t >= 1 && t <= 40; };
  const auto inSecond = [](int t) { return t >= 41 && t <= 80; };
  if ((inFirst(visitor) && inSecond(home)) || (inSecond(visitor) && inFirst(home))) return 3;
  // The teams are not in opposite leagues here, so the home team alone decides: visitor 85 at home
  // 12 gives 1, and a home team above 80 gives 0.
  if (inFirst(home)) return 1;
  if (inSecond(home)) return 2;
  return 0;
}

std::string AddSeriesGames(int month, int day, int length, int visitor, int home) {
  if (month == 0) return "You must select a month for this game.";
  if (day == 0) return "You must select a day for this game.";
  if (visitor == 0 || home == 0) return "You must select both a Visiting and Home team";
  if (visitor == home) return "Visiting and Home teams must be different.";
  store::LeagueTables& league = store::League();
  if (league.ScheduleCount + length > store::kScheduleCapacity) return "The schedule has no room for this series.";

  // The dates first: a series that would run past December 31 is refused
  // rather than piled onto December.
  int m = month;
  int d = day;
  // Starts at game 2 because the first game sits on the given date. Length 3 from April 29 steps
  // to April 30, then May 1.
  for (int g = 2; g <= length; ++g) {
    ++d;
    if (d > kEditorMonthLengths[m]) {
      if (m == 12) return "This series would run past December 31.";
      d = 1;
      ++m;
    }
  }
  m = month;
  d = day;
  for (int g = 1; g <= length; ++g) {
    store::ScheduleRecord& game = league.Schedule[++league.ScheduleCount];
    game = store::ScheduleRecord{};
    game.VisitorTeam = static_cast<std::uint8_t>(visitor);
    game.HomeTeam = static_cast<std::uint8_t>(home);
    game.LeagueCode = static_cast<std::uint8_t>(GameLeagueClass(visitor, home));
    game.Month = static_cast<std::uint8_t>(m);
    game.Day = static_cast<std::uint8_t>(d);
    game.ManagerType[1].Set("C");
    game.ManagerType[2].Set("C");
    game.GameOfDay = 1;
    game.Park = 9999;
    store::SetDayNight(game, 'N');
    store::SetStatus(game, 'U');
    game.LoadedStatus.Set("X");
    // After a last game on December 31 this leaves month 13, which is not used because the loop
    // ends there.
    if (++d > kEditorMonthLengths[m]) {
      d = 1;
      ++m;
    }
  }
  return {};
}

EditorDate EditorStartDate() {
  int best = 0;
  const store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& game = league.Schedule[n];
    if (!store::HasStatus(game, 'U') && !store::HasStatus(game, 'N')) continue;
    // Month times 100 plus day orders dates as plain numbers, so April 5 is 405; zero in best
    // means no game has matched yet.
    const int key = game.Month * 100 + game.Day;
    if (best == 0 || key < best) best = key;
  }
  if (best == 0) best = 1031;
  if (best / 100 < 3) best = 330;
  return {best / 100, best % 100};
}

void MakeFavoriteHuman(int team) {
  store::Cursor().CurrentTeam = team;
  store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    store::ScheduleRecord& game = league.Schedule[n];
    if (game.VisitorTeam == team) game.ManagerType[1].Set("H");
    if (game.HomeTeam == team) game.ManagerType[2].Set("H");
  }
}

std::string ScheduleNameFromText(std::string_view text) {
  text = platform::Trimmed(text);
  if (text.empty()) return {};
  std::string name = std::string(text) + ".skd";
  // The extension counts, so the text itself may have at most 26 characters.
  if (name.size() > 30) return {};
  const store::ScheduleFileChoice choice = store::ChooseScheduleFile(name);
  if (choice.Rejected || choice.Name != name) return {};
  return name;
}

}  // namespace zephra::season
