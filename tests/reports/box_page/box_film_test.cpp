/*
 * Writes game films into the league folder, draws the box page's film tab and checks the labels it
 * leaves. A film is found by a file name made of the box's date and its two teams, visitors first.
 * A click on a play looks the film up in the same way and loads it into the shared film state at
 * that play's page. A film has to be on disk before the tab is drawn or the click made, and files
 * stay there until a test removes them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/parts/league_files/game_film_record.h"
#include "game/state.h"
#include "postgame/state.h"
#include "reports/box_page/box_film.h"
#include "reports/box_page/box_page_fixture.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::reports {
namespace {

constexpr int kFilm = 9;
constexpr char kAtName[] = "0719 Jul 19 Harborview at Quarrytown.flm";
constexpr char kAtSignName[] = "0719 Jul 19 Harborview @ Quarrytown.flm";

// The film tab and the click on a play, on films written into the league
// folder of the box of July 19, Harborview at Quarrytown.
class BoxFilmTest : public test::BoxPageTest {
 protected:
  void SetUp() override {
    BoxPageTest::SetUp();
    game::GameState& g = game::Game();
    // With a game in progress and not over, the tab would show only a message, so the fixture
    // starts without one.
    g.GameInProgress = false;
    g.CurrentScheduleGame = 0;
    postgame::BoxScoreRecord& box = postgame::Box().CurrentBoxScore;
    box.Header.SideTeam[1] = 3;
    box.Header.SideTeam[2] = 44;
    box.Header.Month = 7;
    box.Header.Day = 19;
    box.Game.Inning = 9;
    page_.ScoreGridCentre = 7000;
  }

  // Lines are numbered from 1 and a page has 34 of them. The unused ones hold "-", which is too
  // short to get a label, so only the given lines are drawn.
  static game::GameFilmRecord Page(const std::string& heading, const std::vector<std::string>& lines) {
    game::GameFilmRecord page;
    page.Heading = heading;
    for (int k = 1; k <= 34; ++k) {
      page.Lines[k] = k <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(k - 1)] : "-";
    }
    return page;
  }

  static void WriteFilm(const std::string& name, std::vector<game::GameFilmRecord> pages) {
    store::RecordFile file(store::Folders().LeagueFolder / name, game::kFilmRecordLength);
    for (std::size_t n = 0; n < pages.size(); ++n) {
      // Each record carries the page count of the whole film, so it is set on every page before
      // writing. Records are numbered from 1.
      pages[n].PageCount = static_cast<std::int16_t>(pages.size());
      file.Write(static_cast<long>(n) + 1, pages[n]);
    }
  }

  // Per half inning a page at no outs and one at two.
  static std::vector<game::GameFilmRecord> Innings(int innings) {
    std::vector<game::GameFilmRecord> pages;
    for (int inning = 1; inning <= innings; ++inning) {
      for (const char* half : {"Top", "Bottom"}) {
        for (int outs : {0, 2}) {
          const std::string at = std::string(half) + " " + std::to_string(inning);
          pages.push_back(Page("HBV 0 QRY 0   " + at + "th   Out: " + std::to_string(outs) + "   On: ---",
                               {at + " with " + std::to_string(outs) + " out"}));
        }
      }
    }
    return pages;
  }

  void DrawFilm() { Draw(Numbered({"Harborview 3, Quarrytown 2"}), kFilm); }

  std::vector<const BoxLabel*> Headings() const {
    std::vector<const BoxLabel*> headings;
    for (const BoxLabel* label : Shown()) {
      // Captions are drawn with a blank in front, so the search text begins with one although the
      // page's heading does not.
      if (label->Caption.starts_with(" HBV")) headings.push_back(label);
    }
    return headings;
  }
};

// Nine innings split into 1-3, 4-6 and 7-9, so the columns begin at 4 and 7. Twelve split into
// fours and begin at 5 and 9.
TEST_F(BoxFilmTest, TheColumnsBeginAtAThirdAndTwoThirdsOfTheGame) {
  struct Case {
    int innings;
    int second;
    int third;
  };
  for (const Case& c : {Case{9, 4, 7}, Case{12, 5, 9}}) {
    SCOPED_TRACE(c.innings);
    postgame::Box().CurrentBoxScore.Game.Inning = static_cast<std::uint8_t>(c.innings);
    WriteFilm(kAtName, Innings(c.innings));
    DrawFilm();
    const std::vector<const BoxLabel*> headings = Headings();
    ASSERT_EQ(headings.size(), static_cast<std::size_t>(4 * c.innings));
    for (int inning = 1; inning <= c.innings; ++inning) {
      const int column = inning < c.second ? 0 : inning < c.third ? 1 : 2;
      for (int k = 0; k < 4; ++k) {
        const BoxLabel& heading = *headings[static_cast<std::size_t>(4 * (inning - 1) + k)];
        // A column is 0.325 of the page wide with a gap of 0.006 before it, so the three start at
        // 0.006, 0.337 and 0.668 of the width.
        EXPECT_DOUBLE_EQ(heading.Left, (0.006 + column * (0.325 + 0.006)) * kWidth) << inning;
        EXPECT_EQ(heading.Width, 0.325 * kWidth);
        // The visitors from each inning's first page, the home team from
        // the page at which the outs drop from 2 to 0.
        EXPECT_EQ(heading.BackColor, k < 2 ? kHarborviewBack : kQuarrytownBack) << inning << " " << k;
        EXPECT_EQ(heading.Alignment, BoxAlignment::Center);
      }
    }
    EXPECT_EQ(headings[0]->Top, 100);
    // The first heading of a new column returns to the top. For nine innings that is heading 4 * 3
    // = 12, the first page of inning 4.
    EXPECT_EQ(headings[static_cast<std::size_t>(4 * (c.second - 1))]->Top, 100);
    const BoxLabel& line = *Find(" Top 1 with 0 out");
    EXPECT_EQ(line.Top, 100 + page_.BoxLabelHeight - 7);
    EXPECT_EQ(line.ToolTip, " Top 1 with 0 out ");
    EXPECT_EQ(line.Alignment, BoxAlignment::Left);
    EXPECT_EQ(line.BackColor, kBoxWhite);
  }
}

// The search drops blanks at both ends and ignores case, and it keeps or hides whole pages.
// Brindle stands twice on the first page, which is still drawn once; one character too many, as in
// the last case, matches nothing.
TEST_F(BoxFilmTest, TheSearchShowsOnlyThePagesHoldingItInAnyCase) {
  WriteFilm(kAtName, {Page("HBV 0 QRY 0   Top 1st   Out: 0   On: ---", {"Brindle steps in", "ok", "Brindle singles"}),
                      Page("HBV 0 QRY 0   Top 1st   Out: 0   On: 1--", {"Keppler hits a GRAND SLAM"}),
                      Page("HBV 4 QRY 0   Top 1st   Out: 0   On: ---", {"Quill grounds out"})});
  struct Case {
    const char* search;
    std::vector<std::string> headings;
  };
  for (const Case& c : {Case{"", {"On: ---", "On: 1--", "On: ---"}}, Case{"  grand slam ", {"On: 1--"}},
                        Case{"brindle", {"On: ---"}}, Case{"Keppler hits a GRAND SLAM!", {}}}) {
    SCOPED_TRACE(c.search);
    page_.SearchText = c.search;
    DrawFilm();
    std::vector<std::string> shown;
    // The last seven characters, the bases, are enough to tell the second page from the other two.
    for (const BoxLabel* heading : Headings()) shown.push_back(heading->Caption.substr(heading->Caption.size() - 7));
    EXPECT_EQ(shown, c.headings);
  }
  // Lines of two characters or fewer give no label.
  page_.SearchText.clear();
  DrawFilm();
  EXPECT_EQ(Find(" ok"), nullptr);
  EXPECT_NE(Find(" Brindle singles"), nullptr);
}

TEST_F(BoxFilmTest, AMessageStandsAloneDuringAGameOrWithoutAFilm) {
  // Same date and visitors but another home team: such a film must not be taken for this box's.
  WriteFilm("0719 Jul 19 Harborview at Elsewhere.flm", Innings(1));
  DrawFilm();
  ASSERT_EQ(Shown().size(), 1u);
  const BoxLabel& message = *Shown()[0];
  EXPECT_EQ(message.Caption, "Not available. Check league rules to verify game films are saved.");
  EXPECT_EQ(message.Width, 0.5 * kWidth);
  // The label is half the page wide, so starting a quarter of the width left of the centre puts it
  // in the middle.
  EXPECT_EQ(message.Left, 7000 - 0.25 * kWidth);
  EXPECT_EQ(message.Top, 100);
  EXPECT_EQ(message.BackColor, kBoxBlack);

  WriteFilm(kAtName, Innings(1));
  // The film now exists, so the message that follows comes from the running game alone.
  game::Game().GameInProgress = true;
  DrawFilm();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0]->Caption, "Not available during a game.");

  // The box shown at the game's end, the game still loaded: its film.
  game::Game().GameOver = true;
  DrawFilm();
  EXPECT_GT(Shown().size(), 1u);
  EXPECT_EQ(Find("Not available during a game."), nullptr);
}

// Each page takes 13 labels, a heading and 12 lines. The limit is looked at between pages, not
// within one: 230 pages make 2,990 labels, so one more is drawn whole and reaches 3,003.
TEST_F(BoxFilmTest, PastThreeThousandLabelsNoFurtherPageIsDrawn) {
  std::vector<game::GameFilmRecord> pages(game::kFilmPageCapacity,
                                          Page("HBV 0 QRY 0   Top 1st   Out: 0   On: ---",
                                               std::vector<std::string>(12, "A long enough line")));
  // The last page gets a heading of its own so that its absence can be checked by name.
  pages.back().Heading = "HBV 0 QRY 0   Top 1st   Out: 0   On: 123";
  WriteFilm(kAtName, pages);
  DrawFilm();
  EXPECT_LE(page_.ScratchVariant, 3000 + 13);
  EXPECT_GE(page_.ScratchVariant, 3000);
  EXPECT_EQ(Headings().size(), 231u);
  EXPECT_EQ(Find(" HBV 0 QRY 0   Top 1st   Out: 0   On: 123"), nullptr);
}

// The tab and the click find the same film: under " at " or " @ ", of any
// length from one page, by the box's own date.
TEST_F(BoxFilmTest, AClickOnAPlayOpensTheFilmTheTabFinds) {
  struct Case {
    const char* file;
    int pages;
    int play;
    bool found;
    bool opens;
  };
  // The cases are a film under " at ", a film of a single page under " @ ", a label without a
  // play, and a film with the teams the other way round, which is not this box's.
  for (const Case& c : {Case{kAtName, 8, 3, true, true}, Case{kAtSignName, 1, 1, true, true},
                        Case{kAtName, 8, 0, true, false},
                        Case{"0719 Jul 19 Quarrytown at Harborview.flm", 8, 2, false, false}}) {
    SCOPED_TRACE(c.file);
    std::filesystem::remove(store::Folders().LeagueFolder / kAtName);
    WriteFilm(c.file, Innings(2));
    if (c.pages == 1) {
      // The longer film is removed first, so that the single page goes into a new file and not
      // over the start of the old one.
      std::filesystem::remove(store::Folders().LeagueFolder / c.file);
      WriteFilm(c.file, {Innings(1).front()});
    }
    // The film state is shared, so it is emptied to make sure the name and page checked below come
    // from this click.
    postgame::Film() = {};
    game::Game().CurrentMonth = 7;
    DrawFilm();
    EXPECT_EQ(Headings().empty(), !c.found);
    // The click reads the box's date, whatever the game's is.
    game::Game().CurrentMonth = 8;
    page_.Labels[4].PlayNumber = c.play;
    EXPECT_EQ(LoadBoxFilmAtPlay(page_, 4), c.opens);
    // Label 5 was given no play number, so a click on it opens nothing even when the film is
    // there.
    EXPECT_EQ(LoadBoxFilmAtPlay(page_, 5), false);
    if (c.opens) {
      EXPECT_EQ(postgame::Film().FileName, c.file);
      // The play number is the page number, counted from 1, which is why play 0 opens nothing.
      EXPECT_EQ(postgame::Film().PageShown, c.play);
      EXPECT_EQ(postgame::ViewedFilmPageCount(), c.pages);
    }
    // The film must go before the next case, or that case could find it under the other form of
    // the name.
    std::filesystem::remove(store::Folders().LeagueFolder / c.file);
  }
}

}  // namespace
}  // namespace zephra::reports
