#pragma once

#include <string>

#include "store/records/league/schedule_record.h"

// What the game just played was for each side and player, as the post-game
// books read it.
namespace zephra::postgame {

// The schedule entry of the game, or none for a game not from the schedule.
store::ScheduleRecord* ScheduleEntryOfGame();
// The second game of a day played from the scheduled-games screen.
bool SecondGameOfDayFromSchedule();

// The side with more runs; side 1 when the score is tied.
int WinningSideOfGame();
int FinalMargin();

// The team of the side facing `side`.
int OpponentTeam(int side);
// The city of the side's team, trimmed.
std::string SideCity(int side);

// The side's pitchers in order of use (1 = the starter); 0 past the table.
int PitchersUsedBy(int side);
int PitcherInOrder(int side, int order);
bool IsRosterSlot(int slot);

// He entered the lineup.
bool Appeared(int side, int slot);
// His game pitching line shows a game.
bool Pitched(int side, int slot);
// He appeared, pitched, threw a pitch or batted.
bool PlayedInGame(int side, int slot);

}  // namespace zephra::postgame
