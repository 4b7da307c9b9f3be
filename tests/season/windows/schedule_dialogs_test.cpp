/*
 * Drives the schedule editor's menu entries and the dialogs they open, then checks the loaded
 * league tables, the files in the league folder and the rules record on disk against one another.
 * Each test builds a fresh thirty-team league, queues a handler with ActOnNextModal and then
 * triggers a menu action. The handler must be queued first, because it does its work while the
 * dialog is up and the checks after the trigger read what it captured. Messages and yes/no
 * questions go through dialogs_, which records what was shown and supplies answers prepared by the
 * test.
 */
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/qt/qt_modal.h"
#include "season/windows/scheduling/schedule_editor_window.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/records/league/league_rules_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league_tree.h"

namespace zephra::season {
namespace {

namespace fs = std::filesystem;

// Looks a widget up by type and object name among all descendants of the window. A miss is a
// non-fatal failure that names the widget and returns null, so a caller that uses the pointer at
// once relies on the name being present.
template <class W>
W* Child(QWidget* window, const char* name) {
  W* child = window->findChild<W*>(name);
  EXPECT_NE(child, nullptr) << name;
  return child;
}

// Reads record 1 of the rules file afresh instead of the rules in memory, so a test can tell that
// a new schedule name was really written out.
std::string RulesScheduleNameOnDisk() {
  store::LeagueRulesRecord rules;
  store::RecordFile(store::Folders().LeagueFolder / store::kRulesFile, store::kRulesRecordLength).Read(1, rules);
  return rules.RulesScheduleName.Str();
}

// Uses the error-code form of file_size so a missing file gives 0 instead of an exception. A
// comparison with a known non-zero size then fails as an ordinary check.
std::uintmax_t SizeOf(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  return error ? 0 : size;
}

// Picks `name` in a chooser's file list by a click, as a person would.
void ClickFile(QWidget* dialog, const char* name) {
  auto* files = Child<QListWidget>(dialog, "File1");
  const QList<QListWidgetItem*> found = files->findItems(name, Qt::MatchExactly);
  // A fatal check leaves just this helper, which keeps found[0] from being read on an empty list;
  // the calling handler carries on.
  ASSERT_EQ(found.size(), 1) << name;
  // The click goes to viewport coordinates, so the item has to be scrolled into view before its
  // rectangle is taken.
  files->scrollToItem(found[0]);
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(found[0]).center());
}

// Types a folder into a chooser's folder box and confirms it.
void EnterFolder(QWidget* dialog, const fs::path& folder) {
  auto* box = Child<QLineEdit>(dialog, "Dir1");
  box->setFocus();
  // Selecting the text first makes the typed path replace the folder already in the box instead of
  // being inserted into it.
  box->selectAll();
  QTest::keyClicks(box, QString::fromStdString(folder.string()));
  QTest::keyClick(box, Qt::Key_Return);
}

class ScheduleDialogsTest : public test::DataTreeTest {
 protected:
  // The order matters: the data root is set and the league tree is on disk before OpenLeague reads
  // it, and teams and schedule are loaded before the editor is shown. A failed check on games_
  // ends the set-up and skips the test body.
  void SetUp() override {
    DataTreeTest::SetUp();
    store::Folders().DataRoot = DataRoot();
    test::BuildThirtyTeamLeagueTree(DataRoot() / "Seasons");
    store::OpenLeague();
    store::LoadLeagueTeams();
    store::LoadSchedule();
    editor_.show();
    games_ = store::League().ScheduleCount;
    ASSERT_GT(games_, 0);
  }

  void Trigger(const char* entry) { Child<QAction>(&editor_, entry)->trigger(); }

