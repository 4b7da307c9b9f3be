#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "game/helpers/matchup_players.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/basics/random.h"
#include "support/fixtures/scoring_test.h"

namespace zephra::test {

// Answers every RandomInt(n) by rule instead of by script: queued answers
// for an n first, then a fixed answer for that n, then n itself (the
// highest draw, which makes most chances fail). Uniform draws give 0.5.
// Suits plays whose many draws matter only at a few places.
class RiggedDraws : public store::DrawSource {
 public:
  RiggedDraws() { store::SetDrawSource(this); }
  ~RiggedDraws() override { store::SetDrawSource(nullptr); }
  RiggedDraws(const RiggedDraws&) = delete;
  RiggedDraws& operator=(const RiggedDraws&) = delete;

  RiggedDraws& Always(int n, int value) {
    fixed_[n] = value;
    return *this;
  }
  RiggedDraws& Next(int n, int value) {
    queued_[n].push_back(value);
    return *this;
  }

  std::optional<int> OfferRandomInt(int n) override {
    std::deque<int>& queue = queued_[n];
    if (!queue.empty()) {
      const int value = queue.front();
      queue.pop_front();
      return value;
    }
    const auto fixed = fixed_.find(n);
    return fixed != fixed_.end() ? fixed->second : std::max(n, 1);
  }
  std::optional<float> OfferNextRandom() override { return 0.5F; }
  std::optional<int> OfferPhraseVariant() override { return 1; }

 private:
  std::map<int, std::deque<int>> queued_;
  std::map<int, int> fixed_;
};

// A game between two computer-managed sides, shown on no screen, for the
// steal and the throws behind runners: runners are the visitors' slots 4..8.
class StealTest : public ScoringTest {
 protected:
  void SetUp() override {
    ScoringTest::SetUp();
    game::GameState& g = game::Game();
    g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
    g.PlayWithoutScreen = true;
    g.Play.CatcherNameText = "Backstop";
    g.Play.Result = game::ResultCode::Steal;
  }

  // Puts runners on the bases, runner slot 3 + base, and who of them goes.
  static void Runners(std::initializer_list<int> bases, std::initializer_list<int> going = {}) {
    game::GameState& g = game::Game();
    ClearRunners();
    for (int base : bases) PutRunner(base, 3 + base);
    g.Counts.BaseSituation = game::BasesFromRunners(g.Counts);
    g.Play.Calls.RunnerGoing = {};
    for (int base : going) g.Play.Calls.RunnerGoing[base] = true;
    g.Play.Calls.RunnersGoing = going.size() > 0;
  }

  // The situation before a fresh pitch: nobody out, no count, an empty
  // cell, no lines and the fielders' game lines cleared.
  static void FreshPlay() {
    game::GameState& g = game::Game();
    g.Counts.Outs = g.Counts.OutsAfterPlay = g.Counts.Balls = g.Counts.Strikes = 0;
    g.Counts.TeamDoublePlays = {};
    g.Sheet.ScoresheetCells(1, 1)[kBatter].Clear();
    g.Play.PlayLineCount = 0;
    g.Scoring = {};
    g.Credits.LastCreditedBatter = 0;
    for (int position = 1; position <= 9; ++position) HomeFielding(position) = {};
  }

  static std::string Cell() { return std::string(game::Game().Sheet.ScoresheetCells(1, 1)[kBatter].View()); }
  static std::string Description() { return std::string(game::Game().Scoring.PlayDescription.View()); }
  static std::string LastLine() { return std::string(game::PlayLineText(game::Game().Play.PlayLineCount)); }
  static store::FieldingStatLine& HomeFielding(int position) { return Player(2, position).Fielding(position, 3); }
};

}  // namespace zephra::test
