#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gamescreen/photos/generic_pictures.h"

// The pictures of the box score page's header: each team's logo, the
// winning and losing pitchers and the photos of each side's best hitters,
// ranked by the batter game score, from the players' game lines.
namespace zephra::reports {

// `CalculateBattingGameScore` of the player at (side, slot).
int CalculateBattingGameScore(int side, int slot);

// Photos a side gets after a game of `innings`: 3, 2 past 13, 1 past 15,
// none past 17.
int BoxPhotoCount(int innings);

// The side's hitters to show, best first: players of the side's team who
// played (every player with `everyPlayer`), by game score, ties to the lower
// slot; the choice stops at a best score below 5.
std::vector<int> ChooseBoxHitters(int side, int innings, bool everyPlayer);

// The text under a hitter's photo: "2-4  2 HR  4 Rbi".
std::string BoxPhotoLine(int side, int slot);

// A photo: the player's own file in the photo folder when its name is a
// plain picture name and the file holds more than 50 bytes, else the
// drawing of his position and hand.
struct BoxPhoto {
  std::optional<std::filesystem::path> File;
  gamescreen::GenericPicture Drawing = gamescreen::GenericPicture::OutfielderRight;
  std::string ToolTip;
};
BoxPhoto BoxPlayerPicture(int side, int slot);

// `BoxScoreTeamImage`: the logo file of `team`, or nothing to hide it.
std::optional<std::filesystem::path> BoxScoreTeamImage(int team);

// `DisplayBoxPhotos2018`: what the header shows, index 1..2 by side and
// 1..6 by photo (1..3 visitors, 4..6 home); slot 0 is not shown.
struct BoxHeaderPhotos {
  bool Off = false;  // `BoxPhotosOff`: nothing is shown
  std::array<std::string, 3> PitcherCaption{};
  std::array<int, 3> PitcherSlot{};
  std::array<int, 7> HitterSlot{};
  std::array<std::string, 7> HitterCaption{};
};
BoxHeaderPhotos DisplayBoxPhotos2018();

}  // namespace zephra::reports
