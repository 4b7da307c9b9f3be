/*
 * Passes the picture names in the loaded side's records to DeleteTinyPicture, each with the folder
 * for its kind.
 */
#include "store/team_load/side_pictures.h"

#include <filesystem>
#include <string>

#include "store/setup/small_files.h"
#include "store/state/state.h"

namespace zephra::store {

namespace {

void CheckPicture(const std::filesystem::path& folder, const std::string& name) {
  // An unset folder would resolve the name in the working folder.
  if (folder.empty()) return;
  DeleteTinyPicture(folder, name);
}

}  // namespace

void ResolvePlayerPhotos() {
  const int side = Cursor().CurrentSide;
  // SideTeam is indexed with this side further down, so a side outside it ends the work here.
  if (!Sides().SideTeam.Contains(side)) return;
  const LeagueFolders& folders = Folders();
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    if (IsTeamPlayer(side, slot)) CheckPicture(folders.PhotoFolder, Sides().SidePlayers(side, slot).PhotoFile.Str());
  }
  const int team = Sides().SideTeam[side];
  // Photos are done by now; the logo and uniforms need a valid number to index Teams and Managers.
  if (!IsTeamNumber(team)) return;
  CheckPicture(folders.LogoFolder, Teams(team).LogoFile.Str());
  for (const auto& uniform : Managers(team).UniformFiles) CheckPicture(folders.UniformFolder, uniform.Str());
}

}  // namespace zephra::store
