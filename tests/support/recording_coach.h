#pragma once

#include <string>
#include <vector>

#include "engine/decision_provider.h"
#include "engine/state.h"

namespace zephra::test {

// A person at the base coach's window: answers every question the same way
// and keeps the questions he was asked. Installed while it lives.
class RecordingCoach : public engine::DecisionProvider {
 public:
  explicit RecordingCoach(bool answer) : answer_(answer) { engine::InstallDecisionProvider(this); }
  ~RecordingCoach() override { engine::InstallDecisionProvider(nullptr); }
  RecordingCoach(const RecordingCoach&) = delete;
  RecordingCoach& operator=(const RecordingCoach&) = delete;

  bool ChallengeCall() override { return false; }
  bool AnswerBaseCoach() override {
    questions.emplace_back(engine::Game().Play.Advance.BaseCoachQuestion.View());
    return answer_;
  }

  std::vector<std::string> questions;

 private:
  bool answer_;
};

}  // namespace zephra::test
