#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/qt/qt_modal.h"
#include "store/basics/numbers.h"
#include "store/files/read_only_folder.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/league/league_rules_record.h"
#include "store/records/league/schedule_record.h"
#include "store/records/players/player_record.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "support/demo_league.h"
#include "support/windows/tools_form_route.h"
#include "support/windows/window_shot.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/seasons/databank_1882.h"
#include "tools/data/seasons/season_assembly.h"

// The season tools reached as the developer reaches them: Alt-D on the main
// window, then the tool's button on the tools form.
namespace zephra::tools {
namespace {

namespace fs = std::filesystem;

class SeasonToolsRouteTest : public test::ToolsFormRouteTest {
 protected:
  // Alt-D, a click on `button` of the form, and Exit. False when no form showed.
  bool ClickOnForm(const char* button) {
    return AltD([button](QWidget& form) { Click(form, button); });
  }

  // Alt-D, the tab captioned `tab` brought to the front, a click on `button`
  // seen on it, and Exit.
  bool ClickOnTab(const char* tab, const char* button) {
    return AltD([tab, button](QWidget& form) {
      auto* tabs = form.findChild<QTabWidget*>("SSTab1");
      ASSERT_NE(tabs, nullptr);
      int index = 0;
      while (index < tabs->count() && tabs->tabText(index) != tab) ++index;
      ASSERT_LT(index, tabs->count()) << tab;
      const int kept = tabs->currentIndex();
      tabs->setCurrentIndex(index);
      QApplication::processEvents();
      auto* clicked = form.findChild<QPushButton*>(button);
      ASSERT_NE(clicked, nullptr) << button;
      EXPECT_TRUE(clicked->isVisible()) << button;
      test::SaveWindowShots(form, tab);
      clicked->click();
      QApplication::processEvents();
      tabs->setCurrentIndex(kept);
    });
  }

  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& message : dialogs_.shown) texts.push_back(message.text);
    return texts;
  }
};

std::uintmax_t SizeOf(const fs::path& file) { return fs::exists(file) ? fs::file_size(file) : 0; }

TEST_F(SeasonToolsRouteTest, TheHistoricalImportAnsweredNoWritesNothing) {
  const fs::path input = data::InputFolder(data::InputSet::HistoricalDatabase);
  fs::create_directories(input);
  fs::copy_file(test::SourceFolder() / "data/sources/baseballdatabank/Teams.csv", input / "teams.csv");
  ASSERT_TRUE(ClickOnForm("ImportHistoricalSeasonsCommand"));
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown[0].kind, "yesno");
  EXPECT_EQ(dialogs_.shown[0].text, "Create Seasons?");
  EXPECT_FALSE(fs::exists(data::ToolSeasonsFolder()));
}

// The button on the shipped 1882 tables, copied where the tool reads them:
// without a schedule text it stops naming the one it looked for; with it, it
// builds the American Association whole on disk, names the seasons the
// tables hold no players of, and ends with its closing message. The season
// heads the recent leagues with the demo league after it, the main window
// shows its clubs, and a seeded game plays in it.
TEST_F(SeasonToolsRouteTest, TheHistoricalImportBuildsTheShipped1882AmericanAssociationWhole) {
  const std::string demo = store::DataTree().RecentLeagues[1];
  data::test_1882::CopyTables(data::InputFolder(data::InputSet::HistoricalDatabase));
  const fs::path folder = data::SeasonFolder(1882, "AmericanAssociation");

  dialogs_.yesNoAnswers = {true};
  ASSERT_TRUE(ClickOnTab("Misc-OLD", "ImportHistoricalSeasonsCommand"));
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_NE(dialogs_.shown[1].text.find("1882SKED.txt is missing!"), std::string::npos) << dialogs_.shown[1].text;
  EXPECT_FALSE(fs::exists(folder));

  data::test_1882::WriteSchedule(data::InputFolder(data::InputSet::GameLogArchive) / "1882SKED.txt");
  dialogs_.shown.clear();
  dialogs_.yesNoAnswers = {true};
  ASSERT_TRUE(ClickOnTab("Misc-OLD", "ImportHistoricalSeasonsCommand"));
  const std::uintmax_t players = SizeOf(folder / store::kPlayerFile) / store::kPlayerRecordLength;
  EXPECT_GT(players, 60u);
  std::string leftOut = "The tables in " + data::InputFolder(data::InputSet::HistoricalDatabase).string() +
                        " hold no players of these seasons, not built:";
  for (const char* season : {"1883 American Association", "1884 American Association", "1885 American Association",
                             "1886 American Association", "1887 American Association", "1888 American Association",
                             "1889 American Association", "1890 American Association", "1891 American Association",
                             "1914 Federal League", "1915 Federal League", "1884 Union Association",
                             "1890 Players League"}) {
    leftOut += std::string("\n") + season;
  }
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Create Seasons?", leftOut,
                                               data::FolderText(folder) + ": " +
                                                   store::Str(static_cast<std::int64_t>(players)) + " Players!"}));
  EXPECT_FALSE(fs::exists(data::SeasonFolder(1883, "AmericanAssociation")));
  EXPECT_FALSE(store::KeptReadOnly(folder));
  EXPECT_GE(SizeOf(folder / store::kRulesFile), 1000u);
  EXPECT_EQ(SizeOf(folder / store::kPlayerFile), players * store::kPlayerRecordLength);
  EXPECT_EQ(SizeOf(folder / store::kDefaultScheduleFile), 30u * store::kScheduleRecordLength);
  ASSERT_TRUE(store::ReadRecentLeagues());
  EXPECT_EQ(store::DataTree().RecentLeagues[1], data::FolderText(folder));
  EXPECT_EQ(store::DataTree().RecentLeagues[2], demo);

  // The main window, active again, shows the new season's clubs.
  main_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main_));
  QApplication::processEvents();
  EXPECT_EQ(store::Folders().LeagueFolder, fs::path(data::FolderText(folder)));
  EXPECT_EQ(store::League().LeagueRules.League1Name.Str(), "American Association");
  std::vector<std::string> slabs;
  for (int i = 1;; ++i) {
    const QLabel* slab = main_.findChild<QLabel*>(QString("Slab(%1)").arg(i));
    if (slab == nullptr) break;
    if (slab->isVisible()) slabs.push_back(slab->text().toStdString());
  }
  test::SaveWindowShots(main_, "1882");
  for (int team = 1; team <= 6; ++team) {
    const std::string city = store::Teams(team).City.Str();
    bool named = false;
    for (const std::string& text : slabs) named = named || text.find(city) != std::string::npos;
    EXPECT_TRUE(named) << city;
  }

  // A seeded game of the schedule plays to its end.
  data::test_1882::PlayFirstGame();
}

}  // namespace
}  // namespace zephra::tools
