#include "exchange/two_instance/hurt_batter_draws.h"

#include <optional>
#include <utility>
#include <vector>

#include "game/state.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::test {

namespace {

class HurtBatterDraws : public store::DrawSource {
 public:
  // `script`: by the draw's range, the values the checks are to draw.
  void Arm(std::vector<std::pair<int, int>> script) {
    const game::GameState& g = game::Game();
    side_ = g.Counts.FieldingSide;
    pitcher_ = g.Counts.Fielders(side_, 1);
    facedBefore_ = BattersFaced();
    script_ = std::move(script);
    game::Game().ForcedResult.AltFakeText = "HBP";
    armed_ = true;
    store::SetDrawSource(this);
  }
  void Disarm() {
    game::Game().ForcedResult.AltFakeText = "";
    armed_ = false;
    store::SetDrawSource(nullptr);
  }
  bool Armed() const { return armed_; }

  std::optional<int> OfferRandomInt(int n) override {
    const game::GameState& g = game::Game();
    const int faced = BattersFaced();
    if (faced > facedBefore_ + 1 || g.Counts.Fielders(side_, 1) != pitcher_) {
      Disarm();
      return std::nullopt;
    }
    if (faced != facedBefore_ + 1 || g.Play.Result != game::ResultCode::HitByPitch) return std::nullopt;
    // His plate appearance has ended: the next batter is pitched to as
    // the draws decide.
    game::Game().ForcedResult.AltFakeText = "";
    const int runner = g.Counts.RunnerOnBase[1];
    if (runner >= 1 && runner <= store::kRosterSlots && store::Sides().UsedInGame(g.Counts.BattingSide, runner) == 1) {
      Disarm();
      return std::nullopt;
    }
    for (auto entry = script_.begin(); entry != script_.end(); ++entry) {
      if (entry->first != n) continue;
      const int value = entry->second;
      script_.erase(entry);
      return value;
    }
    return std::nullopt;
  }
  std::optional<float> OfferNextRandom() override { return std::nullopt; }
  std::optional<int> OfferPhraseVariant() override { return std::nullopt; }

 private:
  int BattersFaced() const {
    if (pitcher_ < 1 || pitcher_ > store::kRosterSlots) return 0;
    return store::Sides().SidePlayers(side_, pitcher_).Pitching[3].BF;
  }

  int side_ = 0;
  int pitcher_ = 0;
  int facedBefore_ = 0;
  bool armed_ = false;
  std::vector<std::pair<int, int>> script_;
};

HurtBatterDraws& Draws() {
  static HurtBatterDraws draws;
  return draws;
}

}  // namespace

// In the order the checks draw: whether the checks run at once; the hit
// batsman's check; the shrug (a durability draw, then a 1 in 4); the line
// that he is hurt; whether he stays in.
void ArmHurtBatter() { Draws().Arm({{10, 1}, {5, 1}, {10, 10}, {4, 2}, {10, 2}, {3, 2}}); }

// In the order the checks draw: whether the checks run at once; the hit
// batsman's check, which does not fire; the pitcher's, which does; his
// shrug (a durability draw, then a 1 in 3); whether he stays in.
void ArmHurtPitcher() { Draws().Arm({{10, 1}, {5, 2}, {500, 1}, {10, 10}, {3, 2}, {2, 2}}); }

bool HurtBatterArmed() { return Draws().Armed(); }

}  // namespace zephra::test
