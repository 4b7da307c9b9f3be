#pragma once

#include <map>
#include <optional>
#include <utility>

#include "store/basics/random.h"

namespace zephra::test {

// Answers every RandomInt(n) of the chosen bounds with a fixed value and
// leaves every other draw to the seeded generator, so a test pins the few
// draws a long play turns on. Installed while it lives.
class PinnedDraws : public store::DrawSource {
 public:
  explicit PinnedDraws(std::map<int, int> answers) : answers_(std::move(answers)) { store::SetDrawSource(this); }
  ~PinnedDraws() override { store::SetDrawSource(nullptr); }
  PinnedDraws(const PinnedDraws&) = delete;
  PinnedDraws& operator=(const PinnedDraws&) = delete;

  std::optional<int> OfferRandomInt(int n) override {
    const auto it = answers_.find(n);
    return it != answers_.end() ? std::optional<int>(it->second) : std::nullopt;
  }
  std::optional<float> OfferNextRandom() override { return std::nullopt; }
  std::optional<int> OfferPhraseVariant() override { return std::nullopt; }

 private:
  std::map<int, int> answers_;
};

}  // namespace zephra::test
