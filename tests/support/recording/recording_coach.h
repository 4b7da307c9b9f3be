#pragma once

#include <string>
#include <vector>

#include "game/decision_provider.h"
#include "game/state.h"

namespace zephra::test {

// A person at the base coach's window: answers every question the same way
// and keeps the questions he was asked. Installed while it lives.
class RecordingCoach : public game::DecisionProvider {
 public:
  explicit RecordingCoach(bool answer) : answer_(answer) { game::InstallDecisionProvider(this); }
  ~RecordingCoach() override { game::InstallDecisionProvider(nullptr); }
  RecordingCoach(const RecordingCoach&) = delete;
  RecordingCoach& operator=(const RecordingCoach&) = delete;

  bool ChallengeCall() override { return false; }
  bool AnswerBaseCoach() override {
    questions.emplace_back(game::Game().Play.Advance.BaseCoachQuestion.View());
    return answer_;
  }

  std::vector<std::string> questions;

 private:
  bool answer_;
};

}  // namespace zephra::test
