/*
 * Drives the park layout editor from the menu and checks what it writes to ParkLayouts, a file of
 * 1000-byte records numbered from 1. A test picks a picture with Choose, which makes that
 * picture's layout the current one, moves labels with Drag and presses SaveCommand or Command1.
 * Results are then read back from the file, or from the layout choice in the store, which the
 * editor and a running game share. The shipped file holds 16 layouts, so a new one becomes number
 * 17.
 */
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <algorithm>

#include "park_windows_fixture.h"
#include "store/eras_parks/default_park_layout.h"
#include "store/eras_parks/park_layouts.h"
#include "store/eras_parks/park_tables.h"
#include "store/state/game_facts.h"
#include "store/records/league/park_layout_record.h"
#include "store/records/record_file.h"
#include "store/setup/shipped_files.h"
#include "support/source_folders.h"

// The park layout editor, from "Park Layouts".
namespace zephra::teams::test {
namespace {

class ParkLayoutWindowTest : public ParkWindowsTest {
 protected:
  // The editor lists the pictures in the ballpark folder, so they must be installed before a test
  // can choose one by name.
  void SetUp() override {
    ParkWindowsTest::SetUp();
    store::InstallShippedPictures(zephra::test::ShippedDataFolder() / "pictures");
  }
  static fs::path Layouts() { return store::Folders().ProgramFolder / "ParkLayouts"; }
  static fs::path Pictures() { return store::Folders().BallparkFolder; }
  // Reads from the file and not from the table in memory, so it shows a change only once
  // SaveCommand has written it.
  static store::ParkLayoutRecord Record(int n) {
    store::ParkLayoutRecord r;
    store::RecordFile(Layouts(), 1000).Read(n, r);
    return r;
  }
  // Making the item current is what loads the layout. A failed assertion leaves only this
  // function; the caller's next lines still run.
  static void Choose(QWidget* window, const char* picture) {
    auto* list = window->findChild<QListWidget*>("ImageFile");
    const auto found = list->findItems(picture, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << picture;
    list->setCurrentItem(found.front());
  }
  // The label pressed at (5, 5) and let go `by` further, as a mouse drags it.
  static void Drag(QWidget* window, const QString& name, QPoint by) {
    // Both points are in the label's own coordinates, so the release may lie far outside the label
    // and the window.
    auto* label = window->findChild<QLabel*>(name);
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(5, 5) + by);
  }
};

// The bytes to compare with are taken after a first save, not from the shipped file, so whatever a
// plain save settles is already in them. A second save must then change nothing, and a drag must
// change one record.
TEST_F(ParkLayoutWindowTest, SavingTwiceChangesNothingAndADragOnlyItsPicturesRecord) {
  const std::size_t size = FileBytes(Layouts()).size();
  ASSERT_EQ(size, 16000u);
  FromTheMenu("ParkLayoutsMenuy", "BBPARKALLIGN", [&](QWidget* window) {
    Choose(window, "Park3.jpg");
    EXPECT_EQ(window->windowTitle(), "Park3.jpg");
    window->close();
    EXPECT_TRUE(window->isVisible()) << "the close box only beeps";
    Click(window, "SaveCommand");
    EXPECT_FALSE(window->isVisible());
  });
  const std::vector<char> first = FileBytes(Layouts());
  FromTheMenu("ParkLayoutsMenuy", "BBPARKALLIGN", [&](QWidget* window) {
    Choose(window, "Park3.jpg");
    Click(window, "SaveCommand");
  });
  EXPECT_EQ(FileBytes(Layouts()), first);
  FromTheMenu("ParkLayoutsMenuy", "BBPARKALLIGN", [&](QWidget* window) {
    Choose(window, "Park3.jpg");
    Drag(window, "Dlab(7)", QPoint(-2000, -2000));
    // Straight up, so only the scoreboard's height is pushed past the edge; it is kept in
    // SpotPositions[2] and held at 0.
    Drag(window, "ScorePictureLabel", QPoint(0, -2000));
    Click(window, "SaveCommand");
  });
  const std::vector<char> after = FileBytes(Layouts());
  EXPECT_EQ(ChangedRecords(first, after, 1000), std::vector<int>{2}) << "Park3.jpg is the second layout";
  const store::ParkLayoutRecord r = Record(2);
  EXPECT_EQ(r.FielderLabelLeft[7], 0) << "dropped past the left edge";
  EXPECT_EQ(r.FielderLabelTop[7], 0) << "and the top";
  EXPECT_EQ(r.SpotPositions[2], 0);
  EXPECT_EQ(r.FielderLabelLeft[8], 50) << "the others stay";
  EXPECT_EQ(r.OptionsMarker, 'M');
  EXPECT_EQ(r.ExtraOptionMarker, 'M');
  EXPECT_EQ(r.OnDeckMarker, 211);
  // A partial record at the end would escape the loop below, which counts whole records. In each
  // of them bytes 183 to 999 must stay zero.
  ASSERT_EQ(after.size() % 1000, 0u);
  for (std::size_t record = 0; record < after.size() / 1000; ++record) {
    for (std::size_t i = 183; i < 1000; ++i) ASSERT_EQ(after[record * 1000 + i], 0) << record + 1 << " " << i;
  }
}

TEST_F(ParkLayoutWindowTest, ADragMovesTheLabelByTheDropPoint) {
  FromTheMenu("ParkLayoutsMenuy", "BBPARKALLIGN", [&](QWidget* window) {
    Choose(window, "Park2.jpg");
    auto* label = window->findChild<QLabel*>("Dlab(1)");
    const QPoint from = label->pos();
    Drag(window, "Dlab(1)", QPoint(66, 0));
    // The drop point's own height shifts it down: 800 twips over 12000.
    const int y = from.y() + 5;
    // The sum is in twips, 15 to a pixel, and 75 takes off the 5 pixels at which the label was
    // gripped. A label at 295 is dropped at y = 300: 4500 - 75 + 300 - 10 = 4715, and 4715 / 15
    // gives 314 in whole numbers.
    EXPECT_EQ(label->pos(), QPoint(from.x() + 66, (y * 15 - 75 + y * 15 * 800 / 12000 - 10) / 15));
    window->findChild<QComboBox*>("BatterPitcherSizeList")->setCurrentIndex(4);
    Click(window, "SaveCommand");
  });
  const store::ParkLayoutRecord r = Record(1);
  // Spots are kept as percentages of the width: 330 + 66 = 396, and 396 of 660 is 60 percent.
  EXPECT_EQ(r.FielderLabelLeft[1], 60) << "50% of 660 plus 66 pixels";
  EXPECT_EQ(r.ExtraOption, 4);
}

// The name is matched without regard to capitals, so record 1 is edited and no record is added.
// Saving also takes over the new spelling.
TEST_F(ParkLayoutWindowTest, APictureNamedInOtherCapitalsEditsItsRecord) {
  fs::rename(Pictures() / "Park2.jpg", Pictures() / "PARK2.JPG");
  FromTheMenu("ParkLayoutsMenuy", "BBPARKALLIGN", [&](QWidget* window) {
    Choose(window, "PARK2.JPG");
    EXPECT_EQ(store::LayoutChoice().CurrentParkLayout, 1);
    Drag(window, "Baserunner(2)", QPoint(-2000, 0));
    Click(window, "SaveCommand");
  });
  EXPECT_EQ(FileBytes(Layouts()).size(), 16000u) << "no new layout";
  EXPECT_EQ(Record(1).PictureName.Str(), "PARK2.JPG");
  EXPECT_EQ(Record(1).RunnerLabelLeft[2], 0);
}

TEST_F(ParkLayoutWindowTest, ANewPictureStartsFromTheReferenceParksLayout) {
  fs::copy_file(Pictures() / "Park5.jpg", Pictures() / "Zed Park.jpg");
  // The comparison with Record(2) below rests on this choice of reference park.
  ASSERT_EQ(store::LayoutChoice().DefaultLayoutPark, 2) << "the shipped reference park";
  FromTheMenu("ParkLayoutsMenuy", "BBPARKALLIGN", [&](QWidget* window) {
    Choose(window, "Zed Park.jpg");
    EXPECT_EQ(store::LayoutChoice().CurrentParkLayout, 17);
    Click(window, "SaveCommand");
  });
  ASSERT_EQ(FileBytes(Layouts()).size(), 17000u);
  const store::ParkLayoutRecord made = Record(17);
  const store::ParkLayoutRecord reference = Record(2);
  EXPECT_EQ(made.PictureName.Str(), "Zed Park.jpg");
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(made.FielderLabelLeft[i], reference.FielderLabelLeft[i]) << i;
    EXPECT_EQ(made.FielderLabelTop[i], reference.FielderLabelTop[i]) << i;
  }
  EXPECT_EQ(made.RunnerLabelLeft, reference.RunnerLabelLeft);
  EXPECT_EQ(made.BatterLabelTop, reference.BatterLabelTop);
  EXPECT_EQ(made.FenceTopLabelLeft, reference.FenceTopLabelLeft);
  EXPECT_EQ(made.FenceBottomLabelTop, reference.FenceBottomLabelTop);
  EXPECT_EQ(made.LayoutOptions[1], 2) << "no size change";
  EXPECT_EQ(made.SpotPositions[1], 31) << "the loader's scoreboard";
  // Puts the saved file through the loader once more, to show that loading leaves the new layout's
  // values alone.
  store::LoadParkLayouts();
  EXPECT_EQ(store::ParkLayouts().ParkLayoutTable[17].OnDeckLabelLeft, made.OnDeckLabelLeft) << "kept as saved";
}

TEST_F(ParkLayoutWindowTest, ACancelledLayoutIsNotSavedByTheNextOpening) {
  const std::vector<char> before = FileBytes(Layouts());
  FromTheMenu("ParkLayoutsMenuy", "BBPARKALLIGN", [&](QWidget* window) {
    Choose(window, "Park4.jpg");
    Drag(window, "Dlab(3)", QPoint(-2000, 0));
    Click(window, "Command1");
    EXPECT_FALSE(window->isVisible());
  });
  // This opening chooses another picture, the step at which a layout still held from the cancelled
  // opening could be written.
  FromTheMenu("ParkLayoutsMenuy", "BBPARKALLIGN", [&](QWidget* window) {
    Choose(window, "Park6.jpg");
    Click(window, "Command1");
  });
  // A choice of picture saves the one before; Park4.jpg's layout stays.
  const std::vector<char> after = FileBytes(Layouts());
  // Record n starts at byte (n - 1) * 1000, so the third layout, that of Park4.jpg, fills bytes
  // 2000 to 2999.
  EXPECT_EQ(std::vector<char>(after.begin() + 2000, after.begin() + 3000),
            std::vector<char>(before.begin() + 2000, before.begin() + 3000));
}

TEST_F(ParkLayoutWindowTest, ResetLabelsPutsTheReferenceSpotsBackAfterYes) {
  FromTheMenu("ParkLayoutsMenuy", "BBPARKALLIGN", [&](QWidget* window) {
    Choose(window, "Park4.jpg");
    auto* label = window->findChild<QLabel*>("Dlab(2)");
    const QPoint spot = label->pos();
    // Moved away first, so that a refused reset and an accepted one leave the label in different
    // places.
    Drag(window, "Dlab(2)", QPoint(100, -100));
    Click(window, "ResetLabelsCommand");
    EXPECT_EQ(LastMessage(), "Reset Player Labels And Field Markers");
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(dialogs_.shown.back().title, "Reset Player Labels And Field Markers");
    EXPECT_EQ(dialogs_.shown.back().icon, platform::DialogIcon::Critical) << "asked under the stop icon";
    EXPECT_NE(label->pos(), spot) << "No keeps the label";
    // Without a prepared answer the question was taken as No; this one makes the next click a Yes.
    dialogs_.yesNoAnswers = {true};
    Click(window, "ResetLabelsCommand");
    EXPECT_EQ(label->pos(), spot) << "the demo layouts share their spots";
    Click(window, "ResetScoreboardCommand");
    auto* board = window->findChild<QLabel*>("ScorePictureLabel");
    EXPECT_EQ(board->y(), 0);
    // 330 is half of the 660 pixels of width. The middle is compared because the left edge depends
    // on how wide the board is.
    EXPECT_EQ(board->x() + board->width() / 2, 330);
  });
}

// A running game supplies the picture and the layout number through the store, so both are set
// before the window opens, and the list of pictures is locked.
TEST_F(ParkLayoutWindowTest, DuringAGameOnlyTheGamesPictureIsLaidOut) {
  store::LoadParkLayouts();
  store::CurrentGameFacts().GameInProgress = true;
  store::Ballparks().ParkImageFile = "Park3.jpg";
  store::LayoutChoice().CurrentParkLayout = 2;
  FromTheMenu("ParkLayoutsMenuy", "BBPARKALLIGN", [&](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "Park3.jpg");
    EXPECT_FALSE(window->findChild<QListWidget*>("ImageFile")->isEnabled());
    Drag(window, "Dlab(5)", QPoint(-2000, 0));
    Click(window, "SaveCommand");
  });
  EXPECT_EQ(Record(2).FielderLabelLeft[5], 0);
  // 0 stands for no layout, so the editor opens a new one at the end of the file under the game's
  // picture name.
  store::LayoutChoice().CurrentParkLayout = 0;
  store::Ballparks().ParkImageFile = "Park5.jpg";
  FromTheMenu("ParkLayoutsMenuy", "BBPARKALLIGN", [&](QWidget* window) {
    EXPECT_EQ(store::LayoutChoice().CurrentParkLayout, 17) << "a picture the game found no layout for";
    Click(window, "SaveCommand");
  });
  EXPECT_EQ(Record(17).PictureName.Str(), "Park5.jpg");
  // The flag lives in the store and not in the window, so closing the editor does not clear it.
  store::CurrentGameFacts().GameInProgress = false;
}

