#pragma once

#include <string>
#include <string_view>

#include "store/records/league/era_record.h"

// The era window's rules: its fifteen boxes, what an edit stores and the
// texts of its frame and summary.
namespace zephra::teams {

inline constexpr int kEraBoxes = 15;

// The label of box i (0..14) and its text for a record.
const char* EraBoxLabel(int box);
std::string EraBoxText(const store::EraRecord& era, int box);

enum class EraEdit {
  Stored,
  OutOfRange,      // below 0 or above 400: nothing stored
  PastHits,        // the extra-base rates would pass the hits: nothing stored
};

// Stores the typed value in the box's field, rounded as the box shows it.
EraEdit EditEraBox(store::EraRecord& era, int box, std::string_view text);

// "2025 - National (1)": the season, the league's listed name and its number.
std::string EraFrameCaption(int season, std::string_view listedName, int league);
// " Avg: .255  OB: .320  Slug: .400  OPS: .720 ".
std::string EraSummary(const store::EraRecord& era);

}  // namespace zephra::teams
