#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "store/basics/display_random.h"
#include "store/basics/random.h"

namespace zephra::test {

// Answers the display draws without a script of their order: RandomInt(n)
// with the value pinned for n, else n itself (a chance of 1/n never comes
// up), and the uniform draws from a list taken round and round. The game's
// draws stay with its generator.
class SteadyDisplayDraws : public store::DrawSource {
 public:
  explicit SteadyDisplayDraws(std::vector<float> uniforms = {0.5f}, std::map<int, int> pinned = {})
      : uniforms_(std::move(uniforms)), pinned_(std::move(pinned)) {
    store::SetDrawSource(nullptr);
    store::SetDisplayDrawSource(this);
  }
  ~SteadyDisplayDraws() override { store::SetDisplayDrawSource(nullptr); }
  SteadyDisplayDraws(const SteadyDisplayDraws&) = delete;
  SteadyDisplayDraws& operator=(const SteadyDisplayDraws&) = delete;

  std::optional<int> OfferRandomInt(int n) override {
    const auto it = pinned_.find(n);
    return it != pinned_.end() ? it->second : std::max(n, 1);
  }
  std::optional<float> OfferNextRandom() override { return uniforms_[next_++ % uniforms_.size()]; }
  std::optional<int> OfferPhraseVariant() override { return std::nullopt; }

 private:
  std::vector<float> uniforms_;
  std::map<int, int> pinned_;
  std::size_t next_ = 0;
};

}  // namespace zephra::test