  BBSCHEDULEFORM editor_;
  // The number of games in the untouched schedule, kept so that tests can show that a refusal
  // changed nothing or that a copy kept every game.
  int games_ = 0;
};

TEST_F(ScheduleDialogsTest, ANewBlankScheduleIsCreatedNamedInTheRulesAndLoaded) {
  const fs::path league = store::Folders().LeagueFolder;
  QString offered;
  platform::ActOnNextModal([&](QWidget* dialog) {
    auto* text = Child<QLineEdit>(dialog, "Text1");
    offered = text->text();
    // The blanks around the name are deliberate: the checks below expect Season2027.skd, so the
    // dialog has to trim them and add the extension itself.
    text->setText(" Season2027 ");
    Child<QPushButton>(dialog, "Command1")->click();
  });
  Trigger("Create New Blank Schedule");
  EXPECT_EQ(offered, "NewSchedule");
  EXPECT_TRUE(fs::exists(league / "Season2027.skd"));
  EXPECT_EQ(store::League().ScheduleFileName, "Season2027.skd");
  EXPECT_EQ(RulesScheduleNameOnDisk(), "Season2027.skd");
  // A blank schedule has no games, so a count of 0 shows that the new file replaced the loaded
  // schedule and was not merely created beside it.
  EXPECT_EQ(store::League().ScheduleCount, 0);
}

TEST_F(ScheduleDialogsTest, ARenamedScheduleIsACopyAndARefusedNameKeepsTheDialogOpen) {
  const fs::path league = store::Folders().LeagueFolder;
  const std::string current = store::League().ScheduleFileName;
  const std::uintmax_t size = SizeOf(league / current);
  // SizeOf gives 0 for a missing file, so without this check two missing files would compare as
  // equal below.
  ASSERT_GT(size, 0u);

  bool stayedOpen = false;
  platform::ActOnNextModal([&](QWidget* dialog) {
    auto* text = Child<QLineEdit>(dialog, "Text1");
    EXPECT_EQ(text->text().toStdString(), current);
    // Twenty-seven letters is a name the dialog refuses. The same open dialog then takes "Copy",
    // which shows that a refusal leaves it usable.
    text->setText(QString(27, 'a'));
    Child<QPushButton>(dialog, "Command1")->click();
    // Visibility has to be read between the two clicks, since the second one is accepted and ends
    // the dialog.
    stayedOpen = dialog->isVisible();
    text->setText("Copy");
    Child<QPushButton>(dialog, "Command1")->click();
  });
  Trigger("Edit Schedule Name");
  EXPECT_TRUE(stayedOpen);
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown.front().kind, "message");
  EXPECT_FALSE(fs::exists(league / (std::string(27, 'a') + ".skd")));
  // Equal size, with the old file still present, shows a copy under a new name and not a move or
  // an empty file.
  EXPECT_EQ(SizeOf(league / "Copy.skd"), size);
  EXPECT_TRUE(fs::exists(league / current));
  EXPECT_EQ(store::League().ScheduleFileName, "Copy.skd");
  EXPECT_EQ(RulesScheduleNameOnDisk(), "Copy.skd");
  EXPECT_EQ(store::League().ScheduleCount, games_);

  // Cancel changes nothing.
  platform::ActOnNextModal([&](QWidget* dialog) {
    Child<QLineEdit>(dialog, "Text1")->setText("Other");
    Child<QPushButton>(dialog, "Command2")->click();
  });
  Trigger("Edit Schedule Name");
  EXPECT_FALSE(fs::exists(league / "Other.skd"));
  EXPECT_EQ(store::League().ScheduleFileName, "Copy.skd");
}

TEST_F(ScheduleDialogsTest, TheEditorsFileListShowsTheScheduleTheNameDialogMade) {
  struct Case {
    const char* entry;
    const char* name;
  };
  // Both cases share one editor, so the second starts from the schedule the first made: "Renamed"
  // is a copy of the blank "Fresh".
  for (const Case& c : {Case{"Create New Blank Schedule", "Fresh"}, Case{"Edit Schedule Name", "Renamed"}}) {
    platform::ActOnNextModal([&](QWidget* dialog) {
      Child<QLineEdit>(dialog, "Text1")->setText(c.name);
      Child<QPushButton>(dialog, "Command1")->click();
    });
    Trigger(c.entry);
    const std::string file = std::string(c.name) + ".skd";
    ASSERT_EQ(store::League().ScheduleFileName, file) << c.entry;
    auto* files = Child<QListWidget>(&editor_, "File1");
    // A count of exactly 1 catches both a list that was not refreshed and one that gained the file
    // twice.
    EXPECT_EQ(files->findItems(QString::fromStdString(file), Qt::MatchExactly).size(), 1) << c.entry;
  }
}

