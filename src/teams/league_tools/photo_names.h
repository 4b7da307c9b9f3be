#pragma once

#include <string>
#include <string_view>

#include "store/records/players/player_record.h"

// "Default Photo Names": every player's photo file named after him.
namespace zephra::teams {

enum class PhotoNameOrder { FirstLast, LastFirst, CommaFirstLast, CommaLastFirst };

struct PhotoNameFormat {
  PhotoNameOrder Order = PhotoNameOrder::FirstLast;
  bool YearPrefix = false;  // "1957-John_Smith"
  bool YearSuffix = false;  // "John_Smith-1957"
  bool TeamPrefix = false;  // "NYY-John_Smith", for players on a team
  std::string Type = "jpg";
};

// The photo file name of a player of `season` named first and last on the
// team abbreviated `team` (empty for none): at most 30 characters, one
// plain file name.
std::string PhotoFileName(std::string_view first, std::string_view last, std::string_view season,
                          std::string_view team, const PhotoNameFormat& format);
// The same with a custom suffix ("John_SmithX"), which, when given, takes
// the year's place.
std::string PhotoFileName(std::string_view first, std::string_view last, std::string_view season,
                          std::string_view team, const PhotoNameFormat& format, std::string_view customSuffix);

// The name the question shows: John Smith of 1957 on "NYY".
std::string PhotoNameSample(const PhotoNameFormat& format);

// Gives every player on a team, in the pool or a former team player his
// default photo name; other records are left alone.
void AssignPhotoNames(const PhotoNameFormat& format);

}  // namespace zephra::teams