TEST_F(ParkLayoutWindowTest, TheThousandAndFirstLayoutIsRefused) {
  std::vector<char> bytes = FileBytes(Layouts());
  std::vector<char> full;
  // Fills the file to its limit by repeating the 16 shipped layouts: the copy for i = 16 starts at
  // byte 0 again, the one for i = 17 at byte 1000.
  for (int i = 0; i < 1000; ++i) full.insert(full.end(), bytes.begin() + (i % 16) * 1000, bytes.begin() + (i % 16 + 1) * 1000);
  { std::ofstream(Layouts(), std::ios::binary | std::ios::trunc).write(full.data(), static_cast<std::streamsize>(full.size())); }
  fs::copy_file(Pictures() / "Park5.jpg", Pictures() / "Zed Park.jpg");
  FromTheMenu("ParkLayoutsMenuy", "BBPARKALLIGN", [&](QWidget* window) {
    Choose(window, "Zed Park.jpg");
    EXPECT_EQ(LastMessage(), "The park layout file holds 1000 layouts: no room for another!");
    // The refusal leaves no layout current, so the SaveCommand that follows must not make the file
    // longer.
    EXPECT_EQ(store::LayoutChoice().CurrentParkLayout, 0);
    Click(window, "SaveCommand");
  });
  const std::vector<char> after = FileBytes(Layouts());
  EXPECT_EQ(after.size(), full.size());
  EXPECT_EQ(std::search(after.begin(), after.end(), std::begin("Zed Park"), std::end("Zed Park") - 1), after.end());
}

}  // namespace
}  // namespace zephra::teams::test
