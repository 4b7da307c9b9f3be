#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/qt/qt_modal.h"
#include "season/schedule_builder/schedule_flags.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "support/demo_league.h"
#include "support/windows/tools_form_route.h"
#include "support/windows/window_shot.h"
#include "tools/data/kit/input_folders.h"
#include "tools/windows/tools_form_controls.h"

// The schedule and daily-lineup tools reached as the developer reaches
// them: Alt-D on the main window, then the tool's button on the form.
namespace zephra::tools {
namespace {

namespace fs = std::filesystem;

class ScheduleToolsWindowTest : public test::ToolsFormRouteTest {
 protected:
  // Alt-D; `act` works on the form, which is then left by Exit on its front
  // tab: the form lives for the run and opens on that tab the next time.
  bool AltD(const std::function<void(QWidget& form)>& act) {
    return ToolsFormRouteTest::AltD([&act](QWidget& form) {
      act(form);
      form.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(kFrontTab - 1);
    });
  }

  // Clicks the form's button; the name of the window it opens modally
  // ("" for none), which `look` sees before it is closed.
  static std::string Press(QWidget& form, const char* name, const std::function<void(QWidget&)>& look = {}) {
    auto* button = form.findChild<QPushButton*>(name);
    EXPECT_NE(button, nullptr) << name;
    if (button == nullptr) return {};
    std::string opened;
    platform::ActOnNextModal([&opened, &look](QWidget* window) {
      opened = window->objectName().toStdString();
      if (look) look(*window);
      window->hide();
    });
    button->click();
    QApplication::processEvents();
    platform::ActOnNextModal({});
    return opened;
  }

  static void WriteArchive(const std::string& name, const std::string& text) {
    const fs::path folder = data::InputFolder(data::InputSet::GameLogArchive);
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << text;
  }

  std::string Code(int team) const { return store::Teams(team).Abbreviation.Str(); }
};

TEST_F(ScheduleToolsWindowTest, TheMakeupScheduleEndsOnTheScheduleWindowAndScheduleTestOnThePresetScheduler) {
  const std::string visitors = Code(1);
  const std::string home = Code(2);
  WriteArchive("2019Sked.txt", "20190405,0,Fri," + visitors + ",NL,1," + home + ",NL,1,D,Rain,20190410\n" +
                                   "20190406,0,Sat," + home + ",NL,1," + visitors +
                                   ",NL,1,N,Rain; No makeup played,\n");
  ASSERT_TRUE(AltD([this](QWidget& form) {
    form.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(4);
    EXPECT_EQ(Press(form, "ReferenceScheduleCommand", [](QWidget& window) { test::SaveWindowShots(window, "schedule"); }),
              "BBSCHEDULEFORM");
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(dialogs_.shown.back().text, "Original: 2  As-Played: 1\n\nClick As-Played In Schedule!");
    EXPECT_EQ(store::League().LeagueRules.RulesScheduleName.Str(), "BB2019-AS-PLAYED-SCHEDULE.SKD");

    season::ScheduleFlags().SchedulerDefaultsPending = 0;
    form.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(7);
    test::SaveWindowShots(form, "tools");
    EXPECT_EQ(Press(form, "ScheduleTestCommand"), "VAVuvozadir2019");
    EXPECT_EQ(season::ScheduleFlags().SchedulerDefaultsPending, 0) << "the scheduler took its presets";
  }));
}

// A stop leaves the schedule window closed; the builder and the day-game
// list tell their counts; the old lineups count their games on the button.
TEST_F(ScheduleToolsWindowTest, TheArchiveToolsRunFromTheirButtonsAndAStopOpensNoWindow) {
  WriteArchive("2019Sked.txt", "20190405,0,Fri," + Code(1) + ",NL,1,QQQ,NL,1,D,,\n");
  ASSERT_TRUE(AltD([this](QWidget& form) {
    EXPECT_EQ(Press(form, "ReferenceScheduleCommand"), "");
    EXPECT_EQ(dialogs_.shown.back().title, "Tool Stopped");
    EXPECT_EQ(Press(form, "SKEDBUILDER"), "");
    EXPECT_EQ(dialogs_.shown.back().text, "Unaasigned Import for: QQQ");
    WriteArchive("2019Sked.txt", "20190405,0,Fri," + Code(1) + ",NL,1," + Code(2) + ",NL,1,D,,\n");
    Press(form, "SKEDBUILDER");
    EXPECT_EQ(dialogs_.shown.back().text, "1 Games!");
    Press(form, "ArchiveCreateDayGameListCommand");
    EXPECT_EQ(dialogs_.shown.back().text, "0") << "no season of 1935..2013 in the folder";
  }));
}

}  // namespace
}  // namespace zephra::tools
