/*
 * Drives the "BBPARKS" window through its own widgets and checks what arrives in store::Parks, in
 * the chosen park and in the files. A test opens the window from the "ParkDataMenu" menu and does
 * its work in the lambda it passes along. Choosing a park sets CurrentPark and fills the boxes,
 * and choosing a season then decides which factors the factor boxes show and store. Edits reach
 * the tables at once but the files on SAVECommand, which is why some checks look at the tables and
 * others compare file bytes.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include "park_windows_fixture.h"
#include "platform/qt/qt_text.h"
#include "store/eras_parks/park_tables.h"
#include "store/records/league/park_record.h"
#include "store/setup/background_picture.h"
#include "store/setup/shipped_files.h"
#include "support/source_folders.h"
#include "support/windows/background_texture.h"

// "Edit Ballparks", from "Park Data".
namespace zephra::teams::test {
namespace {

class BallparkEditorTest : public ParkWindowsTest {
 protected:
  // The park at pick-list position `position` chosen by a click.
  static void ChooseRow(QWidget* window, int row) {
    // The list reports a row change when the row really changes. Clearing the choice first makes
    // the click count even when the wanted row is already the current one.
    auto* list = window->findChild<QListWidget*>("PARKLIST");
    list->setCurrentRow(-1);
    list->setCurrentRow(row);
  }
  // The pick-list row of a park.
  static int RowOf(int park) {
    // Pick numbers count from 1 and list rows from 0, so the park at pick position 1 stands in row
    // 0. A park that is not in the list gives -1, and choosing that row would leave nothing
    // chosen.
    for (int p = 1; p <= store::kParkCount; ++p) {
      if (store::Ballparks().ParkPickNumbers[p] == park) return p - 1;
    }
    return -1;
  }
  static void ChooseSeason(QWidget* window, int season) {
    window->findChild<QListWidget*>("YEARLIST")->setCurrentRow(season - store::kFirstFactorSeason);
  }
  static const QString Text(QWidget* window, const QString& name) { return Box(window, name)->text(); }
};

TEST_F(BallparkEditorTest, TheNeutralParkShowsAndKeepsEveryFactorNeutral) {
  // Factors are stored around 100 and shown as the distance from it, so a 130 left standing would
  // show as 30. The off values go in before the opening so that the window has something to bring
  // back to neutral.
  for (const int season : {1876, 1950, 2009, 2050}) store::Parks(1).HitFactors(season, 1) = 130;
  store::Parks(1).InfieldErrorFactors[1950] = 80;
  FromTheMenu("ParkDataMenu", "BBPARKS", [&](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "Edit Ballparks");
    EXPECT_EQ(store::Ballparks().CurrentPark, 1);
    EXPECT_EQ(window->findChild<QListWidget*>("PARKLIST")->count(), 1000);
    for (const int season : {1876, 1950, 2009, 2050}) {
      ChooseSeason(window, season);
      for (const char* name : {"HText(1)", "HText(2)", "DText(1)", "TText(2)", "HRText(1)", "EText"}) {
        EXPECT_EQ(Text(window, name), "0") << name << " " << season;
      }
      EXPECT_EQ(store::Parks(1).HitFactors(season, 1), 100);
      EXPECT_EQ(store::Parks(1).InfieldErrorFactors[season], 100);
    }
    EXPECT_EQ(window->findChild<QGroupBox*>("STATFRAME")->title().startsWith("Neutral"), true);
    EXPECT_TRUE(window->findChild<QLabel*>("Label34")->text().startsWith("Picture files located in "));
  });
}

TEST_F(BallparkEditorTest, BoxesStoreOnlyWhatTheyAcceptAndFactorsClamp) {
  const int park = 2;
  const std::int16_t distance = store::Parks(park).WallDistances[3];
  struct Factor {
    const char* text;
    std::uint8_t stored;
    const char* shown;
  };
  // A typed number is added to 100 and held between 25 and 250: -90 would be 10, is stored as 25
  // and shows as -75, while 200 would be 300, is stored as 250 and shows as 150. Text that is no
  // number counts as 0 and stores 100.
  const Factor factors[] = {{"-90", 25, "-75"}, {"200", 250, "150"}, {"12.5", 112, "12"}, {"abc", 100, "0"}};
  FromTheMenu("ParkDataMenu", "BBPARKS", [&](QWidget* window) {
    ChooseRow(window, RowOf(park));
    // A failed ASSERT returns from this lambda alone. The remaining edits are then skipped, so
    // they cannot land on a wrong park.
    ASSERT_EQ(store::Ballparks().CurrentPark, park);
    EXPECT_EQ(Text(window, "NAMEText"), "Lighthouse Field");
    Leave(window, "DISTANCEText(3)", "650");
    EXPECT_EQ(store::Parks(park).WallDistances[3], distance);
    EXPECT_EQ(Text(window, "DISTANCEText(3)"), QString::number(distance)) << "the stored value is back";
    // 401.5 becomes 402 here while the factor 112.5 below becomes 112, so both agree with rounding
    // a half to the even neighbour.
    Leave(window, "DISTANCEText(3)", "401.5");
    EXPECT_EQ(store::Parks(park).WallDistances[3], 402);
    Leave(window, "HEIGHTText(1)", "61");
    Leave(window, "CapacityText", "200001");
    EXPECT_NE(store::Parks(park).WallHeights[1], 61);
    EXPECT_NE(store::Parks(park).Capacity, 200001);
    ChooseSeason(window, 2000);
    for (const Factor& f : factors) {
      // Factors are stored as the text changes, with no need to leave the box as for the distances
      // above.
      Box(window, "HRText(2)")->setText(f.text);
      EXPECT_EQ(store::Parks(park).HomeRunFactors(2000, 2), f.stored) << f.text;
      // The box may still hold the typed text, so the test goes to another season and back. That
      // fills the box from the table, and "-90" gives way to "-75".
      ChooseSeason(window, 2001);
      ChooseSeason(window, 2000);
      EXPECT_EQ(Text(window, "HRText(2)"), f.shown) << f.text;
    }
    EXPECT_EQ(store::Parks(park).HomeRunFactors(2000, 1), 100) << "the other hand stays";
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user. The signal is therefore sent by hand.
    window->findChild<QComboBox*>("RoofList")->setCurrentIndex(1);
    emit window->findChild<QComboBox*>("RoofList")->activated(1);
    EXPECT_EQ(store::Parks(park).Roof, 1);
  });
}

TEST_F(BallparkEditorTest, AnEraYearPastTheRangeTurnsItsBoxToZero) {
  FromTheMenu("ParkDataMenu", "BBPARKS", [&](QWidget* window) {
    ChooseRow(window, RowOf(3));
    // A valid year goes in first, so that the zero expected afterwards is a change and not the
    // value the era started with.
    Box(window, "ParkEraFirstYearText(2)")->setText("1990");
    EXPECT_EQ(store::Parks(3).EraFirstYears[2], 1990);
    Box(window, "ParkEraFirstYearText(2)")->setText("10000");
    EXPECT_EQ(Text(window, "ParkEraFirstYearText(2)"), "0");
    EXPECT_EQ(store::Parks(3).EraFirstYears[2], 0);
  });
}

TEST_F(BallparkEditorTest, ARenamedParkStaysChosenWhereTheListPutsIt) {
  FromTheMenu("ParkDataMenu", "BBPARKS", [&](QWidget* window) {
    auto* list = window->findChild<QListWidget*>("PARKLIST");
    // The row has to be looked up before the renaming, because the new name changes the order of
    // the list and with it the pick numbers.
    ChooseRow(window, RowOf(3));
    const int before = list->currentRow();
    Leave(window, "NAMEText", "Aardvark Grounds");
    EXPECT_EQ(store::Ballparks().CurrentPark, 3);
    // The neutral park keeps row 0 whatever the other names are, so the first name in the alphabet
    // comes to row 1.
    EXPECT_EQ(list->currentRow(), 1) << "after the neutral park";
    EXPECT_NE(list->currentRow(), before);
    EXPECT_EQ(list->currentItem()->text().trimmed(), "Aardvark Grounds");
    EXPECT_EQ(Text(window, "NAMEText"), "Aardvark Grounds");
    // The search goes by the beginning of the name and ignores case. It also finds the new name of
    // park 3, though nothing has been saved yet.
    Box(window, "SEARCHText")->setText("lighth");
    EXPECT_EQ(store::Ballparks().CurrentPark, 2);
    Box(window, "SEARCHText")->setText("aARDV");
    EXPECT_EQ(store::Ballparks().CurrentPark, 3);
    Box(window, "SEARCHText")->setText("Qqqq");
    EXPECT_EQ(store::Ballparks().CurrentPark, 3) << "no park of that name: the choice stays";
  });
}

TEST_F(BallparkEditorTest, ChoosingAParkSettlesItsLastSeasonAndShowsIt) {
  // A last season of 0 lies before the first one. Choosing the park raises it to 1990 in the table
  // itself, and the season list follows to that year.
  store::Parks(4).FirstYear = 1990;
  store::Parks(4).LastYear = 0;
  FromTheMenu("ParkDataMenu", "BBPARKS", [&](QWidget* window) {
    ChooseRow(window, RowOf(4));
    EXPECT_EQ(store::Parks(4).LastYear, 1990);
    EXPECT_EQ(Text(window, "LASTYEARText"), "1990");
    EXPECT_EQ(window->findChild<QListWidget*>("YEARLIST")->currentItem()->text(), "1990");
  });
}

TEST_F(BallparkEditorTest, SavingTwiceChangesNothingAndAnEditOnlyItsPark) {
  // The bytes to compare with come from a save by the window itself, so differences between the
  // shipped files and the way the window writes them do not count.
  FromTheMenu("ParkDataMenu", "BBPARKS", [&](QWidget* window) { Click(window, "SAVECommand"); });
  const std::vector<char> parks = FileBytes(Program("PARKS"));
  const std::vector<char> user = FileBytes(Program("Parks-User"));
  FromTheMenu("ParkDataMenu", "BBPARKS", [&](QWidget* window) {
    Click(window, "SAVECommand");
    EXPECT_FALSE(window->isVisible());
  });
  EXPECT_EQ(FileBytes(Program("PARKS")), parks);
  EXPECT_EQ(FileBytes(Program("Parks-User")), user);
  FromTheMenu("ParkDataMenu", "BBPARKS", [&](QWidget* window) {
    ChooseRow(window, RowOf(5));
    Leave(window, "DISTANCEText(2)", "377");
    Click(window, "SAVECommand");
  });
  // Park 5 is record 5 of the file, as records are numbered from 1 like the parks. The user file
  // must stay as it was even though a park was edited.
  EXPECT_EQ(ChangedRecords(parks, FileBytes(Program("PARKS")), 2500), std::vector<int>{5});
  EXPECT_EQ(FileBytes(Program("Parks-User")), user);
  EXPECT_EQ(store::Parks(5).WallDistances[2], 377) << "read back";
}

TEST_F(BallparkEditorTest, APictureChosenForAnEraIsStoredAndShown) {
  // The pictures must be in place before the window opens, since the test picks one from its file
  // list.
  store::InstallShippedPictures(zephra::test::ShippedDataFolder() / "pictures");
  FromTheMenu("ParkDataMenu", "BBPARKS", [&](QWidget* window) {
    ChooseRow(window, RowOf(7));
    window->findChild<QRadioButton*>("OptionParkEra(2)")->setChecked(true);
    auto* files = window->findChild<QListWidget*>("ImageFile");
    const auto found = files->findItems("Park9.jpg", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    files->setCurrentItem(found.front());
    Click(window, "NightPhotoCommand");
    // Each era has three picture places in a row and the night picture is the second: era 2 gives
    // 2 * 3 + 1 = 7, and the default era 0 gives index 1.
    EXPECT_EQ(store::Parks(7).EraPhotos[2 * 3 + 1].Str(), "Park9.jpg");
    EXPECT_EQ(window->findChild<QLabel*>("NightImageLabel")->text(), "Night: Park9.jpg");
    EXPECT_NE(store::Parks(7).EraPhotos[1].Str(), "Park9.jpg") << "the default era keeps its own";
    window->findChild<QRadioButton*>("OptionParkEra(0)")->setChecked(true);
    EXPECT_NE(window->findChild<QLabel*>("NightImageLabel")->text(), "Night: Park9.jpg");
  });
}

// "Park Layout" opens the layout window on the park's own picture, the one
// the game screen lays its fielders on, and nothing else of the folder.
TEST_F(BallparkEditorTest, ParkLayoutOpensTheLayoutOfTheParksPicture) {
  store::InstallShippedPictures(zephra::test::ShippedDataFolder() / "pictures");
  FromTheMenu("ParkDataMenu", "BBPARKS", [&](QWidget* window) {
    ChooseRow(window, RowOf(7));
    // The label reads "Day: " and then the file name, so dropping five characters leaves the name.
    // A label shorter than that would make substr throw.
    const std::string picture = platform::FromQString(window->findChild<QLabel*>("DayImageLabel")->text()).substr(5);
    ASSERT_FALSE(picture.empty());
    QWidget* layout = nullptr;
    // The action is set before the click because the layout window is modal: the click does not
    // return until that window has closed.
    platform::ActOnNextModal([&](QWidget* shown) {
      layout = shown;
      EXPECT_EQ(shown->windowTitle().toStdString(), picture);
      // With the file list disabled, the layout cannot be switched to a picture of another park.
      EXPECT_FALSE(shown->findChild<QListWidget*>("ImageFile")->isEnabled());
      EXPECT_TRUE(shown->findChild<QLabel*>("Dlab(1)")->isVisible());
      zephra::test::SaveWindowShots(*shown, "BBPARKALLIGN_from_BBPARKS");
      Click(shown, "Command1");
    });
    Click(window, "AllignCommand");
    ASSERT_NE(layout, nullptr) << "the button opened no window";
    EXPECT_EQ(layout->objectName(), "BBPARKALLIGN");
    EXPECT_TRUE(window->isVisible()) << "the editor stays open";
  });
}

TEST_F(BallparkEditorTest, TheCloseBoxClosesWithoutAQuestionAndTheNextOpeningStartsAfresh) {
  FromTheMenu("ParkDataMenu", "BBPARKS", [&](QWidget* window) {
    ChooseRow(window, RowOf(8));
    Leave(window, "DISTANCEText(1)", "301");
    window->close();
  });
  // The empty check comes first, so the last message is asked for only when there was one.
  EXPECT_TRUE(dialogs_.shown.empty() || LastMessage() != "Exit without saving?");
  EXPECT_NE(store::Parks(8).WallDistances[1], 301) << "read again";
  FromTheMenu("ParkDataMenu", "BBPARKS", [&](QWidget* window) {
    // Neither park 8 nor its season is remembered: the new opening begins at the neutral park and
    // at 2009.
    EXPECT_EQ(store::Ballparks().CurrentPark, 1);
    EXPECT_EQ(window->findChild<QListWidget*>("YEARLIST")->currentItem()->text(), "2009");
  });
}

// The window takes the program's texture behind it when it is built.
TEST_F(BallparkEditorTest, TheWindowWearsTheBackgroundPicture) {
  zephra::test::PlaceBackgroundTexture();
  // Closed by its close box, the window is built afresh at the next opening.
  FromTheMenu("ParkDataMenu", "BBPARKS", [&](QWidget* window) { window->close(); });
  FromTheMenu("ParkDataMenu", "BBPARKS", [&](QWidget* window) {
    zephra::test::ExpectBackgroundTexture(window);
  });
}

TEST_F(BallparkEditorTest, CancelAsksAndYesDropsTheEdits) {
  const std::int16_t distance = store::Parks(6).WallDistances[1];
  FromTheMenu("ParkDataMenu", "BBPARKS", [&](QWidget* window) {
    ChooseRow(window, RowOf(6));
    Leave(window, "DISTANCEText(1)", "333");
    // No answer is waiting here, and the question then counts as answered with No. The Yes is
    // queued just before the second click.
    Click(window, "CANCELCommand");
    EXPECT_EQ(LastMessage(), "Exit without saving?");
    EXPECT_TRUE(window->isVisible()) << "No keeps it open";
    dialogs_.yesNoAnswers = {true};
    Click(window, "CANCELCommand");
    EXPECT_FALSE(window->isVisible());
  });
  // The table itself must hold the old distance again, as the edit had already been stored there
  // when the box was left.
  EXPECT_EQ(store::Parks(6).WallDistances[1], distance);
}

}  // namespace
}  // namespace zephra::teams::test
