#pragma once

#include <filesystem>

#include "platform/talk.h"

// "ORIGINAL Schedule With Makeup Info": from the game-log archive's schedule
// text of the league's season, two schedule files of the league: the original,
// every game at its first date, and the as-played, a postponed game at its
// makeup date (the clubs exchanged on a "Site change") and a game never
// made up left out. Every code is resolved for both before anything is
// written, so a code no club carries stops the tool with the league as it
// was. The rules name the as-played schedule afterwards.
namespace zephra::tools::data {

struct MakeupScheduleCounts {
  int Original = 0;
  int AsPlayed = 0;
};

inline constexpr char kOriginalScheduleSuffix[] = "-ORIGINAL-SCHEDULE.SKD";
inline constexpr char kAsPlayedScheduleSuffix[] = "-AS-PLAYED-SCHEDULE.SKD";

// Writes both, fixes the clubs' abbreviations to the archive's spelling and
// tells both counts; the caller then shows the schedule window.
MakeupScheduleCounts WriteOriginalAndAsPlayedSchedules(const std::filesystem::path& league, platform::Talk& talk);

}  // namespace zephra::tools::data
