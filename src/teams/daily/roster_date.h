#pragma once

#include <string>

#include "store/team_load/upkeep/availability_dates.h"

// The roster date's effects on the roster screen: which players are
// available on it, and the daily lineup of that date saved from or loaded
// onto the lineup card of side `CurrentSide`.
namespace zephra::teams {

// The captions that follow the roster date: the "Date" frame ("April 5"),
// the buttons "Load Lineup For April 5" and "Save Lineup For April 5".
struct RosterDateCaptions {
  std::string Frame;
  std::string Load;
  std::string Save;
};
RosterDateCaptions DateCaptions();

// The date a calendar event settles on: a month before the one the
// calendar last showed lands on its last day (stepping back reaches the
// end of the earlier month), any other month than the roster date's on
// day 1; within the roster date's month the date shown stands.
store::SeasonDay SettleCalendarDate(store::SeasonDay shown, int lastShownMonth);

// The roster date is stored as the manager's date of a league team, and
// outside a game the side's availability follows it (`ResetDate`).
void UpdateCalendarDates();

// `ResetDate`: outside a game, each player of the side is marked
// unavailable (`UsedInGame` and `PlayerAvailability` 1) when the roster date
// lies outside his season dates or in one of his inactive periods (under
// the transaction-date rules) or before his injury return; then the
// side's fatigue follows the date unless a game was played since.
void ResetDate();

// `RosterSaveDailyLineup`: the card becomes the daily lineup of the roster
// date (game 2 when the user says so on a doubleheader day).
void RosterSaveDailyLineup();

// `RosterLoadDailyLineup`: the daily lineup of the roster date onto the
// card. A lineup with a designated hitter in a game without one is refused
// before the card is touched.
void RosterLoadDailyLineup();

// "Load Lineup For Date": refusals, the load, the note to the internet peer
// and the starter warning.
void LoadLineupForDate();

}  // namespace zephra::teams
