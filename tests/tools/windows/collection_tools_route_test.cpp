/*
 * Drives the collection tools through the buttons of the tools form and checks their dialogs,
 * labels and output files. The tests that need a catalog write a few made-up player seasons to the
 * catalog file first, then click the buttons inside the callback given to AltD. The dialogs are
 * answered from dialogs_.yesNoAnswers and recorded in dialogs_.shown. The form outlives a test, so
 * tabs and texts that were changed are put back.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/catalog_season.h"
#include "support/demo_league.h"
#include "support/windows/tools_form_route.h"
#include "support/windows/window_shot.h"
#include "teams/legacy/legacy_state.h"
#include "teams/legacy/rookie_table.h"
#include "tools/data/catalog/catalog_builder.h"

// The rookie file and the classic decade reached as the developer reaches
// them: Alt-D on the main window, then their buttons on the tools form.
namespace zephra::tools {
namespace {

namespace fs = std::filesystem;

// Builds one catalog record. Seasons that share a first and last name stand for the same player's
// career.
store::PlayerRecord Season(const std::string& first, const std::string& last, int season, int age) {
  store::PlayerRecord r = test::CatalogSeason(first, last, season, "L");
  r.Age = static_cast<std::uint8_t>(age);
  r.OriginalTeam.Set("BOS");
  r.TeamMigrated = 251;  // as every catalog record carries it
  r.Team = 7;
  return r;
}

class CollectionToolsRouteTest : public test::ToolsFormRouteTest {
 protected:
  void SetUp() override {
    ToolsFormRouteTest::SetUp();
    // The roll state is shared by the whole process, so it is reset to keep one test's values out
    // of the next.
    teams::Legacy() = teams::LegacyRollState{};
  }
};

TEST_F(CollectionToolsRouteTest, TheRookieFileOfASyntheticCatalogGivesTheRollItsRealRookies) {
  fs::create_directories(data::CatalogFile().parent_path());
  store::RecordFile catalog(data::CatalogFile(), store::kPlayerRecordLength);
  // Old Hand appears twice, so his 2020 season is not his first. That leaves three first seasons
  // among four records: Old Hand 2019, New Face 2020 and Late Comer 2021.
  const store::PlayerRecord seasons[] = {Season("Old", "Hand", 2019, 25), Season("Old", "Hand", 2020, 26),
                                         Season("New", "Face", 2020, 22), Season("Late", "Comer", 2021, 23)};
  // Record numbers start at 1.
  for (long n = 1; const store::PlayerRecord& r : seasons) catalog.Write(n++, r);

  ASSERT_TRUE(AltD([this](QWidget& form) {
    auto* tabs = form.findChild<QTabWidget*>("SSTab1");
    const int kept = tabs->currentIndex();
    tabs->setCurrentIndex(9);
    // A long queue of yes answers, so the test need not know how many questions the two steps ask.
    dialogs_.yesNoAnswers = std::deque<bool>(200, true);
    Click(form, "CreateLegacyRookiesCommand");
    test::SaveWindowShots(form, "legacy");
    // The rookie step works on a rolled league's new season: here the open one.
    store::League().LeagueRules.LegacySeasonNumber = 2;
    // The rookie step adds its players to the season in this folder, so it must be set before the
    // click on LegacyTestCommand(3).
    teams::Legacy().NewSeasonFolder = store::Folders().LeagueFolder;
    Click(form, "LegacyTestCommand(3)");
    tabs->setCurrentIndex(kept);
  }));

  // The checks below index from both ends of the list, so it must hold at least three dialogs.
  ASSERT_GE(dialogs_.shown.size(), 3u);
  EXPECT_EQ(dialogs_.shown[0].text, "Create LegacyBaseballRookies.dat?");
  EXPECT_EQ(dialogs_.shown[dialogs_.shown.size() - 2].text, "Players: 4   Actual Rookies: 3");
  EXPECT_EQ(dialogs_.shown.back().text, "DONE!");
  const store::RecordFile file(store::Folders().ProgramFolder / teams::kRookieFile, store::kPlayerRecordLength);
  // All four seasons are in the file at 1200 bytes each, not just the three rookie ones.
  EXPECT_EQ(file.ByteLength(), 4u * 1200u);

  const store::RecordFile players(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  std::set<std::string> rookies;
  for (int n = 1; n <= players.CountRecordsRounded(); ++n) {
    const store::PlayerRecord p = players.Read<store::PlayerRecord>(n);
    // Players added by the rookie step are known by the team mark R-R; the league's other players
    // are skipped.
    if (p.OriginalTeam.Str() != "R-R") continue;
    EXPECT_EQ(p.Team, store::kFreeAgentTeam);
    rookies.insert(p.FirstName.Str() + " " + p.LastName.Str());
  }
  // Old Hand and Late Comer have first seasons too, but in 2019 and 2021, and neither may be
  // added.
  EXPECT_EQ(rookies, std::set<std::string>{"New Face"});
}

// The question that rebuilds the rookie file and the peak tool's refusal
// of an ordinary league carry the stop sign; the greatest seasons ask plainly.
TEST_F(CollectionToolsRouteTest, TheRookieQuestionAndThePeakRefusalCarryTheErrorIcon) {
  struct Case {
    const char* Button;
    std::string Text;
    std::string Title;
    platform::DialogIcon Icon;
  };
  const Case cases[] = {
      {"CreateLegacyRookiesCommand", "Create LegacyBaseballRookies.dat?", "Create LegacyBaseballRookies.dat?",
       platform::DialogIcon::Critical},
      {"CreatePeakSeasonCommand", "Must Be Peak-Season!", "Must Be Peak-Season!", platform::DialogIcon::Critical},
      {"Create100GreatestSeasonsCommand", "Create BB-Baseball-1001 Greatest Individual Seasons?", "Confirm!",
       platform::DialogIcon::Question},
  };
  ASSERT_TRUE(AltD([this, &cases](QWidget& form) {
    for (const Case& c : cases) {
      // Cleared for each button, so that index 0 is always the dialog of the current case.
      dialogs_.shown.clear();
      // Answering no ends the tool after its question, so exactly one dialog is expected and
      // nothing is built.
      dialogs_.yesNoAnswers = {false};
      Click(form, c.Button);
      ASSERT_EQ(dialogs_.shown.size(), 1u) << c.Button;
      EXPECT_EQ(dialogs_.shown[0].text, c.Text);
      EXPECT_EQ(dialogs_.shown[0].title, c.Title);
      EXPECT_EQ(dialogs_.shown[0].icon, c.Icon) << c.Text;
    }
  }));
}

TEST_F(CollectionToolsRouteTest, TheClassicDecadeTakesItsYearFromTheBoxAndFillsTheLabel) {
  fs::create_directories(data::CatalogFile().parent_path());
  store::RecordFile catalog(data::CatalogFile(), store::kPlayerRecordLength);
  store::PlayerRecord star = Season("Star", "Catcher", 2015, 28);
  // The star belongs to team 1 by its abbreviation, which is why the label checked below starts
  // with that team's city.
  star.OriginalTeam.Set(store::Teams(1).Abbreviation.Str());
  star.OriginalTeamMarker = 99;
  star.SeasonBatting.AB = 500;
  star.BattingExtra[1].G = 140;
  star.Fielding(2, 1).G = 140;
  catalog.Write(1, star);

  ASSERT_TRUE(AltD([this](QWidget& form) {
    auto* year = form.findChild<QLineEdit*>("ClassicYearText");
    ASSERT_NE(year, nullptr);
    const QString kept = year->text();
    // The first click uses the box's original text, which is not accepted as a year. The message
    // joins that text directly to its own words, with no space between.
    Click(form, "CreateClassicDecadeCommand");
    EXPECT_EQ(dialogs_.shown.back().text, "Year Must Be" + kept.toStdString() + "!");
    year->setText("2019");
    // Only the second click reaches a question, so one answer is enough.
    dialogs_.yesNoAnswers = {true};
    Click(form, "CreateClassicDecadeCommand");
    // 2019 is cut down to its decade, 2010s, which also takes in the star's 2015 season. The
    // question is at index 1, after the refusal.
    EXPECT_EQ(dialogs_.shown[1].text, "Create BB Classics2010s?");
    const std::string label = form.findChild<QLabel*>("ClassicLabel")->text().toStdString();
    // Finding the text at position 0 means the label starts with it; whatever follows the count is
    // left open.
    EXPECT_EQ(label.rfind(store::Teams(1).City.Str() + "  1  ", 0), 0u) << label;
    EXPECT_EQ(form.findChild<QPushButton*>("CreateClassicDecadeCommand")->text(), "Create Classic Decade");
    test::SaveWindowShots(form, "classic");
    // The form lives for the whole program; later tests in this process open it fresh.
    year->setText(kept);
    form.findChild<QLabel*>("ClassicLabel")->setText("ClassicLabel");
  }));
  const store::RecordFile players(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  // The league's player file now holds the star alone, so the demo league's players have been
  // replaced.
  ASSERT_EQ(players.CountRecordsRounded(), 1);
  EXPECT_EQ(players.Read<store::PlayerRecord>(1).LastName.Str(), "Catcher");
}

}  // namespace
}  // namespace zephra::tools