// The dialog is kept between imports: the next editor's import opens on the
// folder the last one looked in.
TEST_F(ScheduleDialogsTest, AnImportDialogOpensOnTheFolderTheLastImportShowed) {
  struct Case {
    const char* entry;
    const char* close;
  };
  for (const Case& c : {Case{"Import .csv or .txt Schedule", "CANCELCOMMAND"},
                        Case{"Import Schedule Template", "Command1"}}) {
    // The folder is named after the closing button, so each case has its own, such as
    // Command1-files. The second case therefore cannot pass on a folder left over from the first.
    const fs::path folder = folder_.Path() / (std::string(c.close) + "-files");
    fs::create_directories(folder);
    std::ofstream(folder / "games.csv") << "Apr,5,D,A,B\r\n";
    platform::ActOnNextModal([&](QWidget* dialog) {
      EnterFolder(dialog, folder);
      Child<QPushButton>(dialog, c.close)->click();
    });
    Trigger(c.entry);

    // A second editor is opened while editor_ still exists. Its handler types no folder, so the
    // path it reads must have been carried over from the first import.
    BBSCHEDULEFORM next;
    next.show();
    QString shown;
    int files = 0;
    platform::ActOnNextModal([&](QWidget* dialog) {
      shown = Child<QLineEdit>(dialog, "Dir1")->text();
      files = Child<QListWidget>(dialog, "File1")->findItems("games.csv", Qt::MatchExactly).size();
      Child<QPushButton>(dialog, c.close)->click();
    });
    Child<QAction>(&next, c.entry)->trigger();
    EXPECT_EQ(shown.toStdString(), folder.string()) << c.entry;
    EXPECT_EQ(files, 1) << c.entry;
  }
}

// Return in the folder box only points the file list at the folder typed:
// it presses none of the dialog's buttons.
TEST_F(ScheduleDialogsTest, ReturnInTheFolderBoxOnlyShowsThatFolder) {
  struct Case {
    const char* entry;
    const char* close;
  };
  const fs::path folder = folder_.Path() / "typed";
  fs::create_directories(folder);
  std::ofstream(folder / "games.csv") << "Apr,5,D,A,B\r\n";
  for (const Case& c : {Case{"Import .csv or .txt Schedule", "CANCELCOMMAND"},
                        Case{"Import Schedule Template", "Command1"}}) {
    // Starts each case with an empty record, so a message from the first dialog is not blamed on
    // the second.
    dialogs_.shown.clear();
    bool open = false;
    int files = 0;
    platform::ActOnNextModal([&](QWidget* dialog) {
      EnterFolder(dialog, folder);
      open = dialog->isVisible();
      files = Child<QListWidget>(dialog, "File1")->count();
      // Closes the dialog just when Return has left it open; a dialog that Return closed is
      // reported by the check on open below.
      if (open) Child<QPushButton>(dialog, c.close)->click();
    });
    Trigger(c.entry);
    EXPECT_TRUE(open) << c.entry;
    EXPECT_EQ(files, 1) << c.entry;
    // The conditional avoids calling front() on an empty record when the failure text is put
    // together.
    EXPECT_TRUE(dialogs_.shown.empty()) << c.entry << ": " << (dialogs_.shown.empty() ? "" : dialogs_.shown.front().text);
  }
}

