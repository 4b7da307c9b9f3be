/*
 * Checks loading, paging, exporting and listing of saved game films. Each test writes film files
 * into a temporary league folder and loads one by name, after which the viewer functions work on
 * the shared Film() state. Loading therefore has to succeed before pages are clamped, read or
 * reported.
 */
#include "postgame/viewers/film_viewer.h"

#include <gtest/gtest.h>

#include <string>

#include "postgame/state.h"
#include "store/records/record_file.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "support/files/raw_file.h"
#include "support/fixtures/store_test.h"

namespace zephra::postgame {
namespace {

class FilmViewerTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The viewer looks for films in the league folder, so it is pointed at the test's own folder
    // after the base setup.
    store::Folders().LeagueFolder = folder_.Path();
  }

  // A film of `pages` pages, each page a play of one line and separators.
  void WriteFilm(const std::string& name, int pages, int storedCount) {
    store::RecordFile file(folder_ / name, game::kFilmRecordLength);
    for (int n = 1; n <= pages; ++n) {
      game::GameFilmRecord page;
      page.Heading.Set("Top 1st  page " + std::to_string(n));
      page.Lines[1].Set("pitch " + std::to_string(n));
      for (int k = 2; k <= 30; ++k) page.Lines[k].Set("-");
      page.Lines[31].Set("not shown");
      page.PageCount = static_cast<std::int16_t>(storedCount);
      file.Write(n, page);
    }
  }
};

TEST_F(FilmViewerTest, TheShownPageStaysWithinTheFilm) {
  WriteFilm("0605 Jun 5 Boston at Chicago.flm", 3, 3);
  ASSERT_TRUE(LoadFilmForViewing("0605 Jun 5 Boston at Chicago.flm"));
  struct Case {
    int kept;
    int shown;
  };
  // Too high a page falls back to the last, 7 to 3; zero and negative values go to 1; 2 is kept.
  for (const Case& c : {Case{7, 3}, Case{0, 1}, Case{-2, 1}, Case{2, 2}}) {
    Film().PageShown = c.kept;
    EXPECT_EQ(ClampFilmPageShown(), c.shown) << c.kept;
  }
  EXPECT_TRUE(Film().Pages[4] == game::GameFilmRecord{});
}

TEST_F(FilmViewerTest, SeparatorLinesAreNeitherShownNorExported) {
  WriteFilm("a.flm", 2, 2);
  ASSERT_TRUE(LoadFilmForViewing("a.flm"));
  const std::vector<std::string> rows = FilmPageRows(2);
  // One heading and 30 lines. Separators come back as empty rows, so the later rows keep their
  // places.
  ASSERT_EQ(rows.size(), 31u);
  EXPECT_EQ(rows[0], "Top 1st  page 2");
  EXPECT_EQ(rows[1], "pitch 2");
  for (std::size_t k = 2; k < rows.size(); ++k) EXPECT_EQ(rows[k], "") << k;

  WriteFilmReport(ViewedFilmPageCount());
  std::string expected = "Viewing: a.flm\n\n";
  for (int n = 1; n <= 2; ++n) {
    std::string heading = "Top 1st  page " + std::to_string(n);
    // The heading is padded to 55 columns, here 15 characters and 40 blanks. The 29 separators add
    // no lines at all to the report, unlike in the rows.
    expected += heading + std::string(55 - heading.size(), ' ') + "\n\npitch " + std::to_string(n) + "\n" +
                std::string(80, '_') + "\n";
  }
  EXPECT_EQ(test::ReadRaw(folder_ / store::kReportFile), expected);
}

TEST_F(FilmViewerTest, AFilmPast300PagesShowsTheFirst300) {
  WriteFilm("long.flm", 302, 302);
  ASSERT_TRUE(LoadFilmForViewing("long.flm"));
  EXPECT_EQ(ViewedFilmPageCount(), 300);
  Film().PageShown = 302;
  EXPECT_EQ(ClampFilmPageShown(), 300);
  // Page 301 exists in the file but lies past the limit, so it yields no rows.
  EXPECT_TRUE(FilmPageRows(301).empty());
}

TEST_F(FilmViewerTest, OnlyFilmFilesOfTheLeagueFolderAreListedAndOpened) {
  WriteFilm("b.flm", 1, 1);
  WriteFilm("a.FLM", 1, 1);
  test::WriteRaw(folder_ / "notes.txt", "x");
  // The extension matches in either case, and a.FLM is listed first although it was written
  // second.
  EXPECT_EQ(ListFilmFiles(), (std::vector<std::string>{"a.FLM", "b.flm"}));
  EXPECT_FALSE(LoadFilmForViewing("../b.flm"));
}

}  // namespace
}  // namespace zephra::postgame
