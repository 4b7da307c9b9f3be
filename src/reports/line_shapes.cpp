/*
 * Classifies report lines by their text alone; only the all-star test also depends on loaded data,
 * the position names.
 */
#include "reports/line_shapes.h"

#include <array>
#include <cctype>

#include "narration/state.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"

namespace zephra::reports {

using platform::LeftTrimmed;
using platform::OneOf;
using platform::RightTrimmed;
using platform::Trimmed;

std::string_view LastThree(std::string_view line) {
  const std::string_view trimmed = RightTrimmed(line);
  return trimmed.substr(trimmed.size() < 3 ? 0 : trimmed.size() - 3);
}

// Longer text is not cut. "  AB" gives "AB   ", so the first five characters can be read without a
// length check.
std::string PaddedStart(std::string_view line) {
  std::string padded(LeftTrimmed(line));
  if (padded.size() < 5) padded.resize(5, ' ');
  return padded;
}

bool IsRecordsHeading(std::string_view line) {
  static constexpr std::array<std::string_view, 5> kWords = {"BATTING", "PITCHING", "FIELDING", "TEAM", "TEAM(S)"};
  if (OneOf(std::string_view(platform::UpperCase(Trimmed(line.substr(0, 20)))), kWords)) return true;
  // This tail is not trimmed: "Batting/Season" matches, while the same text with a trailing blank
  // does not.
  const std::string_view last = line.substr(line.size() < 6 ? 0 : line.size() - 6);
  return platform::UpperCase(last) == "SEASON";
}

bool IsAllStarHeading(std::string_view line) {
  const std::string_view trimmed = Trimmed(line);
  const narration::NameTables& names = narration::Names();
  for (int position = 1; position <= 10; ++position) {
    // Unset names are skipped, or a blank line would equal one and pass as a heading.
    if (!names.PositionNames[position].empty() && trimmed == names.PositionNames[position]) return true;
  }
  return false;
}

}  // namespace zephra::reports
