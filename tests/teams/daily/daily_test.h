/*
 * Common fixture for the daily lineup, starter and roster date tests. A test sets up its games
 * with Schedule, queues replies with Answer before the call that will ask, and afterwards checks
 * the store with Entry and the dialogs with Texts.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "teams/daily/daily_state.h"
#include "teams/daily/daily_store.h"
#include "teams/roster/roster_screen_test.h"

namespace zephra::teams::test {

// The demo league with team 1 on side 1, its daily store empty and a
// schedule of the test's own games.
class DailyTest : public RosterScreenTest {
 protected:
  // The defaults describe an unplayed single away game, so {4, 5, 2} is April 5 at team 2.
  struct Game {
    int Month;
    int Day;
    int Opponent;
    bool Home = false;
    int GameOfDay = 1;
    char Status = 'U';
  };

  void SetUp() override {
    RosterScreenTest::SetUp();
    ClearDailyStore(kTeam, DailyClearKind::All);
    store::League().LeagueRules.UseDailyLineups = 1;
  }

  static void Schedule(const std::vector<Game>& games) {
    store::LeagueTables& league = store::League();
    league.ScheduleCount = 0;
    for (const Game& g : games) {
      // The count is raised first, so the games fill Schedule from index 1.
      store::ScheduleRecord& s = league.Schedule[++league.ScheduleCount];
      // Resets the record, which may still hold a game of the demo league.
      s = store::ScheduleRecord{};
      s.VisitorTeam = static_cast<std::uint8_t>(g.Home ? g.Opponent : kTeam);
      s.HomeTeam = static_cast<std::uint8_t>(g.Home ? kTeam : g.Opponent);
      s.Month = static_cast<std::uint8_t>(g.Month);
      s.Day = static_cast<std::uint8_t>(g.Day);
      s.GameOfDay = static_cast<std::uint8_t>(g.GameOfDay);
      s.Status.Set(std::string(1, g.Status));
    }
  }

  static DailyEntry Entry(int month, int day, int spot, int game = 1) {
    return ReadDailyEntry(kTeam, month, day, spot, game);
  }

  static std::string Name(int slot) { return store::Sides().SidePlayers(1, slot).ShortName.Str(); }

  // A player of the team who has pitched (outs in his real line).
  static store::PlayerRecord& Pitcher(int slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    // Only zero figures are filled in; 30 outs are ten innings.
    if (p.Pitching[1].Outs == 0) p.Pitching[1].Outs = 30;
    if (p.Pitching[1].G == 0) p.Pitching[1].G = 5;
    return p;
  }

  // Answers are taken in the order queued, and one that isn't used waits for a later question.
  void Answer(std::initializer_list<bool> answers) {
    for (bool a : answers) dialogs_.yesNoAnswers.push_back(a);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs_.shown) texts.push_back(shown.text);
    return texts;
  }
};

}  // namespace zephra::teams::test
