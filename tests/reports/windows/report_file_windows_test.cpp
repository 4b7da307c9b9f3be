/*
 * Drives the report window's save, HTML, header/footer, print and mail menu items and checks the
 * files and state they leave behind. The fixture puts a small report on disk and shows the window,
 * and a test then triggers a menu action by name. A handler for the next modal window has to be
 * registered before that trigger, because the modal runs inside it and the checks after it read
 * what the handler captured. Message boxes show up in the inherited dialogs_ list.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/qt/controls/qt_folder_file_list.h"
#include "platform/qt/qt_modal.h"
#include "reports/state.h"
#include "reports/windows/stat_report_window.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "support/fixtures/data_tree_test.h"
#include "support/files/raw_file.h"
#include "support/recording/recording_mailer.h"
#include "support/recording/recording_printer.h"

namespace zephra::reports {
namespace {

template <class T>
T* Find(QWidget* window, const char* name) {
  // The check does not stop the test: a wrong name is reported with that name and the null pointer
  // still goes back to the caller.
  T* control = window->findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name;
  return control;
}

void Click(QWidget* window, const char* button) { QTest::mouseClick(Find<QPushButton>(window, button), Qt::LeftButton); }

class ReportFileWindowsTest : public test::DataTreeTest {
 protected:
  // The settings load comes first because it sets the league folder, which is then copied into
  // league_. The report and its kind are in place before show(), since showing reads them. The
  // blanks after "first line" are deliberate: the save tests expect them trimmed.
  void SetUp() override {
    DataTreeTest::SetUp();
    store::LoadSetupFile();
    league_ = store::Folders().LeagueFolder;
    test::WriteRaw(league_ / "ZVQ.txt", "Report Title\r\nfirst line   \r\n");
    store::NoteReportWritten();
    Report().ReportKind = "DATA";
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }
  void Menu(const char* name) { Find<QAction>(&window_, name)->trigger(); }

  std::filesystem::path league_;
  BBSTATREPORT window_;
};

TEST_F(ReportFileWindowsTest, DiskSavesTheReportUnderTheTypedNameInCapitals) {
  test::WriteRaw(league_ / "older.txt", "x");
  bool seen = false;
  // The handler captures locals by reference, which works because it runs while Menu() below is
  // still on the stack. The seen flag proves that it ran at all.
  platform::ActOnNextModal([&](QWidget* save) {
    seen = true;
    EXPECT_EQ(save->objectName(), "BBOrvelSaveFile");
    EXPECT_EQ(save->windowTitle(), "Choose file name and location.");
    EXPECT_EQ(Find<QLabel>(save, "FileNameExtLabel")->text(), ".txt");
    EXPECT_EQ(Find<QLineEdit>(save, "FileNameText")->text(), "");
    // An empty name is refused and the window stays.
    Click(save, "SAVECommand");
    EXPECT_TRUE(save->isVisible());
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "You must enter a file name!");
    // A file's name without its extension goes into the name box.
    auto* files = Find<QListWidget>(save, "File1");
    const QList<QListWidgetItem*> older = files->findItems("older.txt", Qt::MatchExactly);
    ASSERT_EQ(older.size(), 1);
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(older[0]).center());
    EXPECT_EQ(Find<QLineEdit>(save, "FileNameText")->text(), "older");
    Find<QLineEdit>(save, "FileNameText")->setText("myrep");
    Click(save, "SAVECommand");
  });
  Menu("STATDISK");
  EXPECT_TRUE(seen);
  // "myrep" turns into MYREP.TXT, and the three blanks that end the second line of the source are
  // gone.
  EXPECT_EQ(test::ReadRaw(league_ / "MYREP.TXT"), "Report Title\r\nfirst line\r\n");
  EXPECT_TRUE(window_.isVisible());
}

TEST_F(ReportFileWindowsTest, HtmlOverAFileOfTwentyBytesAsksAndCancelLeavesIt) {
  // Twenty letters "o" cannot be mistaken for HTML output, so the later reads tell an untouched
  // file from an overwritten one.
  const std::string old(20, 'o');
  test::WriteRaw(league_ / "MYREP.HTM", old);
  std::string warning;
  platform::ActOnNextModal([&](QWidget* save) {
    EXPECT_EQ(Find<QLabel>(save, "FileNameExtLabel")->text(), ".htm");
    Find<QLineEdit>(save, "FileNameText")->setText("myrep");
    // The inner handler is registered before SAVECommand is clicked, because that click opens the
    // second modal while the first is still running.
    platform::ActOnNextModal([&](QWidget* choice) {
      EXPECT_EQ(choice->objectName(), "BBDISKCHOICE");
      warning = Find<QLabel>(choice, "WarningLabel")->text().toStdString();
      Click(choice, "CancelCommand");
    });
    Click(save, "SAVECommand");
  });
  Menu("HTMLFILE");
  EXPECT_EQ(warning, "Warning , this file already exists!");
  EXPECT_EQ(test::ReadRaw(league_ / "MYREP.HTM"), old);

  platform::ActOnNextModal([&](QWidget* save) {
    Find<QLineEdit>(save, "FileNameText")->setText("myrep");
    platform::ActOnNextModal([&](QWidget* choice) { Click(choice, "OverwriteCommand"); });
    Click(save, "SAVECommand");
  });
  Menu("HTMLFILE");
  EXPECT_TRUE(test::ReadRaw(league_ / "MYREP.HTM").starts_with("<HTML>"));
}

TEST_F(ReportFileWindowsTest, ReportHeaderOkSetsTheTextsAndCancelRemovesThem) {
  platform::ActOnNextModal([&](QWidget* header) {
    EXPECT_EQ(header->windowTitle(), "Report Header/Footer");
    // The trailing blanks test the trimming: the state below holds "My League" without them.
    Find<QLineEdit>(header, "HeaderText")->setText("My League   ");
    Find<QLineEdit>(header, "FooterText")->setText("The end");
    Click(header, "OkCommand");
  });
  Menu("REPORTHEADERMENU");
  EXPECT_EQ(Report().HtmlHeaderText, "My League");
  EXPECT_EQ(Report().HtmlFooterText, "The end");

  // The texts go around the next saved text.
  platform::ActOnNextModal([&](QWidget* save) {
    Find<QLineEdit>(save, "FileNameText")->setText("framed");
    Click(save, "SAVECommand");
  });
  Menu("STATDISK");
  EXPECT_EQ(test::ReadRaw(league_ / "FRAMED.TXT"), "My League\r\nReport Title\r\nfirst line\r\nThe end\r\n");

  // The starting text differs from an empty box, so the check for "" fails if the handler never
  // runs. The reopened window shows an empty header although the state still held "My League", and
  // Cancel then clears both texts.
  std::string shownHeader = "not read";
  platform::ActOnNextModal([&](QWidget* header) {
    shownHeader = Find<QLineEdit>(header, "HeaderText")->text().toStdString();
    Click(header, "CancelCommand");
  });
  Menu("REPORTHEADERMENU");
  EXPECT_EQ(shownHeader, "");
  EXPECT_EQ(Report().HtmlHeaderText, "");
  EXPECT_EQ(Report().HtmlFooterText, "");
}

TEST_F(ReportFileWindowsTest, PrintAndMailSendTheReportOnShow) {
  // The recorder has to exist before the menu item is triggered. Both lines arrive trimmed and as
  // one job.
  test::RecordingPrinter printer;
  Menu("STATPRINT");
  EXPECT_EQ(printer.Texts(), (std::vector<std::string>{"Report Title", "first line"}));
  EXPECT_EQ(printer.jobs, 1);

  test::RecordingMailer mailer;
  Menu("EMAILLEAGUEMEMBERS");
  EXPECT_TRUE(mailer.sent.empty());  // nobody in the address book
  EXPECT_TRUE(dialogs_.shown.empty());
}

}  // namespace
}  // namespace zephra::reports
