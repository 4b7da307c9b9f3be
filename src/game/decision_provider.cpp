#include "game/decision_provider.h"

#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::game {

namespace {

// The computer's answers. A review the crew chief, the booth or a computer
// manager asked for goes ahead; a manager's own challenge is made on a call
// likely enough to be overturned, as the computer makes its own.
class ComputerDecisions : public DecisionProvider {
 public:
  bool ChallengeCall() override {
    const PlayValues& play = Game().Play;
    if (play.CrewChiefReview || play.BoothReview || play.ComputerChallenge) return true;
    return play.ReviewOverturnChance >= store::RandomInt(39);
  }
};

ComputerDecisions& Computer() {
  static ComputerDecisions computer;
  return computer;
}

DecisionProvider*& Installed() {
  static DecisionProvider* installed = nullptr;
  return installed;
}

}  // namespace

bool DecisionProvider::AnswerBaseCoach() {
  bool (*rule)() = Game().Play.Advance.ComputerRule;
  return rule != nullptr && rule();
}

DecisionProvider& CurrentDecisionProvider() { return Installed() != nullptr ? *Installed() : Computer(); }

void InstallDecisionProvider(DecisionProvider* provider) { Installed() = provider; }

}  // namespace zephra::game
