/*
 * Opens the modal window where the clubs, date and park of a game are picked, and checks what it
 * shows as the picks are made. The first two tests set the game type and call OpenBbGameTeams2009;
 * the other two build the main window and trigger its menu action. Either way the steps run in a
 * callback registered beforehand, because the opening call returns only once the window has
 * closed, and so each callback finishes by clicking CancelCommand. Clubs 1 and 41 of the demo
 * league serve as visitors and home side.
 */
#include "gamescreen/windows/game_setup/team_choice_window.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTest>
#include <gtest/gtest.h>

#include "game/state.h"
#include "gamescreen/windows/game_setup/openers.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "shell/play_menu/team_choice.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/records/teams/manager_record.h"
#include "store/records/teams/team_record.h"
#include "store/setup/background_picture.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/text_shown_whole.h"
#include "support/windows/window_shot.h"

namespace zephra::gamescreen {
namespace {

class TeamChoiceWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
  }

  // Finds a club's row by its city, since a row number is not a team number. The city has to be in
  // the list, because front() needs at least one match; if two clubs share a city, the first match
  // is taken.
  static int Row(QListWidget* list, int team) {
    return list->row(list->findItems(QString::fromStdString(store::Teams(team).City.Str()), Qt::MatchExactly).front());
  }
};

// An exhibition: the calendar on April 1, a pick shows the team's season
// and city with its summary, the home team's park is selected, and Cancel
// leaves no game in progress.
TEST_F(TeamChoiceWindowTest, AnExhibitionsChoicesShowAsTheyArePicked) {
  game::Game().GameType = game::GameKind::Exhibition;
  platform::ActOnNextModal([&](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "Choose Teams For An Exhibition Game.");
    auto* calendar = window->findChild<QCalendarWidget*>("MonthView");
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate().month(), 4);
    EXPECT_EQ(calendar->selectedDate().day(), 1);
    // The mark belongs to league games; the next test expects it to be visible.
    EXPECT_FALSE(window->findChild<QLabel*>("LeagueGamePicture")->isVisible());
    EXPECT_EQ(window->findChild<QRadioButton*>("DayOption")->text(), "Day Game");
    auto* visitors = window->findChild<QListWidget*>("TEAMList(1)");
    auto* home = window->findChild<QListWidget*>("TEAMList(2)");
    ASSERT_NE(visitors, nullptr);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(window->findChild<QLabel*>("TeamLabel(1)")->text(), "Visiting Team");
    visitors->setCurrentRow(Row(visitors, 1));
    home->setCurrentRow(Row(home, 41));
    // Until a club is picked the label holds a caption such as "Visiting Team"; after the pick it
    // reads season, space, city.
    EXPECT_EQ(window->findChild<QLabel*>("TeamLabel(2)")->text().toStdString(),
              std::to_string(store::Teams(41).Season) + " " + store::Teams(41).City.Str());
    EXPECT_TRUE(window->findChild<QPlainTextEdit*>("TeamRosterPicture(2)")->toPlainText().contains("Ave HR Rbi"));
    auto* parks = window->findChild<QListWidget*>("PARKList");
    ASSERT_GT(parks->count(), 0);
    // List rows count from 0 and ParkPickNumbers from 1, so row 0 is entry 1. The entry gives the
    // park's number, which has to be the home club's own park.
    EXPECT_EQ(store::Ballparks().ParkPickNumbers[parks->currentRow() + 1], store::Teams(41).HomePark);
    window->findChild<QPushButton*>("CancelCommand")->click();
  });
  OpenBbGameTeams2009();
  EXPECT_FALSE(game::Game().GameInProgress);
}

TEST_F(TeamChoiceWindowTest, AnUnscheduledLeagueGameShowsItsMark) {
  game::Game().GameType = game::GameKind::League;
  platform::ActOnNextModal([&](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "Choose Teams For An Unscheduled League Game.");
    EXPECT_TRUE(window->findChild<QLabel*>("LeagueGamePicture")->isVisible());
    // Play is refused twice, and the window stays open each time: first for want of a date, then,
    // once a day is chosen, for want of teams.
    window->findChild<QPushButton*>("PlayCommand")->click();
    EXPECT_EQ(dialogs_.shown.back().text, "You must select a month, day, and year for this game!");
    // The signal is emitted by hand to stand for a click on a day; setting the selected date from
    // code would not emit clicked.
    emit window->findChild<QCalendarWidget*>("MonthView")->clicked(QDate(2019, 5, 10));
    window->findChild<QPushButton*>("PlayCommand")->click();
    // Messages pile up in dialogs_.shown, so back() is the one from the latest press.
    EXPECT_EQ(dialogs_.shown.back().title, "Invalid Game Information") << "no teams picked";
    window->findChild<QPushButton*>("CancelCommand")->click();
  });
  OpenBbGameTeams2009();
}

