/*
 * Clicks the all-time leaders menu entry for an encyclopedia named Classic and checks what comes
 * of it. SetUp names that encyclopedia and switches career display on; a test then writes the
 * career file, leaves it out or switches the display off before the click. A report that opens is
 * noted by the base fixture in shown_, a refusal in dialogs_.
 */
#include "shell/menu_reports/all_time_leaders_report.h"

#include "menu_report_test.h"
#include "store/league/league_tables.h"
#include "store/records/players/career_record.h"
#include "store/records/record_file.h"
#include "store/setup/setup_state.h"
#include "support/recording/recording_dialogs.h"

namespace zephra::shell {
namespace {

class AllTimeLeadersReportTest : public test::MenuReportTest {
 protected:
  void SetUp() override {
    MenuReportTest::SetUp();
    store::Setup().EncyclopediaNames[1] = "Classic";
    store::League().LeagueRules.DisplayCareerStats = 1;
  }
  // The end of the name is the encyclopedia name given in SetUp, so the two must change together.
  static std::filesystem::path CareerFile() { return store::Folders().DataRoot / "Career-Classic"; }

  // Three careers: one of a league player (Test Player3), two retired.
  static void Careers() {
    store::RecordFile file(CareerFile(), store::kCareerRecordLength);
    const char* names[][2] = {{"Test", "Player3"}, {"Old", "Timer"}, {"Long", "Ago"}};
    // Averages rise with k while home runs fall: 1500 of 5000 is .300 with 200 home runs, 1900 of
    // 6000 is .317 with 100. Only k = 1 has pitched; 900 earned runs in 7500 outs make 900 x 27 /
    // 7500 = 3.24.
    for (int k = 0; k < 3; ++k) {
      store::CareerRecord c;
      c.FirstName = names[k][0];
      c.LastName = names[k][1];
      c.Games = 1500 + 100 * k;
      c.AtBats = 5000 + 500 * k;
      c.Hits = 1500 + 200 * k;
      c.Doubles = static_cast<std::int16_t>(300 + 10 * k);
      c.HomeRuns = static_cast<std::int16_t>(200 - 50 * k);
      c.Walks = 600;
      c.RunsBattedIn = 900 + 30 * k;
      c.PitchingGames = k == 1 ? 400 : 0;
      c.Outs = k == 1 ? 7500 : 0;
      c.Wins = static_cast<std::int16_t>(k == 1 ? 180 : 0);
      c.EarnedRuns = k == 1 ? 900 : 0;
      // Record numbers start at 1, the loop at 0.
      file.Write(k + 1, c);
    }
  }
  zephra::test::RecordingDialogs dialogs_;
};

TEST_F(AllTimeLeadersReportTest, TheListsMatchTheirGolden) {
  Careers();
  AllTimeLeadersClick();
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(shown_.kind, "DATABASE");
  ExpectGolden(shown_.lines, "all_time_leaders.txt");
  bool marked = false;
  // Checked apart from the golden, since ExpectGolden compares nothing while it is rewriting its
  // file.
  for (const std::string& line : shown_.lines) marked = marked || line.find("Test Player3*") != std::string::npos;
  EXPECT_TRUE(marked) << "an active batter is marked";
}

TEST_F(AllTimeLeadersReportTest, WithoutCareersTheEncyclopediaIsNamed) {
  AllTimeLeadersClick();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "A career encyclopedia does not exist for Classic.");
  EXPECT_EQ(dialogs_.shown[0].title, "Invalid Choice!");
  EXPECT_EQ(shown_.shown, 0);
  EXPECT_TRUE(std::filesystem::exists(CareerFile())) << "left behind empty";
  EXPECT_EQ(std::filesystem::file_size(CareerFile()), 0u);
}

TEST_F(AllTimeLeadersReportTest, TheLeagueRulesMayHideCareers) {
  store::League().LeagueRules.DisplayCareerStats = 0;
  AllTimeLeadersClick();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "A career stat displays are not selected in your league rules.");
  // Unlike the refusal for missing careers, this one leaves no empty file behind.
  EXPECT_FALSE(std::filesystem::exists(CareerFile()));
}

}  // namespace
}  // namespace zephra::shell
