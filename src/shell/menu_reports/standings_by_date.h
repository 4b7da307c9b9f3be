#pragma once

// The replay standings as they stood at the end of a day, rebuilt from the
// win-loss log "BBWL".
namespace zephra::shell {

// The calendar's year: the season of the lowest-numbered in-league team of
// 1..80 when it lies after 1850 and before 2100, else 2011.
int StandingsCalendarYear();

// Every team's standings fields as the log holds them after its last game
// on or before month/day (dates compare as month x 100 + day: the log
// holds no year); a team without such a game shows 0-0.
void RebuildStandingsAt(int month, int day);

// The double-click on a date: the standings of that day written and shown,
// then the teams and the opening screen back to the current standings. A
// month outside 1..12 or day outside 1..31 is refused with a message.
void ShowStandingsByDate(int month, int day);

}  // namespace zephra::shell