// Play > "Exhibition" from the main window on a screen of 1024 by 768, two
// clubs picked: at the window's own size and at 1024 by 740 each club's
// summary shows every line whole, none cut at the right or below, and the
// labels and list rows beside it show whole.
TEST_F(TeamChoiceWindowTest, TheClubsSummariesShowEveryLineWhole) {
  shell::ResetShellState();
  // The league's folder is stored and saved as recent league 1 before the main window is built, so
  // that the window finds it there from the start.
  store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
  store::SaveRecentLeagues();
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  // The checks inside the callback prove nothing if the window never opens; this flag makes the
  // test fail in that case.
  bool opened = false;
  platform::ActOnNextModal([&](QWidget* window) {
    opened = true;
    auto* visitors = window->findChild<QListWidget*>("TEAMList(1)");
    auto* home = window->findChild<QListWidget*>("TEAMList(2)");
    visitors->setCurrentRow(Row(visitors, 1));
    home->setCurrentRow(Row(home, 41));
    // Both sizes are worked out before the loop begins, so the first is the window's own size and
    // not one left by a resize.
    for (const QSize size : {window->size(), QSize(1024, 740)}) {
      SCOPED_TRACE(size.width());
      window->resize(size);
      // Lets the layout settle after the resize, since the measurements below depend on it.
      QApplication::processEvents();
      test::SaveWindowShots(*window);
      for (int side = 1; side <= 2; ++side) {
        SCOPED_TRACE(side);
        auto* summary = window->findChild<QPlainTextEdit*>(QString("TeamRosterPicture(%1)").arg(side));
        const QStringList lines = summary->toPlainText().split('\n');
        // Without a minimum, an empty summary would pass the checks on its lines.
        ASSERT_GE(lines.size(), 5) << "the heading and the fielders";
        // The document keeps a margin on both sides of the text: a viewport 300 wide with a margin
        // of 4 leaves 292 for a line.
        const int room = summary->viewport()->width() - 2 * static_cast<int>(summary->document()->documentMargin());
        for (const QString& line : lines) EXPECT_TRUE(test::ShowsWholeOrTipped(*summary, line, line, room));
        // textCursor() returns a copy, so moving these two does not move the widget's own cursor.
        // Their rectangles are in viewport coordinates: a negative top means the first line is
        // scrolled out of sight, and a bottom beyond the viewport's height means the last line is
        // cut.
        QTextCursor first = summary->textCursor();
        first.movePosition(QTextCursor::Start);
        QTextCursor last = first;
        last.movePosition(QTextCursor::End);
        EXPECT_GE(summary->cursorRect(first).top(), 0) << "the first line shows";
        EXPECT_LE(summary->cursorRect(last).bottom(), summary->viewport()->height()) << "and so does the last";
        // A lower bound on the type size, because very small type would pass every check on width
        // and height.
        EXPECT_GE(summary->font().pointSizeF(), 6) << "and can be read";
        auto* label = window->findChild<QLabel*>(QString("TeamLabel(%1)").arg(side));
        EXPECT_TRUE(test::ShowsWholeOrTipped(*label, label->text(), label->text(), label->contentsRect().width()));
        auto* list = window->findChild<QListWidget*>(QString("TEAMList(%1)").arg(side));
        for (int row = 0; row < list->count(); ++row) {
          EXPECT_TRUE(test::ShowsWholeOrTipped(*list, list->item(row)->text(), list->item(row)->text(),
                                               list->viewport()->width() - 4));
        }
      }
    }
    window->findChild<QPushButton*>("CancelCommand")->click();
  });
  // findChild compares object names letter by letter, so the spelling here has to be the action's
  // own. trigger() comes back after the callback has cancelled the window.
  main.findChild<QAction*>("EXHIBTIONGAME")->trigger();
  EXPECT_TRUE(opened);
}

