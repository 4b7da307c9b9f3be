/*
 * Writes small film and highlight record files into the fixture's folder, then opens the windows
 * that read them and checks what their grids, message boxes and backgrounds show. The fixture
 * points the league folder at that same place, which is how files written by a test reach the
 * windows. A viewer opened by a click is modal, so its handler has to be armed before the click,
 * and has to close the viewer before the click can return.
 */
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "gamescreen/windows/game_over/game_films_window.h"
#include "game/parts/league_files/highlight_record.h"
#include "gamescreen/windows/game_over/highlights_window.h"
#include "narration/startup_tables.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_modal.h"
#include "postgame/state.h"
#include "reports/state.h"
#include "store/records/record_file.h"
#include "store/setup/background_picture.h"
#include "store/setup/folders_state.h"
#include "support/recording/recording_dialogs.h"
#include "support/recording/recording_shell.h"
#include "support/fixtures/store_test.h"

namespace zephra::gamescreen {
namespace {

class FilmAndHighlightWindowsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    narration::LoadNameTables();
    store::Folders().LeagueFolder = folder_.Path();
  }

  // EXPECT is used because ASSERT needs a function that returns void. A missing child is reported
  // by name and null is still returned to the caller.
  template <class W>
  static W* Child(QWidget* window, const char* name) {
    W* child = window->findChild<W*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  // Reads column 0 only, with rows counted from 0. A cell that never got an item gives an empty
  // string.
  static QString Cell(QWidget* window, const char* grid, int row) {
    const QTableWidgetItem* item = Child<QTableWidget>(window, grid)->item(row, 0);
    return item != nullptr ? item->text() : QString();
  }

  test::RecordingDialogs dialogs_;
  test::RecordingShellOpener shell_;  // the package report opens in the system's program
};

TEST_F(FilmAndHighlightWindowsTest, AFilmClickOpensTheViewerOnPageOneAndTheScrollBarPagesIt) {
  store::RecordFile film(folder_ / "0605 Jun 5 A at B.flm", game::kFilmRecordLength);
  // Records are numbered from 1. Page 3 holds "page 3" as its heading and "play 3" in Lines[1], so
  // with page 3 on show grid row 0 is the heading and row 1 reads "play 3".
  for (int n = 1; n <= 3; ++n) {
    game::GameFilmRecord page;
    page.Heading.Set("page " + std::to_string(n));
    page.Lines[1].Set("play " + std::to_string(n));
    page.PageCount = 3;
    film.Write(n, page);
  }
  BBGameFilms list;
  list.show();
  QListWidget* files = Child<QListWidget>(&list, "File1");
  ASSERT_EQ(files->count(), 1);

  QString first;
  QString third;
  platform::ActOnNextModal([&](QWidget* viewer) {
    first = Cell(viewer, "FilmGrid", 0);
    // setValue emits its signal before it returns, so the new page can be read on the next line. A
    // scroll bar clamps to its range, so the value 3 also needs a maximum of at least 3.
    Child<QScrollBar>(viewer, "FilmScroll")->setValue(3);
    third = Cell(viewer, "FilmGrid", 1);
    Child<QPushButton>(viewer, "CancelCommand")->click();
  });
  // A list takes mouse events on its viewport, and visualItemRect is given in the viewport's
  // coordinates.
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(0)).center());
  EXPECT_EQ(first, "page 1");
  EXPECT_EQ(third, "play 3");
  EXPECT_EQ(postgame::Film().PageShown, 3);
}

TEST_F(FilmAndHighlightWindowsTest, ThePackageMustHoldAHighlightBeforeItIsViewed) {
  store::RecordFile file(folder_ / game::kHighlightsFile, game::kHighlightRecordLength);
  game::HighlightRecord r;
  r.Lines[1].Set("a long drive");
  r.Month = 6;
  r.Day = 5;
  file.Write(1, r);

  BBHIGHLIGHT viewer;
  viewer.show();
  EXPECT_EQ(Cell(&viewer, "Grid", 0), "a long drive");
  // Nothing has been put in the package yet, so this click must end in the message box.
  Child<QPushButton>(&viewer, "ViewPrintDiskCommand")->click();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "You Have Not Selected Any Highlights For This Package!");
  EXPECT_EQ(dialogs_.shown[0].title, "No Highlights Selected!");

  Child<QPushButton>(&viewer, "Command1")->click();
  Child<QPushButton>(&viewer, "ViewPrintDiskCommand")->click();
  // The count is still 1: after Command1 the same click raises no second box and goes on to the
  // report.
  EXPECT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(reports::Report().ReportKind, "DATA");
}

// The film list, the film viewer and the highlights viewer wear the
// program's background picture.
TEST_F(FilmAndHighlightWindowsTest, TheViewersWearTheBackgroundPicture) {
  QImage texture(8, 8, QImage::Format_RGB32);
  texture.fill(QColor(120, 80, 40));
  // QImage::save does not create missing folders.
  std::filesystem::create_directories(store::BackgroundPicture().parent_path());
  ASSERT_TRUE(texture.save(QString::fromStdString(store::BackgroundPicture().string()), "JPG"));
  // Both halves must hold: the fill flag without a texture, or a texture without the flag, does
  // not pass.
  const auto textured = [](QWidget* window) {
    return window->autoFillBackground() && !window->palette().brush(QPalette::Window).texture().isNull();
  };
  store::RecordFile film(folder_ / "0605 Jun 5 A at B.flm", game::kFilmRecordLength);
  game::GameFilmRecord page;
  page.PageCount = 1;
  film.Write(1, page);
  store::RecordFile highlights(folder_ / game::kHighlightsFile, game::kHighlightRecordLength);
  highlights.Write(1, game::HighlightRecord{});

  BBGameFilms list;
  list.show();
  bool viewerTextured = false;
  platform::ActOnNextModal([&](QWidget* viewer) {
    // Checked while the viewer is open, and kept in a bool for the expectations after the click.
    viewerTextured = textured(viewer);
    Child<QPushButton>(viewer, "CancelCommand")->click();
  });
  QListWidget* files = Child<QListWidget>(&list, "File1");
  ASSERT_EQ(files->count(), 1);
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(0)).center());
  BBHIGHLIGHT viewer;
  viewer.show();
  EXPECT_TRUE(textured(&list)) << "BBGameFilms";
  EXPECT_TRUE(viewerTextured) << "BBGameFilmViewer";
  EXPECT_TRUE(textured(&viewer)) << "BBHIGHLIGHT";
}

}  // namespace
}  // namespace zephra::gamescreen
