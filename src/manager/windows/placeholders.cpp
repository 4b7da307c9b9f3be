#include "gamescreen/substitutions/substitution_state.h"
#include "manager/windows/quick_windows.h"
#include "platform/dialogs.h"

namespace zephra::manager {

void ShowBBQuickPinchHitter() { platform::TellNotBuilt("BBQuickPinchHitter"); }  // the pinch hitter's pick
void ShowBBQuickPinchRunner() { platform::TellNotBuilt("BBQuickPinchRunner"); }  // the pinch runner's pick
void ShowBBQUICKBULLPEN() { platform::TellNotBuilt("BBQUICKBULLPEN"); }  // the bullpen's warm-ups and changes
void ShowBBQUICKFIELDER() { platform::TellNotBuilt("BBQUICKFIELDER"); }  // the fielder's replacement

// Until the window with its designated-hitter box exists: the question alone.
void ShowBBReliefPitcherQuestion() {
  gamescreen::SubstitutionState& s = gamescreen::Substitutions();
  s.ReliefConfirmed = platform::CurrentDialogs().AskYesNo(s.ScratchText, "Please Confirm!");
}

}  // namespace zephra::manager
