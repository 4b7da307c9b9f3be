/*
 * Turns a generic picture, a fielding position or a weather level into a bitmap name, and joins
 * that name to the program folder for the full path. The files are not checked for existence here.
 */
#include "gamescreen/photos/generic_pictures.h"

#include <algorithm>

#include "store/setup/folders_state.h"

namespace zephra::gamescreen {

namespace {

// Indexed by the value of GenericPicture, so both lists must keep the same order and length.
constexpr const char* kNames[kGenericPictureCount] = {
    "Generic-PitcherLeft.bmp",    "Generic-PitcherRight.bmp",      "Generic-CatcherLeft.bmp",
    "Generic-CatcherRight.bmp",   "Generic-FirstBasemanLeft.bmp",  "Generic-FirstBasemanRight.bmp",
    "Generic-FielderLeft.bmp",    "Generic-FielderRight.bmp",      "Generic-OutfielderLeft.bmp",
    "Generic-OutfielderRight.bmp", "Generic-BatterLeft.bmp",       "Generic-BatterRight.bmp",
    "Generic-BaseRunner.bmp",
};

}  // namespace

const char* GenericPictureName(GenericPicture picture) { return kNames[static_cast<int>(picture)]; }

std::string GenericPictureFile(GenericPicture picture) {
  return (store::Folders().ProgramFolder / GenericPictureName(picture)).string();
}

// A position outside 1..6 keeps the outfielder. Position 3 with a right-handed thrower starts at
// FirstBasemanLeft, value 4, and adds 1 to reach FirstBasemanRight.
GenericPicture FielderPicture(int position, bool leftHanded) {
  GenericPicture left = GenericPicture::OutfielderLeft;
  if (position == 1) left = GenericPicture::PitcherLeft;
  if (position == 2) left = GenericPicture::CatcherLeft;
  if (position == 3) left = GenericPicture::FirstBasemanLeft;
  if (position >= 4 && position <= 6) left = GenericPicture::FielderLeft;
  // Each right-hand picture follows its left-hand one.
  return leftHanded ? left : static_cast<GenericPicture>(static_cast<int>(left) + 1);
}

std::string WeatherPictureName(int level) {
  // Levels outside the range take the nearest picture: 9 gives "Weather-7.bmp" and -1 gives
  // "Weather-0.bmp".
  return "Weather-" + std::to_string(std::clamp(level, 0, kWeatherPictures - 1)) + ".bmp";
}

std::string WeatherPictureFile(int level) {
  return (store::Folders().ProgramFolder / WeatherPictureName(level)).string();
}

}  // namespace zephra::gamescreen
