/*
 * Reads and changes the current park's pictures and factors and sets the weather of the game. Code
 * that reads the park's record calls EnsureCurrentPark first, so a bad park number is replaced
 * before it is used for a lookup. A picture name depends on the park, its image era and the kind
 * of photo, so the era has to be settled before the name is read. UseImageAs changes memory only,
 * and SaveParkChange writes the park out.
 */
#include "gamescreen/preferences/park_choices.h"

#include <algorithm>

#include "game/helpers/weather.h"
#include "game/state.h"
#include "gamescreen/game_screen_entry.h"
#include "platform/dialogs.h"
#include "store/eras_parks/park_loader.h"
#include "store/eras_parks/park_tables.h"
#include "store/eras_parks/park_walls.h"
#include "store/files/file_error.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/picture_names.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

constexpr std::uint64_t kShortestPicture = 50;
constexpr int kFirstEffectSeason = 1880;
constexpr int kLastEffectSeason = 2100;
constexpr int kCoveredRoof = 1;
constexpr int kFactorBase = 100;

store::ParkRecord& CurrentParkRecord() { return store::Parks(store::Ballparks().CurrentPark); }

// A picture of at least 50 bytes: anything shorter is no real picture.
bool IsUsablePicture(std::string_view name) {
  const std::optional<std::filesystem::path> file = BallparkPicture(name);
  // A name that gives no path and a file whose size cannot be had both count as unusable, which
  // sends the callers to their fallback.
  if (!file) return false;
  const std::optional<std::uint64_t> size = store::Files().FileSize(*file);
  return size && *size >= kShortestPicture;
}

// Factors are stored around 100 to fit an unsigned byte: 112 becomes 12, 100 becomes 0 and 95
// becomes -5.
int Factor(std::uint8_t stored) { return stored - kFactorBase; }

}  // namespace

std::optional<std::filesystem::path> BallparkPicture(std::string_view name) {
  if (!store::IsPictureName(name)) return std::nullopt;
  return store::ResolveFileName(store::Folders().BallparkFolder, name);
}

void EnsureCurrentPark() {
  // Taken by reference, so the neutral park replaces the bad number in the shared state itself.
  int& park = store::Ballparks().CurrentPark;
  if (!store::IsParkNumber(park)) park = store::kNeutralPark;
}

// Side 2 is the home club. Without a valid team the season is 0, which CurrentParkEffect turns
// away as too early.
int HomeSeason() {
  const int team = store::Sides().SideTeam[2];
  return team >= 1 && team <= store::kMaxTeamNumber ? store::Teams(team).Season : 0;
}

std::optional<ParkEffect> CurrentParkEffect() {
  const int season = HomeSeason();
  if (!game::Game().GameInProgress || season < kFirstEffectSeason || season > kLastEffectSeason) return std::nullopt;
  EnsureCurrentPark();
  const store::ParkRecord& park = CurrentParkRecord();
  // Seasons after the last row of factors use that row, while the caption keeps the real season.
  const int row = std::min(season, store::kLastFactorSeason);
  ParkEffect effect;
  effect.Caption = park.ParkName.Str() + "-" + std::to_string(season);
  effect.InfieldErrors = Factor(park.InfieldErrorFactors[row]);
  for (int hand = 1; hand <= 2; ++hand) {
    effect.Hits[hand] = Factor(park.HitFactors(row, hand));
    effect.Doubles[hand] = Factor(park.DoubleFactors(row, hand));
    effect.Triples[hand] = Factor(park.TripleFactors(row, hand));
    effect.HomeRuns[hand] = Factor(park.HomeRunFactors(row, hand));
  }
  return effect;
}

bool WeatherChoicesOpen() {
  const game::GameState& g = game::Game();
  // Needed before the roof is read below, even when no game is in progress.
  EnsureCurrentPark();
  return g.GameInProgress && !g.GameUnderWay && CurrentParkRecord().Roof != kCoveredRoof;
}