TEST_F(ScheduleDialogsTest, ACsvFileChosenAndConfirmedReplacesTheSchedule) {
  const fs::path folder = folder_.Path() / "imports";
  fs::create_directories(folder);
  const std::string visitor = store::Teams(1).City.Str();
  const std::string home = store::Teams(2).City.Str();
  // Binary mode keeps each written \r\n as it is; text mode on Windows would turn the \n into a
  // second \r\n. The two rows give the month once as a name and once as a number, and swap the two
  // clubs.
  std::ofstream(folder / "games.csv", std::ios::binary)
      << "Apr,5,D," << visitor << "," << home << "\r\n5,6,N," << home << "," << visitor << "\r\n";
  // The answers are used in order: No to the first import click, after which the count must still
  // be games_, and Yes to the second.
  dialogs_.yesNoAnswers = {false, true};
  platform::ActOnNextModal([&](QWidget* dialog) {
    EnterFolder(dialog, folder);
    ClickFile(dialog, "games.csv");
    Child<QPushButton>(dialog, "IMPORTCommand")->click();
    EXPECT_EQ(store::League().ScheduleCount, games_);
    Child<QPushButton>(dialog, "IMPORTCommand")->click();
    Child<QPushButton>(dialog, "SAVECommand")->click();
  });
  Trigger("Import .csv or .txt Schedule");
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown.back().text, "Imported 2 games!");
  const store::LeagueTables& league = store::League();
  ASSERT_EQ(league.ScheduleCount, 2);
  EXPECT_EQ(league.Schedule[1].Month, 4);
  EXPECT_EQ(league.Schedule[1].Day, 5);
  EXPECT_EQ(league.Schedule[1].VisitorTeam, 1);
  // Team 1 visits in the first row and is at home in the second, so this check catches a reader
  // that mixes up the two team columns.
  EXPECT_EQ(league.Schedule[2].HomeTeam, 1);
  EXPECT_EQ(store::DayNight(league.Schedule[1]), 'D');
}

TEST_F(ScheduleDialogsTest, ATemplateClickedAndConfirmedIsImportedAndTheDialogCloses) {
  const fs::path folder = folder_.Path() / "templates";
  fs::create_directories(folder);
  // The template is a copy of the league's current schedule, so a full import must end with the
  // same count of games.
  fs::copy_file(store::Folders().LeagueFolder / store::League().ScheduleFileName, folder / "season.skd");
  bool closed = false;
  dialogs_.yesNoAnswers = {true};
  platform::ActOnNextModal([&](QWidget* dialog) {
    EnterFolder(dialog, folder);
    ClickFile(dialog, "season.skd");
    // Read straight after the click on the file, because a Yes should close the dialog without
    // another button. Command1 is the way out if it is still open, so that the test can end.
    closed = !dialog->isVisible();
    if (!closed) Child<QPushButton>(dialog, "Command1")->click();
  });
  Trigger("Import Schedule Template");
  EXPECT_TRUE(closed);
  // The question comes first and at least one more message follows a finished import; the No case
  // below expects the question alone.
  ASSERT_GE(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[0].kind, "yesno");
  // Every game of a template of this league's own teams is kept.
  EXPECT_EQ(store::League().ScheduleCount, games_);
}

// The template question warns with the error icon, its text its own title;
// No leaves the schedule and keeps the dialog open.
TEST_F(ScheduleDialogsTest, TheTemplateQuestionWarnsWithTheErrorIconAndNoKeepsTheSchedule) {
  const fs::path folder = folder_.Path() / "templates";
  fs::create_directories(folder);
  fs::copy_file(store::Folders().LeagueFolder / store::League().ScheduleFileName, folder / "season.skd");
  bool open = false;
  dialogs_.yesNoAnswers = {false};
  platform::ActOnNextModal([&](QWidget* dialog) {
    EnterFolder(dialog, folder);
    ClickFile(dialog, "season.skd");
    open = dialog->isVisible();
    Child<QPushButton>(dialog, "Command1")->click();
  });
  Trigger("Import Schedule Template");
  EXPECT_TRUE(open);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  // The C++ escape stands for one backslash, so the expected text is the folder, a backslash and
  // the question mark, whatever separator the platform uses.
  const std::string question = "Import schedule season.skd from " + folder.string() + "\\?";
  EXPECT_EQ(dialogs_.shown[0].kind, "yesno");
  EXPECT_EQ(dialogs_.shown[0].text, question);
  EXPECT_EQ(dialogs_.shown[0].title, question);
  EXPECT_EQ(dialogs_.shown[0].icon, platform::DialogIcon::Critical);
  EXPECT_EQ(store::League().ScheduleCount, games_);
}

}  // namespace
}  // namespace zephra::season
