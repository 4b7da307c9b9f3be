#pragma once

#include <string>

#include "postgame/box_file/box_score_record.h"
#include "store/records/league/schedule_record.h"

// Where an imported game belongs in the receiving league's schedule.
namespace zephra::exchange::files {

struct ScheduleMatch {
  bool Accepted = true;
  int ScheduleGame = 0;  // the entry the game takes, 0 for none
  std::string Refusal;   // the message of a refused game
};

// The box's schedule entry when it is unplayed and names the box's teams;
// else the last unplayed entry of the same date and teams; else refused
// with the message that says why ("Game Already Played: ..." or "Teams for
// the game to be imported do not match the schedule!...").
ScheduleMatch MatchSchedule(const postgame::BoxScoreRecord& box);

// "Game Already Played: " with the box's date and teams and, on the next
// line, "Game Results: " with the played game's date, teams and runs.
std::string AlreadyPlayedText(const postgame::BoxScoreRecord& box, const store::ScheduleRecord& played);

}  // namespace zephra::exchange::files
