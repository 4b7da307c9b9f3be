#include <gtest/gtest.h>

#include <string>

#include "shell/news/news_tables.h"
#include "shell/news/set_news.h"
#include "shell/state.h"
#include "store/league/league_players.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_codec.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/state/sides.h"
#include "store/stats/teams/combo_tables.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "teams/transactions/dashboard.h"
#include "teams/transactions/trade.h"

// A player traded during a season who then plays for his new club has two
// played records of one league: the opening screen's load appends their
// combined line, whose every per-player row must be there.
namespace zephra::shell {
namespace {

class TradedPlayerNewsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    test::OpenShippedDemoLeague(drive_);
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    store::LoadSchedule();
  }

  // The first team of league 1 after `team`.
  static int NextLeagueOneTeam(int team) {
    for (const int t : store::kTeamNumbers) {
      if (t > team && store::Teams(t).InLeague == 1 && store::TeamLeagueByNumber(t) == 1) return t;
    }
    return 0;
  }

  // The slot of side 1's batter with the most replay at-bats.
  static int BusiestBatterSlot() {
    int busiest = 0;
    int most = 0;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!store::IsTeamPlayer(1, slot)) continue;
      const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
      const int atBats = p.Batting(2, 1).AB + p.Batting(2, 2).AB;
      if (p.Pitching[2].G == 0 && atBats > most) {
        most = atBats;
        busiest = slot;
      }
    }
    return busiest;
  }
};

TEST_F(TradedPlayerNewsTest, APlayerTradedWhoThenPlaysForHisNewClubOpensWithHisCombinedLine) {
  ASSERT_GT(test::MarkFirstScheduledDays(3), 0);
  test::PlayMarkedGames(21);
  constexpr int kFrom = 1;
  const int to = NextLeagueOneTeam(kFrom);
  ASSERT_NE(to, 0);
  test::LoadTeamIntoSide(1, kFrom);
  const int slot = BusiestBatterSlot();
  ASSERT_NE(slot, 0) << "a batter of team 1 has played";
  const std::string name = store::Sides().SidePlayers(1, slot).LastName.Str();

  // Traded with his statistics with the new club set to zero, so both his
  // records count games of their own.
  teams::MarkForTrade(kFrom, {slot});
  dialogs_.yesNoAnswers = {true, true};
  ASSERT_TRUE(teams::TradeMarkedPlayers(to));
  const int copy = store::CountLeaguePlayers();
  ASSERT_EQ(store::ReadPlayer(copy).LastName.Str(), name);
  ASSERT_EQ(store::ReadPlayer(copy).Team, to);
  // The clubs' depth charts and lineups made again, as the dashboard's
  // roster tools do, so the new club's manager takes in the newcomer.
  teams::ManagementTools tools;
  tools.Teams = teams::ApplyTo::All;
  tools.PositionDepthChart = true;
  tools.EraseSavedLineups = true;
  teams::ExecuteRosterManagerTools(tools);

  ASSERT_GT(test::MarkFirstScheduledDays(6), 0);
  test::PlayMarkedGames(22);
  ASSERT_GT(store::ReadPlayer(copy).BattingExtra[2].G, 0) << name << " played for his new club";

  LoadLeagueForNews();

  // The combined line stands behind the file's players with the empty
  // extended record a number past the file's end reads as.
  const store::LeaguePlayerTables& all = store::PlayerTables();
  const store::ComboTables& combos = store::Combos();
  int combined = 0;
  for (int n = combos.FilePlayerCount + 1; n <= all.LeaguePlayerCount; ++n) {
    if (store::PlayerTables().LeaguePlayers(n).LastName.Str() == name) combined = n;
  }
  ASSERT_NE(combined, 0);
  const std::string from = store::Teams(kFrom).Abbreviation.Str();
  const std::string with = store::Teams(to).Abbreviation.Str();
  EXPECT_EQ(combos.ComboTeamText(combined), from + "-" + with);
  EXPECT_GE(all.Players2.size(), static_cast<std::size_t>(all.LeaguePlayerCount));
  const std::vector<std::uint8_t> extended = store::EncodeRecord(store::PlayerTables().LeaguePlayers2(combined));
  EXPECT_EQ(extended, std::vector<std::uint8_t>(extended.size(), 0));
  bool listed = false;
  for (int row = 1; row < News().BatterGrid.Rows(); ++row) {
    listed = listed || News().BatterGrid.Cell(row, kBatterPlayer) == std::to_string(combined);
  }
  EXPECT_TRUE(listed) << "the opening screen's batters hold the combined line";
}

}  // namespace
}  // namespace zephra::shell
