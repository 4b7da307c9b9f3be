#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "store/records/indexed_array.h"
#include "store/records/league/park_record.h"

// The park and weather choices of the game preferences: the park's
// pictures, the default park photo, the park's factors and the weather of
// the coming game. Picture names come from park records and the setup file:
// each is used only as a file name inside `BallparkFolder`.
namespace zephra::gamescreen {

// The picture `name` in `BallparkFolder` (a name differing only in case is
// found); nothing for a name that is not a plain picture name.
std::optional<std::filesystem::path> BallparkPicture(std::string_view name);

// Makes park 1 the current park when none is set.
void EnsureCurrentPark();

// The season of the home club (side 2).
int HomeSeason();

// The "Park Effect" frame: the current park's factors for the home season,
// each less 100; hitting factors by batter hand (1 left, 2 right).
struct ParkEffect {
  std::string Caption;  // the park name, "-" and the season
  int InfieldErrors = 0;
  store::Array1<int, 1, 2> Hits{};
  store::Array1<int, 1, 2> Doubles{};
  store::Array1<int, 1, 2> Triples{};
  store::Array1<int, 1, 2> HomeRuns{};
};

// Shown only with a game loaded and a home season from 1880 to 2100; a
// season past the factor tables reads their last season.
std::optional<ParkEffect> CurrentParkEffect();

// The weather can be chosen: a game is loaded, not yet under way, in a
// park that is not covered.
bool WeatherChoicesOpen();

// The picture of `kind` of the current park for `ParkImageEra`.
std::optional<std::filesystem::path> ParkPictureFile(store::ParkPhotoKind kind);

// "Use Image As": `file` becomes the current park's picture of `kind` for
// `ParkImageEra`, in memory until the park table is saved or loaded again.
void UseImageAs(store::ParkPhotoKind kind, std::string_view file);
// Writes the park table; false, with the user told, when it cannot.
bool SaveParkChange();

// The default park photo as stored, and its picture.
std::string DefaultParkPhotoName();
std::optional<std::filesystem::path> DefaultParkPhotoFile();
// `file` becomes the default park photo; the setup file is saved. False,
// with the user told, when the file cannot be saved.
bool AssignDefaultParkPhoto(std::string_view file);

// The weather lists. A choice is stored in the game's weather at once;
// "Threatening" chosen before the game starts draws its chance of rain.
void ChooseTemperature(int degrees);
void ChooseWindSpeed(int milesPerHour);
void ChooseWind(std::string_view direction);
void ChoosePrecipitation(std::string_view precipitation);

// The park picture the OK button gives the game: the current park's
// picture of `kind` (era 0 without a game loaded, the home season's era
// with one), else the default park photo; a file missing or shorter than 50
// bytes gives the stock picture. The park's default walls are set too.
void ChooseGameParkPicture(store::ParkPhotoKind kind);

// The park picture a game set up or resumed from the menus starts with: the
// home season's era of the current park, its picture of `kind`, else the
// default park photo. The picture's loading checks the file.
void NameSetUpParkPicture(store::ParkPhotoKind kind);

// The game's park picture for the game window: the default park photo when
// the chosen one is missing or shorter than 50 bytes.
void DisplayParkImage();

}  // namespace zephra::gamescreen
