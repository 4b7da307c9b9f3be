#pragma once

#include <string>
#include <vector>

#include "reports/leader_boards/board_choices.h"
#include "reports/leader_boards/board_state.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/stats/teams/combo_tables.h"
#include "support/fixtures/store_test.h"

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

  // A pitcher of `team` with `outs` recorded, `er` earned runs and `ab`
  // at-bats against him by right-handers in the replay season; returns his
  // number, also appended to the pitching candidates.
  int Pitcher(const char* last, int team, int outs, int er, int ab) {
    const int n = Batter(last, team, 0, 0);
    candidates_.pop_back();
    store::PlayerRecord& p = Player(n);
    p.Pitching[2].Outs = static_cast<std::int16_t>(outs);
    p.Pitching[2].ER = static_cast<std::int16_t>(er);
    p.Pitching[2].G = 5;
    p.Against(2, 2).AB = static_cast<std::int16_t>(ab);
    p.BattingExtra[2].G = 0;
    pitchers_.push_back(n);
    return n;
  }

  store::PlayerRecord& Player(int n) { return store::PlayerTables().LeaguePlayers(n); }
  store::PlayerRecord2& Players2(int n) { return store::PlayerTables().LeaguePlayers2(n); }

  std::vector<int> candidates_;
  std::vector<int> pitchers_;
};

}  // namespace zephra::test
