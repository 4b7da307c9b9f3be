#pragma once

#include <string>

// The generic pictures the game screen shows where a player has no photo,
// drawn by the build among the program folder's shipped files.
namespace zephra::gamescreen {

enum class GenericPicture {
  PitcherLeft,
  PitcherRight,
  CatcherLeft,
  CatcherRight,
  FirstBasemanLeft,
  FirstBasemanRight,
  FielderLeft,
  FielderRight,
  OutfielderLeft,
  OutfielderRight,
  BatterLeft,
  BatterRight,
  BaseRunner,
};

inline constexpr int kGenericPictureCount = 13;
// "Generic-PitcherLeft.bmp" and so on.
const char* GenericPictureName(GenericPicture picture);

// The picture's file in the program folder.
std::string GenericPictureFile(GenericPicture picture);

// The fielder's picture by position (1 pitcher, 2 catcher, 3 first base,
// 4..6 infield, 7..9 outfield) and throwing hand.
GenericPicture FielderPicture(int position, bool leftHanded);

// The weather picture of that level (0 clear .. 7): "Weather-0.bmp" ...
inline constexpr int kWeatherPictures = 8;

// The photograph of a baseball that the printed player cards carry, 83 by 86 pixels.
inline constexpr char kCardBaseballPicture[] = "Card-Baseball.bmp";
std::string WeatherPictureName(int level);
std::string WeatherPictureFile(int level);

}  // namespace zephra::gamescreen