std::optional<std::filesystem::path> ParkPictureFile(store::ParkPhotoKind kind) {
  EnsureCurrentPark();
  return BallparkPicture(store::EraPhoto(CurrentParkRecord(), store::Ballparks().ParkImageEra, kind).Str());
}

void UseImageAs(store::ParkPhotoKind kind, std::string_view file) {
  EnsureCurrentPark();
  store::EraPhoto(CurrentParkRecord(), store::Ballparks().ParkImageEra, kind).Set(file);
}

bool SaveParkChange() {
  try {
    store::SavePark();
    return true;
  } catch (const store::FileError& error) {
    // The change stays in memory when the file cannot be written; false only tells the caller it
    // was not saved.
    platform::CurrentDialogs().ShowMessage(error.what(), "Ballparks");
    return false;
  }
}

std::string DefaultParkPhotoName() { return store::Setup().DefaultParkPhoto.Str(); }

std::optional<std::filesystem::path> DefaultParkPhotoFile() { return BallparkPicture(DefaultParkPhotoName()); }

bool AssignDefaultParkPhoto(std::string_view file) {
  // Set before saving, so the new photo is in use for this run even if the save fails.
  store::Setup().DefaultParkPhoto.Set(file);
  try {
    store::SaveSetupFile();
    return true;
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Game Preferences");
    return false;
  }
}

void ChooseTemperature(int degrees) { game::Game().Weather.Temperature = degrees; }

void ChooseWindSpeed(int milesPerHour) { game::Game().Weather.WindSpeed = milesPerHour; }

void ChooseWind(std::string_view direction) { game::Game().Weather.Wind = game::WindDirectionFromText(direction); }

void ChoosePrecipitation(std::string_view precipitation) {
  game::GameState& g = game::Game();
  g.Weather.Precipitation = precipitation;
  // A chance of rain is drawn only before play starts; choosing the same weather later leaves the
  // existing chance alone.
  if (precipitation == "Threatening" && !g.GameUnderWay) game::DrawRainChance(g.Weather);
  game::GetPrecipitationLevel();
}

void ChooseGameParkPicture(store::ParkPhotoKind kind) {
  store::ParkTables& parks = store::Ballparks();
  EnsureCurrentPark();
  parks.ParkImageKind = kind;
  // This settles the image era, which the photo lookup below depends on; with no game in progress
  // it is era 0.
  if (game::Game().GameInProgress) {
    store::SelectParkConfiguration(HomeSeason());
  } else {
    parks.ParkImageEra = 0;
  }
  parks.ParkImageFile = store::EraPhoto(CurrentParkRecord(), parks.ParkImageEra, kind).Str();
  // The fallbacks run in order: an unnamed photo becomes the default one, then a missing or too
  // short file becomes the stock picture.
  if (parks.ParkImageFile.empty()) parks.ParkImageFile = DefaultParkPhotoName();
  if (!IsUsablePicture(parks.ParkImageFile)) parks.ParkImageFile = store::kStockParkPicture;
  store::SetDefaultParkWalls();
}

void NameSetUpParkPicture(store::ParkPhotoKind kind) {
  store::ParkTables& parks = store::Ballparks();
  EnsureCurrentPark();
  // Unlike ChooseGameParkPicture, this goes by the home season whether or not a game is in
  // progress, and it does not check the file.
  store::SelectParkConfiguration(HomeSeason());
  parks.ParkImageFile = store::EraPhoto(CurrentParkRecord(), parks.ParkImageEra, kind).Str();
  if (parks.ParkImageFile.empty()) parks.ParkImageFile = DefaultParkPhotoName();
}

void DisplayParkImage() {
  store::ParkTables& parks = store::Ballparks();
  // The check is made here, just before loading, because the name may have been set without one.
  if (!IsUsablePicture(parks.ParkImageFile)) parks.ParkImageFile = DefaultParkPhotoName();
  LoadParkImage();
}

}  // namespace zephra::gamescreen
