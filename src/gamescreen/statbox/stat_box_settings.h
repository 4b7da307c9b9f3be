#pragma once

#include <string>
#include <string_view>

// The stored side of the batter and pitcher box settings window.
namespace zephra::gamescreen {

// Which box a column choice is for.
enum class BoxKind { Batter, Pitcher };

// Stores the choice (trimmed, cut to the field's 4 characters: "-----"
// becomes "----", which the boxes skip) as column `column` (1..15) of the
// box, and returns what the column label shows.
std::string ChooseBoxColumn(BoxKind box, int column, std::string_view choice);

// Trims every stored column name of both boxes in place.
void TrimBoxColumns();

// True the first time in an edition year that the settings are saved; the
// year is then noted.
bool FirstBoxSettingsSaveThisEdition();

}  // namespace zephra::gamescreen
