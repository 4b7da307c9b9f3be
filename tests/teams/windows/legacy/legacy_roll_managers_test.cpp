#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_modal.h"
#include "shell/windows/main_window_program_test.h"
#include "store/basics/random.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/folders_state.h"
#include "support/windows/window_shot.h"

// The club the user manages on the schedule screen is the one he manages in
// the season the legacy roll makes, and no other club becomes his: on its
// schedule, on the screen's tiles and after the program starts again.
namespace zephra::teams {
namespace {

namespace fs = std::filesystem;

class LegacyRollManagersTest : public shell::MainWindowProgramTest {
 protected:
  void SetUp() override {
    MainWindowProgramTest::SetUp();
    store::SeedRandom(306);
    OpenMainWindow();
  }

  void OnScheduleScreen(const std::function<void(QWidget*)>& use) { FromMainMenu("SCHEDULEDGAME", use); }

  // Every side of every game of the open league's schedule file is "H"
  // for `club` and "C" for every other club. Returns the club's games, as
  // "visitors@home" in schedule order.
  static std::string ExpectOnlyTheClubHuman(int club) {
    store::LoadSchedule();
    const store::LeagueTables& league = store::League();
    EXPECT_GT(league.ScheduleCount, 100);
    std::string games;
    int wrong = 0;
    int firstWrong = 0;
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      const store::ScheduleRecord& g = league.Schedule[n];
      const bool right = g.ManagerType[1].Str() == (g.VisitorTeam == club ? "H" : "C") &&
                         g.ManagerType[2].Str() == (g.HomeTeam == club ? "H" : "C");
      if (!right && wrong++ == 0) firstWrong = n;
      if (g.VisitorTeam == club || g.HomeTeam == club) {
        games += std::to_string(g.VisitorTeam) + "@" + std::to_string(g.HomeTeam) + " ";
      }
    }
    EXPECT_EQ(wrong, 0) << "games with a wrong manager letter, the first game " << firstWrong;
    return games;
  }

  // The day's tiles the screen shows: "H" beside the club's name and nowhere
  // else. Returns how many of them the club plays in.
  static int ClubTilesShown(QWidget* screen, int club) {
    const QString city = QString::fromStdString(store::Teams(club).City.Str());
    int shown = 0;
    int clubs = 0;
    for (int t = 0;; ++t) {
      auto* tile = platform::FindControl<QWidget>(screen, "GameShape", t);
      if (tile == nullptr) break;
      if (!tile->isVisible()) continue;
      ++shown;
      for (const char* side : {"Visitor", "Home"}) {
        const std::string label = std::string(side) + "Label";
        const std::string coach = std::string(side) + "GameCoachCommand";
        const QString name = platform::FindControl<QPushButton>(screen, label.c_str(), t)->toolTip().trimmed();
        const bool ours = name.endsWith(city);
        clubs += ours;
        EXPECT_EQ(platform::FindControl<QPushButton>(screen, coach.c_str(), t)->text().toStdString(), ours ? "H" : "C")
            << side << " of tile " << t << ", " << name.toStdString();
      }
    }
    EXPECT_GT(shown, 1);
    return clubs;
  }
};

TEST_F(LegacyRollManagersTest, TheClubSetHumanOnTheScheduleIsTheOnlyHumanClubAfterTheRoll) {
  const fs::path old = store::Folders().LeagueFolder;
  // Every game to the computer, then one club's to the user, on the screen.
  const int club = 3;
  ASSERT_EQ(store::Teams(club).InLeague, 1);
  OnScheduleScreen([&](QWidget* screen) {
    for (QAction* action : screen->findChildren<QAction*>()) {
      if (action->text() == "Set All Managers To Computer(C)") action->trigger();
    }
    auto* favorite = screen->findChild<QComboBox*>("FavoriteTeamList");
    const int entry = favorite->findText(QString::fromStdString(store::Teams(club).City.Str()));
    ASSERT_GT(entry, 0);
    dialogs_.yesNoAnswers = {true};
    emit favorite->activated(entry);
    EXPECT_EQ(dialogs_.shown.back().text, "Set All " + store::Teams(club).City.Str() + " Games To Human Coached?");
  });
  const std::string gamesBefore = ExpectOnlyTheClubHuman(club);
  ASSERT_FALSE(gamesBefore.empty());

  // The bar's "Legacy": "Roll To New Year!", its dashboard closed.
  dialogs_.shown.clear();
  dialogs_.yesNoAnswers.assign(4, true);
  bool rolled = false;
  OnModalWindow("Legacy", [&] { main_->findChild<QAbstractButton*>("MainCommand(13)")->click(); },
                [&](QWidget* legacy) {
                  EXPECT_EQ(legacy->objectName(), "BBLegacyLeague");
                  platform::ActOnNextModal([&](QWidget* dashboard) {
                    rolled = dashboard->objectName() == "BbGeneralManagerDashboard";
                    dashboard->hide();
                  });
                  legacy->findChild<QPushButton*>("RollCommand")->click();
                });
  ASSERT_TRUE(rolled) << (dialogs_.shown.empty() ? std::string("no message") : dialogs_.shown.back().text);
  const fs::path next = store::Folders().LeagueFolder;
  ASSERT_NE(next, old) << "the new season is the active league";
  const std::string gamesAfter = ExpectOnlyTheClubHuman(club);
  EXPECT_NE(gamesAfter, gamesBefore) << "the club took another club's schedule";

  // The new season's first day on the schedule screen.
  int playing = 0;
  OnScheduleScreen([&](QWidget* screen) {
    playing = ClubTilesShown(screen, club);
    test::SaveWindowShots(*screen, "after_roll");
  });
  EXPECT_EQ(playing, 1) << "the club plays on the first day";

  // The program starts again on the new season, the club still the user's.
  StartAgain();
  EXPECT_EQ(store::Folders().LeagueFolder, next);
  EXPECT_EQ(ExpectOnlyTheClubHuman(club), gamesAfter);
  OnScheduleScreen([&](QWidget* screen) { EXPECT_EQ(ClubTilesShown(screen, club), 1); });
}

}  // namespace
}  // namespace zephra::teams
