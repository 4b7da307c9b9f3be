#pragma once

// The five menu entries that maintain the active league's player file in
// bulk; each asks first and a No ends it.
namespace zephra::shell {

void SavePlayerPhotoAssignmentsMenuClick();
void RestorePlayerPhotoAssignmentsMenuClick();
void CleanFolderClick();
void ClearPreviousTeamReferencesClick();
void ClearPlayerOriginalTeamAbbreviationsClick();

}  // namespace zephra::shell
