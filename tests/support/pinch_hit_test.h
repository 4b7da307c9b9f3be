#pragma once

#include <map>
#include <optional>

#include "game/state.h"
#include "manager/state.h"
#include "store/basics/random.h"
#include "store/state/state.h"
#include "support/lineup_test.h"

namespace zephra::test {

// Answers every draw of one kind alike: RandomInt(n) by a table of n, else
// its default, and every uniform draw the same value. For rules whose
// outcome the test fixes whatever order the draws come in.
class FixedDraws : public store::DrawSource {
 public:
  explicit FixedDraws(int intValue = 1, float uniform = 0.5F) : int_(intValue), uniform_(uniform) {
    store::SetDrawSource(this);
  }
  ~FixedDraws() override { store::SetDrawSource(nullptr); }
  FixedDraws(const FixedDraws&) = delete;
  FixedDraws& operator=(const FixedDraws&) = delete;

  // RandomInt(n) answers `value` (kept within 1..n).
  FixedDraws& Int(int n, int value) {
    byN_[n] = value;
    return *this;
  }

  std::optional<int> OfferRandomInt(int n) override {
    const auto it = byN_.find(n);
    const int value = it != byN_.end() ? it->second : int_;
    return value < 1 ? 1 : value > n ? n : value;
  }
  std::optional<float> OfferNextRandom() override { return uniform_; }
  std::optional<int> OfferPhraseVariant() override { return 1; }

 private:
  int int_;
  float uniform_;
  std::map<int, int> byN_;
};

// The team of ManagerRosterTest (side 1) at bat, without the screen, in the
// 6th inning of a scoreless nine-inning game against a computer defence
// whose right-handed starter (side 2, slot 1) has faced ten batters. Its
// starter (slot 1, right-handed) bats ninth; slots 2..9 play positions 2..9
// and bat first to eighth, right-handed and weak. Its bench: two catchers
// (slots 30, 31), five utility men who hit well and play 3..9 (slots
// 20..24, pinch-hit rank 10) and four rested relievers (slots 40..43).
class PinchHitTest : public LineupTest {
 protected:
  static constexpr int kOther = 2;

  void SetUp() override {
    LineupTest::SetUp();
    game::GameState& g = game::Game();
    game::GameCounts& c = g.Counts;
    ComputerGameUnderWay();
    c.BattingSide = kSide;
    c.FieldingSide = kOther;
    c.Inning = 6;
    store::Teams(kOpponent).Season = 1985;
    OpposingStarter("R");
    store::Sides().SidePlayers(kOther, 1).Pitching[3].BF = 10;

    Pitcher(1, 30, 30, 0, 600, 70).Pitching[1].CG = 3;
    Rested(1, 100);
    PitcherBatsNinth(1);
    g.Lineup.DesignatedHitterSpot[kSide] = 9;
    g.PitchersUsedCount[kSide] = 1;
    g.PitchersUsed(kSide, 1) = 1;
    for (int position = 2; position <= 9; ++position) {
      Fielder(position, position, 120);
      Hitter(position, 400, 80);
      c.Fielders(kSide, position) = position;
      c.BattingOrder(kSide, position - 1) = position;
      c.BattingOrderPosition(kSide, position - 1) = position;
    }
    for (int spot = 1; spot <= 9; ++spot) {
      g.Records.HalfInningStartPositions(kSide, spot) = c.BattingOrderPosition(kSide, spot);
      g.Lineup.SpotPlayerCount(kSide, spot) = 1;
      g.Players.GameEntryCodes(kSide, c.BattingOrder(kSide, spot)) = spot * 20 + 1;
    }
    for (int slot : {30, 31}) BenchCatcher(slot);
    for (int slot = 20; slot <= 24; ++slot) Utility(slot);
    for (int slot = 40; slot <= 43; ++slot) BullpenArm(slot);
    c.BattingSpot[kSide] = 1;
  }

  // His real season against both hands: at-bats and hits, a fifth of the
  // hits for extra bases, a walk every ten at-bats.
  store::PlayerRecord& Hitter(int slot, int atBats, int hits) {
    store::PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
    p.SeasonBatting.AB = static_cast<std::int16_t>(atBats);
    p.SeasonBatting.H = static_cast<std::int16_t>(hits);
    p.SeasonBatting.BB = static_cast<std::int16_t>(atBats / 10);
    for (int hand = 1; hand <= 2; ++hand) {
      store::BattingStatLine& line = p.Batting(1, hand);
      line.AB = static_cast<std::int16_t>(atBats / 2);
      line.H = static_cast<std::int16_t>(hits / 2);
      line.Doubles = static_cast<std::uint8_t>(hits / 10);
      line.BB = static_cast<std::int16_t>(atBats / 20);
    }
    store::UsageTables().AlternateRealityFactor(kSide, slot) = 1;
    return p;
  }

  void Rested(int slot, int pitchCount) {
    store::FatigueTables().EstimatedPitchCount(kSide, slot) = pitchCount;
    store::FatigueTables().PitchLimitToday(kSide, slot) = pitchCount;
    store::FatigueTables().PitchesPerBatter(kSide, slot) = 3.8;
  }

  store::PlayerRecord& BenchCatcher(int slot) {
    Fielder(slot, 2, 60);
    store::PlayerRecord& p = Hitter(slot, 200, 50);
    p.DepthRank(2, 1) = p.DepthRank(2, 2) = 5;
    return p;
  }

  store::PlayerRecord& Utility(int slot) {
    Player(slot);
    store::PlayerRecord& p = Hitter(slot, 400, 140);
    p.PlayerId = static_cast<std::int16_t>(slot);
    p.BattingExtra[1].G = 140;
    for (int position = 3; position <= 9; ++position) {
      p.Fielding(position, 1).G = 20;
      p.DepthRank(position, 1) = p.DepthRank(position, 2) = 5;
    }
    p.PinchHitRank[1] = p.PinchHitRank[2] = 10;
    return p;
  }

  store::PlayerRecord& BullpenArm(int slot) {
    store::PlayerRecord& p = Pitcher(slot, 60, 0, 5, 240, 30);
    p.Pitching[1].BF = 300;
    Rested(slot, 40);
    return p;
  }

  void Score(int own, int theirs) {
    game::Game().Counts.TeamRuns[kSide] = own;
    game::Game().Counts.TeamRuns[kOther] = theirs;
  }

  // The batting spot `spot` comes up.
  void Up(int spot) { game::Game().Counts.BattingSpot[kSide] = spot; }
  int InSpot(int spot) const { return game::Game().Counts.BattingOrder(kSide, spot); }
};

}  // namespace zephra::test
