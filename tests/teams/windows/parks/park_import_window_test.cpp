/*
 * Drives the park import window from the main window's menu and checks what reaches the program's
 * own park files and tables. SetUp builds an old edition's folder out of copies of the program's
 * files, so the two sides start alike and a difference after an import comes from what the test
 * wrote to the old folder. A test changes old records, calls Import with a Choice of categories
 * and years, then compares the last dialog, the file bytes and the park records.
 */
#include <QCheckBox>
#include <QFileSystemModel>
#include <QTreeView>

#include "park_windows_fixture.h"
#include "platform/qt/qt_text.h"
#include "store/eras_parks/park_layouts.h"
#include "store/eras_parks/park_tables.h"
#include "store/records/league/park_record.h"
#include "store/records/record_file.h"

// "Import Park Layouts", from Import's "Park Information From Previous Game Edition".
namespace zephra::teams::test {
namespace {

class ParkImportWindowTest : public ParkWindowsTest {
 protected:
  // The base set-up runs first, because the copies are taken from the program folder of the data
  // tree it prepares.
  void SetUp() override {
    ParkWindowsTest::SetUp();
    old_ = drive_ / "Old Edition";
    fs::create_directories(old_);
    for (const char* file : {"PARKS", "Parks-User", "ParkLayouts"}) fs::copy_file(Program(file), old_ / file);
  }
  // Reads a 2500-byte record straight from the old folder's file, past the park tables in memory.
  // A test changes the copy it gets and hands it to WriteOldPark under the same number.
  store::ParkRecord OldPark(const char* file, int record) const {
    store::ParkRecord park;
    store::RecordFile(old_ / file, 2500).Read(record, park);
    return park;
  }
  void WriteOldPark(const char* file, int record, const store::ParkRecord& park) const {
    store::RecordFile(old_ / file, 2500).Write(record, park);
  }
  // The defaults tick nothing and span 1876 to 2025, so a test names only what it changes. The
  // years are text because they go into the boxes as typed, which lets a test enter years out of
  // range.
  struct Choice {
    bool layouts = false, photos = false, general = false, factors = false;
    const char* start = "1876";
    const char* last = "2025";
  };
  // The window opened, the boxes set and "Import" clicked on the old folder.
  void Import(const Choice& c) {
    FromTheMenu("ImportMenu(3)", "BBImportParkLayouts", [&](QWidget* window) {
      EXPECT_EQ(window->windowTitle(), "Import Park Layouts");
      window->findChild<QCheckBox*>("ParkLayouts")->setChecked(c.layouts);
      window->findChild<QCheckBox*>("ParkPhotoAssignmentsCheck")->setChecked(c.photos);
      window->findChild<QCheckBox*>("GeneralParkInformationCheck")->setChecked(c.general);
      window->findChild<QCheckBox*>("BallparkFactorsCheck")->setChecked(c.factors);
      Box(window, "StartYearText")->setText(c.start);
      Box(window, "LastYearText")->setText(c.last);
      auto* dir = window->findChild<QTreeView*>("Dir1");
      auto* model = static_cast<QFileSystemModel*>(dir->model());
      // The folder has to be current in the tree before the click, since the import reads from the
      // folder chosen there.
      dir->setCurrentIndex(model->index(platform::ToQString(old_.string())));
      Click(window, "Command2");
    });
  }
  fs::path old_;
};

// 1875 and 2051 lie one year outside the accepted range at either end. The last case has reversed
// years too, yet it completes: the years don't hold back an import of layouts alone.
TEST_F(ParkImportWindowTest, RefusesAChoiceThatCannotBeImported) {
  struct Case {
    Choice choice;
    const char* message;
  };
  const Case cases[] = {
      {{}, "No Import Categories Selected!"},
      {{.factors = true, .start = "1990", .last = "1980"}, "Start Year Must Be Earlier Than Last Year!"},
      {{.factors = true, .start = "1875"}, "Start Year Must Be 1876 Or Later!"},
      {{.factors = true, .last = "2051"}, "Start Year Must Be 2050 Or Earlier!"},
      {{.layouts = true, .start = "1990", .last = "1980"}, "Import Complete!"},
  };
  for (const Case& c : cases) {
    Import(c.choice);
    EXPECT_EQ(LastMessage(), c.message);
    // A finished import uses its message as the title as well; a refusal is titled "Invalid
    // Option!".
    EXPECT_EQ(dialogs_.shown.back().title, std::string(c.message) == "Import Complete!" ? c.message : "Invalid Option!");
  }
}

TEST_F(ParkImportWindowTest, OnlyTheLayoutsCopiesTheLayoutFileAndCompletes) {
  std::vector<char> layouts = FileBytes(old_ / "ParkLayouts");
  // Three layouts of 1000 bytes each, hence the count of 3 below. The program's file is longer, so
  // writing over its start without shortening it would fail the comparison.
  layouts.resize(3000);
  layouts[0] = 'Q';
  { std::ofstream(old_ / "ParkLayouts", std::ios::binary | std::ios::trunc).write(layouts.data(), 3000); }
  const std::vector<char> parks = FileBytes(Program("PARKS"));
  Import({.layouts = true});
  EXPECT_EQ(LastMessage(), "Import Complete!");
  EXPECT_EQ(FileBytes(Program("ParkLayouts")), layouts);
  EXPECT_EQ(store::ParkLayouts().ParkLayoutCount, 3) << "read again";
  EXPECT_EQ(FileBytes(Program("PARKS")), parks);

  // With the file gone, the full path appears in the message, and the title repeats the whole
  // message.
  fs::remove(old_ / "ParkLayouts");
  Import({.layouts = true});
  const std::string missing = "Parklayouts file not found in " + (old_ / "ParkLayouts").string() + "!";
  EXPECT_EQ(LastMessage(), missing);
  EXPECT_EQ(dialogs_.shown.back().title, missing);
}

// Park 5 has a marker of 0, so its three single pictures are spread over four eras. Park 6 is
// marked 'M', so its era pictures and years come over as they stand.
TEST_F(ParkImportWindowTest, PicturesOfAnEditionWithoutPhotoErasFillEveryEra) {
  store::ParkRecord old = OldPark("PARKS", 5);
  old.EraPhotoMarker = 0;
  old.DayPhoto.Set("OldDay.jpg");
  old.NightPhoto.Set("OldNight.jpg");
  old.AlternatePhoto.Set("OldAlt.jpg");
  // Set so that the test can tell the year was dropped: without the marker it must arrive as 0.
  old.EraFirstYears[1] = 1950;
  WriteOldPark("PARKS", 5, old);
  store::ParkRecord marked = OldPark("PARKS", 6);
  marked.EraPhotoMarker = 'M';
  // Index 4 is 3 * 1 + 1, the night picture of era 1; the alternate picture of an era stands one
  // further.
  marked.EraPhotos[4].Set("Era1Night.jpg");
  marked.EraFirstYears[1] = 1960;
  WriteOldPark("PARKS", 6, marked);
  Import({.photos = true});
  EXPECT_EQ(LastMessage(), "Import Complete!");
  const store::ParkRecord& park = store::Parks(5);
  for (int era = 0; era < 4; ++era) {
    EXPECT_EQ(store::EraPhoto(const_cast<store::ParkRecord&>(park), era, store::ParkPhotoKind::Day).Str(), "OldDay.jpg");
    EXPECT_EQ(park.EraPhotos[3 * era + 1].Str(), "OldNight.jpg") << era;
    EXPECT_EQ(park.EraPhotos[3 * era + 2].Str(), "OldAlt.jpg") << era;
  }
  EXPECT_EQ(park.EraFirstYears[1], 0);
  EXPECT_EQ(park.EraPhotoMarker, 'M');
  EXPECT_EQ(store::Parks(6).EraPhotos[4].Str(), "Era1Night.jpg");
  EXPECT_EQ(store::Parks(6).EraFirstYears[1], 1960);
  EXPECT_EQ(OldPark("PARKS", 5).DayPhoto.Str(), "OldDay.jpg") << "written to this program's file";
}

// Record numbers are not park numbers throughout: PARKS record 2 is park 2, but record 201 is park
// 701, and Parks-User record 3 is park 203.
TEST_F(ParkImportWindowTest, GeneralDataAndFactorsComeFromWhereThisProgramKeepsEachPark) {
  store::ParkRecord far = OldPark("PARKS", 201);
  far.ParkName.Set("Far Park");
  far.ParkNameMarker = 123;  // the name kept where this program keeps it
  far.ParkCity.Set("Far City");  // an "Anycity" park is an empty slot
  far.Capacity = 12345;
  // The season lies inside the imported range, so only the park's number can keep this factor out.
  far.HitFactors(2000, 1) = 140;
  WriteOldPark("PARKS", 201, far);
  store::ParkRecord user = OldPark("Parks-User", 3);
  user.ParkShortName.Set("User Park");
  user.ParkNameMarker = 0;  // an older edition's name: the short one
  user.ParkCity.Set("User City");
  user.FirstYear = 1990;
  user.LastYear = 2000;
  WriteOldPark("Parks-User", 3, user);
  store::ParkRecord two = OldPark("PARKS", 2);
  // The seasons at both ends of the range and the ones just outside: 1990 and 2000 are imported,
  // 1989 and 2001 are not.
  for (const int season : {1989, 1990, 2000, 2001}) two.HitFactors(season, 2) = 150;
  two.WallDistances[3] = 444;
  WriteOldPark("PARKS", 2, two);
  const std::int32_t capacity = store::Parks(701).Capacity;
  Import({.general = true, .factors = true, .start = "1990", .last = "2000"});
  EXPECT_EQ(LastMessage(), "Import Complete!");
  EXPECT_EQ(store::Parks(701).ParkName.Str(), "Far Park") << "park 701 is record 201";
  EXPECT_EQ(store::Parks(701).Capacity, capacity) << "no capacity";
  EXPECT_EQ(store::Parks(701).HitFactors(2000, 1), 100) << "parks past 700 keep their factors";
  EXPECT_EQ(store::Parks(203).ParkName.Str(), "User Park");
  EXPECT_EQ(store::Parks(2).WallDistances[3], 444);
  EXPECT_EQ(store::Parks(2).HitFactors(1990, 2), 150);
  EXPECT_EQ(store::Parks(2).HitFactors(2000, 2), 150);
  EXPECT_EQ(store::Parks(2).HitFactors(1989, 2), 100) << "outside the range";
  EXPECT_EQ(store::Parks(2).HitFactors(2001, 2), 100);
}

// Record 1 has to be the neutral park for a file to be accepted. Both of its names are changed,
// and the refusal must come before a byte of PARKS or the table in memory is touched.
TEST_F(ParkImportWindowTest, AParkFileWithoutTheNeutralParkChangesNoPark) {
  store::ParkRecord first = OldPark("PARKS", 1);
  first.ParkName.Set("Somewhere Field");
  first.ParkShortName.Set("Somewhere Field");
  WriteOldPark("PARKS", 1, first);
  const std::vector<char> parks = FileBytes(Program("PARKS"));
  Import({.general = true});
  EXPECT_EQ(LastMessage(), "Invalid Park File In This Folder!");
  EXPECT_EQ(dialogs_.shown.back().title, "Invalid File!");
  EXPECT_EQ(FileBytes(Program("PARKS")), parks);
  EXPECT_EQ(store::Parks(1).ParkName.Str().rfind("Neutral", 0), 0u);
}

}  // namespace
}  // namespace zephra::teams::test
