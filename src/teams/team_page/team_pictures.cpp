/*
 * Finds the picture files for a team's logo, uniforms, manager, ballpark and players, and the
 * labels of the photo strip. A stored name has to pass a check of its ending, then `Picture`
 * resolves it in its folder and reads the file's length, and files below a small size are turned
 * down. Failure is no error: the caller gets an empty path, or for a player a generic picture.
 */
#include "teams/team_page/team_pictures.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>

#include "game/state.h"
#include "narration/state.h"
#include "platform/text_helpers.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/setup/picture_names.h"
#include "store/state/state.h"

namespace zephra::teams {

namespace {

// Upper limit for `PhotoStripCapacity`, however wide the strip is.
constexpr int kMostStripPlaces = 20;

// A name shorter than `n` is taken whole. The cast to unsigned char is needed because `toupper` is
// undefined for negative values.
std::string UpperTail(std::string_view name, std::size_t n) {
  std::string tail(name.substr(name.size() >= n ? name.size() - n : 0));
  for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return tail;
}

// Compares exactly four characters, which is why "JPEG" is listed without its point. Endings must
// be given in upper case and four long, or they never match.
bool EndsIn(std::string_view name, std::initializer_list<std::string_view> endings) {
  const std::string tail = UpperTail(name, 4);
  return std::find(endings.begin(), endings.end(), tail) != endings.end();
}

// The file of a picture name inside folder with its length; nothing when
// the name is not a picture name or the file is missing.
std::optional<std::pair<std::filesystem::path, std::uint64_t>> Picture(const std::filesystem::path& folder,
                                                                         std::string_view name) {
  // The name is checked before a path is made from it, so other names never reach the file layer.
  if (!store::IsPictureName(name) || folder.empty()) return std::nullopt;
  const std::filesystem::path path = store::ResolveFileName(folder, name);
  const std::optional<std::uint64_t> size = store::Files().FileSize(path);
  if (!size) return std::nullopt;
  return std::make_pair(path, *size);
}

// Uniforms and the manager's photo: a name of 6 characters or more, not
// beginning with a blank, with a picture ending, of 50 bytes or more.
std::filesystem::path ProfilePicture(const std::filesystem::path& folder, std::string_view stored) {
  const std::string name(platform::RightTrimmedText(stored));
  // The length test comes first, so `name[0]` exists when it is read.
  if (name.size() < 6 || name[0] == ' ') return {};
  if (!EndsIn(name, {".JPG", "JPEG", ".GIF", ".BMP", ".WMF"})) return {};
  const auto file = Picture(folder, name);
  return file && file->second >= 50 ? file->first : std::filesystem::path();
}

}  // namespace

std::filesystem::path TeamLogoPicture(int team) {
  if (!store::IsTeamNumber(team)) return {};
  const std::string name = store::Teams(team).LogoFile.Str();
  if (!EndsIn(name, {".BMP", ".JPG", "JPEG", ".GIF"})) return {};
  const auto file = Picture(store::Folders().LogoFolder, name);
  return file && file->second > 10 ? file->first : std::filesystem::path();
}

// Uniforms are numbered 1 and 2; other numbers give an empty path before the array is read.
std::filesystem::path UniformPicture(int team, int uniform) {
  if (!store::IsTeamNumber(team) || (uniform != 1 && uniform != 2)) return {};
  return ProfilePicture(store::Folders().UniformFolder, store::Managers(team).UniformFiles[uniform].Raw());
}

std::filesystem::path CoachPicture(int team) {
  if (!store::IsTeamNumber(team)) return {};
  return ProfilePicture(store::Folders().PhotoFolder, store::Managers(team).ManagerPhoto.Raw());
}

// The tool tip is set as soon as the park is known, so it is there even when no picture is found.
ParkPicture HomeParkPicture(int team, int season) {
  ParkPicture picture;
  if (!store::IsTeamNumber(team)) return picture;
  const int number = store::Teams(team).HomePark;
  if (!store::Ballparks().Parks.Contains(number)) return picture;
  store::ParkRecord& park = store::Parks(number);
  picture.ToolTip = " " + park.ParkName.Str() + " ";
  int era = 0;
  // The first era that holds the season wins, with both end years included: for 1912-1933 and
  // 1933-1950 the season 1933 gives era 1. Era 0 remains when none fits and is passed on as such.
  for (int e = 1; e <= 3 && era == 0; ++e) {
    if (season >= park.EraFirstYears[e] && season <= park.EraLastYears[e]) era = e;
  }
  const std::string name = store::EraPhoto(park, era, store::ParkPhotoKind::Day).Str();
  if (!EndsIn(name, {".JPG", "JPEG", ".WMF", ".BMP"})) return picture;
  const auto file = Picture(store::Folders().BallparkFolder, name);
  if (file && file->second > 10) picture.File = file->first;
  return picture;
}

// Each place takes a label and one and a half left margins. Adding 0.5 rounds to the nearest
// count: a strip of 1000 with labels of 80 and a margin of 10 gives 1000 / 95 = 10.5, so 11
// places.
int PhotoStripCapacity(double stripWidth, double labelWidth, double firstLabelLeft) {
  const double place = labelWidth + 1.5 * firstLabelLeft;
  if (place <= 0) return 0;
  return static_cast<int>(std::clamp<long long>(store::Int(stripWidth / place + 0.5), 0, kMostStripPlaces));
}

// `slot` is not checked here, so the caller must pass a valid one. Position 0 reads "DH".
std::string StripLabel(int side, int slot) {
  const store::PlayerRecord& player = store::Sides().SidePlayers(side, slot);
  const int position = MainPosition(player);
  const auto& abbreviations = narration::Names().PositionAbbreviations;
  return player.LastName.Str() + "\n" + (position == 0 ? std::string("DH") : abbreviations[position]);
}

std::string StripGameLabel(int side, int place) {
  const game::GameState& g = game::Game();
  const int slot = g.Counts.BattingOrder(side, place);
  std::string label = std::to_string(place) + "-";
  // A place without a valid roster slot shows only its number, such as "5-".
  if (slot < 1 || slot > store::kRosterSlots) return label;
  const int position = g.Counts.BattingOrderPosition(side, place);
  const auto& abbreviations = narration::Names().PositionAbbreviations;
  // A position outside 1 to 12 leaves the second line empty.
  return label + store::Sides().SidePlayers(side, slot).LastName.Str() + "\n" +
         (position >= 1 && position <= 12 ? abbreviations[position] : std::string());
}

PlayerPicture StripPicture(int side, int slot) {
  if (slot < 1 || slot > store::kRosterSlots) return {};
  const store::PlayerRecord& player = store::Sides().SidePlayers(side, slot);
  const std::string name = player.PhotoFile.Str();
  if (EndsIn(name, {".BMP", ".GIF", ".JPG", "JPEG"})) {
    const auto file = Picture(store::Folders().PhotoFolder, name);
    if (file && file->second > 50) return {PlayerPicture::Kind::Photo, file->first};
  }
  // Reached for a missing name, a wrong ending or a file of 50 bytes or less. The position and the
  // left-handed flag let the caller choose a fitting generic picture.
  return {PlayerPicture::Kind::Generic, {}, MainPosition(player), player.Throws.Str() == "L"};
}

}  // namespace zephra::teams
