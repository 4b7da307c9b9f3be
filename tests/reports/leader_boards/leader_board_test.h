#pragma once

#include <string>
#include <vector>

#include "reports/leader_boards/board_choices.h"
#include "reports/leader_boards/board_state.h"
#include "store/league/league_players.h"
#include "store/league/league_teams.h"
#include "store/stats/combo_tables.h"
#include "support/store_test.h"

namespace zephra::test {

// Players built in memory for the leader board: replay batting lines
// against right-handers, teams with their games played.
class LeaderBoardTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    for (int t = 1; t <= 30; ++t) Team(t, 6, 4);
    reports::LoadLeaderBoard();
    reports::LeaderBoardSetup();
    Board().Zlist.Index = 1;
  }

  static reports::LeaderBoardState& Board() { return reports::Board(); }

  static void Team(int t, int wins, int losses) {
    store::TeamRecord& r = store::Teams(t);
    r.InLeague = 1;
    r.Wins = static_cast<std::int16_t>(wins);
    r.Losses = static_cast<std::int16_t>(losses);
    r.Abbreviation.Set((t < 10 ? "T0" : "T") + std::to_string(t));
  }

  // A batter of `team` with `ab` at-bats, `h` hits and `bb` walks in the
  // replay season; returns his number, also appended to the candidates.
  int Batter(const char* last, int team, int ab, int h, int bb = 0) {
    store::LeaguePlayerTables& all = store::PlayerTables();
    store::PlayerRecord p;
    p.LastName.Set(last);
    p.FirstName.Set("Al");
    p.ShortName.Set(last);
    p.Bats.Set("R");
    p.Throws.Set("R");
    p.Season = 2020;
    p.League = 1;
    p.Team = static_cast<std::int16_t>(team);
    store::BattingStatLine& line = p.Batting(2, 2);
    line.AB = static_cast<std::int16_t>(ab);
    line.H = static_cast<std::int16_t>(h);
    line.BB = static_cast<std::int16_t>(bb);
    p.BattingExtra[2].G = 10;
    all.Players.push_back(p);
    all.Players2.emplace_back();
    const int n = ++all.LeaguePlayerCount;
    store::ComboTables& combos = store::Combos();
    combos.ComboTeamTexts.resize(static_cast<std::size_t>(n) + 1);
    combos.ComboPartMarks.resize(static_cast<std::size_t>(n) + 1, 0);
    candidates_.push_back(n);
    return n;
  }

  store::PlayerRecord& Player(int n) { return store::PlayerTables().LeaguePlayers(n); }

  std::vector<int> candidates_;
};

}  // namespace zephra::test
