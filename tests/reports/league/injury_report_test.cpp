#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "narration/state.h"
#include "reports/league/injury_report.h"
#include "reports/report_file_text.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

class InjuryReportTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    narration::LoadNameTables();
    store::Folders().LeagueFolder = folder_.Path();
  }

  struct Absent {
    const char* last;
    int month;
    int day;
    int injury;
    int suspended;
    int position;  // 0: never fielded
  };

  // Loads the team: its absent players fill the first slots of side 1.
  static void Load(const std::vector<Absent>& absent) {
    const int team = store::Sides().SideTeam[1];
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      store::Sides().SidePlayers(1, slot) = store::PlayerRecord{};
      store::Sides().SidePlayers2(1, slot) = store::PlayerRecord2{};
    }
    int slot = 0;
    for (const Absent& a : absent) {
      store::PlayerRecord& p = store::Sides().SidePlayers(1, ++slot);
      p.LastName.Set(a.last);
      p.FirstName.Set("Al");
      p.Team = static_cast<std::int16_t>(team);
      p.ReturnMonth = static_cast<std::uint8_t>(a.month);
      p.ReturnDay = static_cast<std::uint8_t>(a.day);
      if (a.position != 0) p.Fielding(a.position, 1).G = 40;
      store::Sides().SidePlayers2(1, slot).InjuryType = static_cast<std::uint8_t>(a.injury);
      store::Sides().SidePlayers2(1, slot).Suspended = static_cast<std::uint8_t>(a.suspended);
    }
  }
};

// Twelve injured in a league of thirty teams; a suspended player and one
// whose return month is not a month are left out; the return text is the
// month, the day and padding to nine, then the injury.
TEST_F(InjuryReportTest, CountsPerTeamAndListsEachInjuredPlayer) {
  for (int t = 1; t <= 30; ++t) {
    store::Teams(t).InLeague = 1;
    store::Teams(t).Abbreviation.Set("T" + std::to_string(t));
  }
  std::vector<int> loaded;
  InjuryReport([&loaded](int team, int side) {
    store::Sides().SideTeam[side] = team;
    loaded.push_back(team);
    if (team == 2) {
      std::vector<Absent> absent{{"Ames", 6, 15, 0, 0, 0}, {"Bell", 7, 4, 3, 0, 6}, {"Cole", 5, 1, 0, 1, 2},
                                 {"Dunn", 99, 0, 0, 0, 2}};
      for (int i = 0; i < 10; ++i) absent.push_back({"Extra", 8, 20, 0, 0, 1});
      Load(absent);
    } else {
      Load({});
    }
  });
  EXPECT_EQ(loaded.size(), 30u);
  const std::vector<std::string> lines = ReadReportFileLines();
  ASSERT_EQ(lines.size(), 4u + 12u);
  EXPECT_EQ(lines[0], "League Injury Report");
  EXPECT_EQ(lines[2], "Total: 12 0.4/Team");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], std::string("Ames,Al (T2)").append(20, ' ') + "Jun 15   ");
  EXPECT_EQ(lines[5], std::string("Bell,Al SS (T2)").append(17, ' ') + "Jul 4    (" +
                          narration::Names().InjuryTypeNames[3] + ")");
  EXPECT_TRUE(lines[6].starts_with("Extra,Al P (T2)"));
}

// With no team in the league the total line stands alone.
TEST_F(InjuryReportTest, NoTeamGivesTheTotalAlone) {
  InjuryReport([](int, int) {});
  EXPECT_EQ(ReadReportFileLines(), (std::vector<std::string>{"League Injury Report", "", "Total: 0"}));
}

}  // namespace
}  // namespace zephra::reports
