#include "manager/windows/dialog_decisions.h"

#include "game/decision_provider.h"
#include "game/state.h"
#include "manager/windows/base_coach_window.h"
#include "manager/windows/replay_challenge_window.h"

namespace zephra::manager {

namespace {

class DialogDecisions : public game::DecisionProvider {
 public:
  // A computer side's review too goes through the window, which starts it
  // by itself, so the person sees it.
  bool ChallengeCall() override { return BBReplayChallenge::Offer(); }

  bool AnswerBaseCoach() override {
    const game::GameState& g = game::Game();
    int side = g.Play.Advance.DecidingSide;
    if (side < 1 || side > 2) side = g.Counts.BattingSide;
    if (g.SideManagerType[side] != game::ManagerType::Human) return DecisionProvider::AnswerBaseCoach();
    return BBbasecoach::Ask();
  }
};

DialogDecisions& Dialogs() {
  static DialogDecisions decisions;
  return decisions;
}

}  // namespace

void InstallDialogDecisions() {
  const game::GameState& g = game::Game();
  const bool person = g.SideManagerType[1] == game::ManagerType::Human || g.SideManagerType[2] == game::ManagerType::Human;
  if (person) {
    game::InstallDecisionProvider(&Dialogs());
  } else if (&game::CurrentDecisionProvider() == &Dialogs()) {
    game::InstallDecisionProvider(nullptr);
  }
}

}  // namespace zephra::manager
