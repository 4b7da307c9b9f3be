#include "shell/opening/logos.h"

#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/picture_names.h"

namespace zephra::shell {

namespace {

constexpr std::uint64_t kSmallestLogo = 50;
constexpr std::uint64_t kSmallestFallback = 26;

// The picture of that name in the logo folder when it holds at least
// `smallest` bytes.
std::optional<std::filesystem::path> LogoFile(const std::string& name, std::uint64_t smallest) {
  if (!store::IsPictureName(name)) return std::nullopt;
  const std::filesystem::path path = store::ResolveFileName(store::Folders().LogoFolder, name);
  const std::optional<std::uint64_t> size = store::Files().FileSize(path);
  if (!size || *size < smallest) return std::nullopt;
  return path;
}

// A division leader's logo may be any picture the loader reads, GIF
// included, unlike the logo name the team load keeps.
bool IsStandingsLogoName(const std::string& name) {
  return store::HasPictureEnding(name) && name.size() >= 6 && name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

StandingsLogo StandingsLogoOf(int team) {
  const store::TeamRecord& t = store::Teams(team);
  const std::string name = t.LogoFile.Str();
  if (IsStandingsLogoName(name)) {
    if (const auto path = LogoFile(name, kSmallestLogo)) return {*path, true};
  }
  if (const auto path = LogoFile(store::CleanFileName(t.City.Str()) + ".jpg", kSmallestFallback)) {
    return {*path, false};
  }
  return {};
}

std::optional<std::filesystem::path> LeagueLogoPicture() {
  return LogoFile(store::League().LeagueRules.LeagueLogoFile.Str(), 1);
}

}  // namespace zephra::shell