// Play > "Exhibition": the window wears the program's texture, and each
// picked club shows in its colours (the visitors' road pair, the home
// side's home pair): its label in them, its summary in the same two the
// other way round, and the line under the label in its third colour.
TEST_F(TeamChoiceWindowTest, PickedClubsShowInTheirColours) {
  // Saved as the program's background picture before any window is built. Its size of 8 by 8 is
  // how the brush is recognised further down.
  QImage texture(8, 8, QImage::Format_RGB32);
  texture.fill(QColor(120, 80, 40));
  ASSERT_TRUE(texture.save(QString::fromStdString((store::Folders().ProgramFolder / store::kBackgroundPicture).string())));
  // One club's colours twice over: as the records store them, and as the screen should show them.
  struct Club {
    int Side;
    int Team;
    std::int32_t Fore;  // 0x00BBGGRR, as the records keep them
    std::int32_t Back;
    std::int32_t Third;
    QColor ForeSeen;
    QColor BackSeen;
    QColor ThirdSeen;
  };
  // The stored numbers have blue in the high byte and red in the low one. 0x80FFFF is blue 128,
  // green 255, red 255, hence QColor(255, 255, 128); 0x0080FF is blue 0, green 128, red 255, hence
  // QColor(255, 128, 0).
  const Club clubs[] = {
      {1, 1, 0x80FFFF, 0x800000, 0x0080FF, QColor(255, 255, 128), QColor(0, 0, 128), QColor(255, 128, 0)},
      {2, 41, 0x00FFFF, 0x004000, 0xFF00FF, QColor(255, 255, 0), QColor(0, 64, 0), QColor(255, 0, 255)},
  };
  const std::filesystem::path& league = store::Folders().LeagueFolder;
  // The colours are written to the league's files and not set in memory, so they reach the window
  // through the ordinary load; this has to be done before the main window is built.
  store::RecordFile teams(league / store::kTeamFile, 1000);
  store::RecordFile managers(league / store::kManagerFile, store::kManagerRecordLength);
  for (const Club& club : clubs) {
    // The whole record is read, changed and written back, which keeps the club's other fields as
    // they were.
    store::TeamRecord team = teams.Read<store::TeamRecord>(club.Team);
    // The pair the other side would use is a third colour pair, so that
    // the wrong one shows.
    team.HomeForeColor = club.Side == 2 ? club.Fore : 0x000000;
    // For the visitors, club 1, the home pair becomes black on 0x00C000. A label wrongly drawn
    // with it would have the ground (0, 192, 0) and not the expected (0, 0, 128).
    team.HomeBackColor = club.Side == 2 ? club.Back : 0x00C000;
    team.RoadForeColor = club.Side == 1 ? club.Fore : 0x000000;
    team.RoadBackColor = club.Side == 1 ? club.Back : 0xC0C0C0;
    // Colours a user has set: the load's one-time colour repairs are done.
    team.ColorStamp = 7;
    teams.Write(club.Team, team);
    store::ManagerRecord manager = managers.Read<store::ManagerRecord>(club.Team);
    manager.ThirdColor = club.Third;
    manager.RoadColorStamp = 6;
    manager.ColorStamp = 4;
    managers.Write(club.Team, manager);
  }
  shell::ResetShellState();
  store::DataTree().RecentLeagues[1] = league.string();
  store::SaveRecentLeagues();
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  bool opened = false;
  platform::ActOnNextModal([&](QWidget* window) {
    opened = true;
    const QBrush brush = window->palette().brush(QPalette::Window);
    EXPECT_TRUE(window->autoFillBackground());
    EXPECT_EQ(brush.texture().size(), QSize(8, 8)) << "the program's texture";
    for (const Club& club : clubs) {
      SCOPED_TRACE(club.Side);
      auto* list = window->findChild<QListWidget*>(QString("TEAMList(%1)").arg(club.Side));
      list->setCurrentRow(Row(list, club.Team));
      QApplication::processEvents();
      // Reads a control's ground colour from a picture of it, at a pixel close to the corner and
      // so away from the text. A missing control gives an invalid colour, which fails the
      // comparison without a crash.
      const auto seen = [window](const QString& name) {
        auto* control = window->findChild<QWidget*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        if (control == nullptr) return QColor();
        // The text area is grabbed without the edit box around it, whose frame could cover the
        // corner pixel.
        if (auto* text = qobject_cast<QPlainTextEdit*>(control)) control = text->viewport();
        return control->grab().toImage().pixelColor(1, 1);
      };
      EXPECT_EQ(seen(QString("TeamLabel(%1)").arg(club.Side)), club.BackSeen) << "the label's ground";
      // The pair is swapped here: for club 41 the label's ground is (0, 64, 0) and the summary's
      // ground is (255, 255, 0).
      EXPECT_EQ(seen(QString("TeamRosterPicture(%1)").arg(club.Side)), club.ForeSeen) << "the summary's ground";
      EXPECT_EQ(seen(QString("ThirdColorLine(%1)").arg(club.Side)), club.ThirdSeen) << "the third colour";
      auto* label = window->findChild<QLabel*>(QString("TeamLabel(%1)").arg(club.Side));
      // Taken from the palette, since the pixels of drawn letters are blended with the ground.
      EXPECT_EQ(label->palette().color(label->foregroundRole()), club.ForeSeen) << "the label's text";
    }
    window->findChild<QPushButton*>("CancelCommand")->click();
  });
  main.findChild<QAction*>("EXHIBTIONGAME")->trigger();
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace zephra::gamescreen
