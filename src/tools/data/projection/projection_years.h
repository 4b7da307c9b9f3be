#pragma once

#include <filesystem>

#include "platform/talk.h"

// The two steps that make a league next season's projection: the teams one
// season on, their players free of earlier references; and every team at
// the edition year with its players a year behind.
namespace zephra::tools::data {

// "PROJECTION 1st Step": each in-league club a season on, its rostered
// players active all year with no previous-team, draft or acquired-from
// references; the players' seasons stay; "DONE!". Needs `Teams` read.
void StepProjectionSeason(const std::filesystem::path& league, platform::Talk& talk);

// "Correct player YEAR and LEAGUE": asks first; each in-league club (1..80
// and 201..240) at the edition year and its rostered players the year
// before, then every record of the player file at team 1's season less
// one. In a projection folder the listed players of 2020 or before get
// innings of nine a game at each position 2..9 that has none; "Complete!".
// False when the question was answered No.
bool CorrectProjectionYears(const std::filesystem::path& league, platform::Talk& talk);

}  // namespace zephra::tools::data
