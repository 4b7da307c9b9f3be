#pragma once

#include <filesystem>

#include "store/records/players/player_record.h"

// The pictures beside the depth chart and the rotation: the player's photo
// when a usable one exists, else a drawn picture by his main position and
// throwing hand.
namespace zephra::teams {

struct PlayerPicture {
  enum class Kind { Empty, Photo, Generic };
  Kind Shown = Kind::Empty;
  std::filesystem::path PhotoPath;  // when Shown is Photo
  // When Shown is Generic: the drawn picture's position (1 pitcher,
  // 2 catcher, 3 first base, 4..6 infield, anything else outfield) and hand.
  int GenericPosition = 0;
  bool LeftHanded = false;
};

// The position 1..9 with the most games in the player's real fielding
// lines, the lower one on a tie; 0 when he has none.
int MainPosition(const store::PlayerRecord& player);

// The picture of a depth chart's first choice (slot 0 = nobody: empty).
// A photo of exactly 50 bytes shows an empty picture.
PlayerPicture DepthChartPicture(int side, int slot);

// The picture of a rotation place (slot 0 = none: empty). Without a usable
// photo the outfielder picture of his throwing hand is shown.
PlayerPicture RotationPicture(int side, int slot);

}  // namespace zephra::teams
