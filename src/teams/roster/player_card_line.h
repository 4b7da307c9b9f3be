#pragma once

#include <filesystem>
#include <string>

// The floating player card of the roster grid: its line of text and its
// picture.
namespace zephra::teams {

// "SS Joe Smith (R)  .285  12 HR  40 RBI" or, for a pitcher,
// "P Al Jones (L)  7-3  3.21", for the player at (side, slot); stat set 2
// under "Hide Real Stats".
std::string PlayerCardLine(int side, int slot);

// The player's photo in the photo folder when his photo name is a plain
// picture name ending ".JPG", "JPEG", ".WMF" or ".BMP" and the file holds at
// least 11 bytes; empty otherwise.
std::filesystem::path PlayerCardPhoto(int side, int slot);

enum class CardFigure { LeftBatter, RightBatter, LeftPitcher, RightPitcher };

// The generic picture without a photo: a batter when his first pitching
// line faced fewer batters than his season at-bats, else a pitcher.
CardFigure GenericCardFigure(int side, int slot);

}  // namespace zephra::teams
