/*
 * Turns a side number into a logo path in steps: the side gives the team number, the team record
 * gives the logo name, and the disk is asked for the file's size once the name has passed its
 * checks.
 */
#include "gamescreen/preferences/team_logo.h"

#include <array>
#include <cctype>
#include <string>

#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/picture_names.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

// A file shorter than this is no real picture.
constexpr std::uint64_t kShortestPicture = 50;

// Takes the name by value, so upper-casing leaves the caller's string alone; "club.jpeg" becomes
// "CLUB.JPEG" and matches the ending "JPEG", which has no dot.
bool EndsAsPicture(std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  constexpr std::array<std::string_view, 5> kEndings = {".JPG", ".BMP", ".GIF", ".WMF", "JPEG"};
  for (std::string_view ending : kEndings) {
    if (name.ends_with(ending)) return true;
  }
  return false;
}

}  // namespace

std::optional<std::filesystem::path> TeamLogoFile(int side) {
  if (side < 1 || side > store::kSideCount) return std::nullopt;
  const int team = store::Sides().SideTeam[side];
  // Checked before `Teams(team)` is called, so a side with no team number in range gives no logo.
  if (team < 1 || team > store::kMaxTeamNumber) return std::nullopt;
  const auto& field = store::Teams(team).LogoFile;
  const std::string name = field.Str();
  if (field.Raw().front() == ' ' || name.size() < 6 || !store::IsPictureName(name) || !EndsAsPicture(name)) {
    return std::nullopt;
  }
  const std::filesystem::path file = store::ResolveFileName(store::Folders().LogoFolder, name);
  const std::optional<std::uint64_t> size = store::Files().FileSize(file);
  if (!size || *size < kShortestPicture) return std::nullopt;
  return file;
}

}  // namespace zephra::gamescreen
