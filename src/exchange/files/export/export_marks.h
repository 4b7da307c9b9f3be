#pragma once

#include <string>
#include <vector>

#include "platform/talk.h"

// The Export Games list: which played games are chosen, and the rows it shows.
namespace zephra::exchange::files {

inline constexpr int kNotChosen = 0;
inline constexpr int kChosen = 1;
inline constexpr int kExported = 2;

// All marks 0, one per played game of `GameScores`.
void ClearExportMarks();
// The mark of played game `game`; 0 for a game outside the list.
int ExportMark(int game);
void SetExportMark(int game, int mark);

// One row of the list, most recent game first.
struct ExportRow {
  int Game = 0;
  std::string Mark;    // "Done", "Export Now" or empty
  std::string Score;   // "Visitors 3  Home 5 "
  std::string Date;    // "5/3/2025"
  std::string Played;  // the played-date text
};

// The rows of `BBEXPORTGAMES.DisplayGames`: every played game with both
// team numbers set, from the last played to the first.
std::vector<ExportRow> ExportRows();

// A date range of the list's month and day boxes (both ends inclusive).
struct DateRange {
  int StartMonth = 1;
  int StartDay = 1;
  int EndMonth = 12;
  int EndDay = 31;
};
bool InDateRange(int month, int day, const DateRange& range);

// "Select &All": every listed game chosen.
void ChooseAllListed();
// "Select": every mark cleared, then the games of the range chosen.
void ChooseRange(const DateRange& range);
// "Deselect": the games of the range no longer chosen; other marks stay.
void UnchooseRange(const DateRange& range);

enum class ClickResult { AlreadyExported, Unchosen, Chosen };
// A click on a game's mark cell. An exported game is told so and stays.
ClickResult ClickMark(platform::Talk& talk, int game);

}  // namespace zephra::exchange::files
