#pragma once

#include <filesystem>

#include "platform/busy_pointer.h"

// Team names, colours and logos copied from another league onto the teams
// of the open league with the same city.
namespace zephra::teams {

// Asks "Import from " and the folder; then every team in use whose trimmed
// city equals that of a team in use in `folder` (exactly; the last match
// wins) takes its nickname, abbreviation, colours, logo, third colour and
// other abbreviations, and, when the source's lineup record holds the
// export copy (mark 99), the copy and the alternate nickname. Logo names
// that are no plain picture names are not taken. Only records that change
// are written, under the busy pointer. False when the user said No.
bool ImportPresentation(const std::filesystem::path& folder, const platform::BusyPointer& busy = {});

}  // namespace zephra::teams
