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
  void Arm() {
    const game::GameState& g = game::Game();
    side_ = g.Counts.FieldingSide;
    pitcher_ = g.Counts.Fielders(side_, 1);
    facedBefore_ = BattersFaced();
    // By the draw's range, in the order the checks draw: whether the checks
    // run at once; the hit batsman's check; the shrug (a durability draw,
    // then a 1 in 4); the line that he is hurt; whether he stays in.
    script_ = {{10, 1}, {5, 1}, {10, 10}, {4, 2}, {10, 2}, {3, 2}};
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

void ArmHurtBatter() { Draws().Arm(); }

bool HurtBatterArmed() { return Draws().Armed(); }

}  // namespace zephra::test
