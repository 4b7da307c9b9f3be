#pragma once

#include <filesystem>
#include <string>

#include "platform/talk.h"

// The league's schedule replaced by one built from a game list: the first
// feed's lineup file, or a projection schedule in one of two forms. Each
// reads and checks its whole file before the schedule file is touched, so
// a club it cannot place stops it with the schedule as it was.
namespace zephra::tools::data {

// "Build Sked From Stats Daily Lineups": one game per "Away" record of
// "lineups_mlb.csv" in the league folder, its home club from the "Home"
// record after it; a day game when it starts before 17 o'clock. A home club
// no league city names stops it with "Home team missing".
void BuildScheduleFromFirstFeed(const std::filesystem::path& league, platform::Talk& talk);

// "Import 2022 Projection": "BB<year>Schedule-Projection.csv" of the
// archive's folder, clubs by nickname; "DH" makes two games. Tells
// " <n> Games!".
void ImportProjectionSchedule(const std::filesystem::path& league, platform::Talk& talk);

// The archive-style projection "BB<year> Projection Schedule.csv", clubs by
// abbreviation or city. Tells " <n> Games!".
void ImportArchiveProjectionSchedule(const std::filesystem::path& league, platform::Talk& talk);

std::string ProjectionScheduleFileName(int season);
std::string ArchiveProjectionFileName(int season);

}  // namespace zephra::tools::data
