#include "gamescreen/substitutions/substitution_state.h"
#include "platform/dialogs.h"
#include "store/cursors.h"
#include "store/sides.h"
#include "teams/windows/openers.h"
#include "teams/windows/player_window.h"

namespace zephra::teams {

// Until the player window exists: a notice naming the player.
void ShowBBPLAYER() {
  const int side = store::Cursor().CurrentSide;
  const int slot = gamescreen::Substitutions().PlayerWindow.SelectedPlayerSlot;
  if (!store::PerSlot<store::PlayerRecord>::Contains(side, slot)) return;
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  platform::CurrentDialogs().ShowMessage(
      "The player window for " + p.FirstName.Str() + " " + p.LastName.Str() + " is not built yet.", "BBPLAYER");
}

void OpenBbGeneralManagerDashboard() { platform::TellNotBuilt("BbGeneralManagerDashboard"); }  // the GM dashboard
void OpenBBDRAFT() { platform::TellNotBuilt("BBDRAFT"); }  // the draft
void OpenBBLEAGUERESETTOOLS() { platform::TellNotBuilt("BBLEAGUERESETTOOLS"); }  // the league tools
void OpenBBLegacyLeague() { platform::TellNotBuilt("BBLegacyLeague"); }  // the legacy roll
void OpenBBPARKS() { platform::TellNotBuilt("BBPARKS"); }  // the park data editor
void OpenBBPLAYERSEARCH() { platform::TellNotBuilt("BBPLAYERSEARCH"); }  // the player search
void OpenBBImportParkLayouts() { platform::TellNotBuilt("BBImportParkLayouts"); }  // parks of an older edition
void OpenBBImportTeamColorsNicknamesLogos() {  // team looks from another league
  platform::TellNotBuilt("BBImportTeamColorsNicknamesLogos");
}
void OpenBbImportPlayerPhotoAssignments() {  // photos of a past season
  platform::TellNotBuilt("BbImportPlayerPhotoAssignments");
}

}  // namespace zephra::teams
