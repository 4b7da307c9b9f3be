/*
 * Prints cards for made-up players into a recording printer and checks where each text and picture
 * landed, in which job and in which font. SetUp fills a hundred slots of one side with players Al
 * P1 to Al P100, and Job(n) picks the first n, so a card can be found by its name. Each printed
 * page is a job of its own, with up to four postcards or ten business cards. printer_.drawn and
 * printer_.jobs go on growing over the prints of a test, so drawn is cleared before a text is
 * looked up again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "reports/cards/card_layouts.h"
#include "reports/cards/card_print_rules.h"
#include "reports/cards/print_player_cards.h"
#include "store/state/cursors.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/recording/recording_dialogs.h"
#include "support/recording/recording_printer.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

namespace fs = std::filesystem;
constexpr int kSide = 1;
constexpr int kTeam = 7;

class PrintedCardsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Cursor().CurrentSide = kSide;
    store::Cursor().CurrentTeam = kTeam;
    store::Sides().SideTeam[kSide] = kTeam;
    store::Teams(kTeam).City.Set("Brookfield");
    store::Teams(kTeam).Season = 1987;
    photos_ = folder_.Path() / "photos";
    fs::create_directories(photos_);
    store::Folders().PhotoFolder = photos_;
    ball_ = folder_.Path() / "ball.bmp";
    std::ofstream(ball_) << "ball";
    for (int slot = 1; slot <= 100; ++slot) {
      store::PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
      p.FirstName = "Al";
      p.LastName = ("P" + std::to_string(slot)).c_str();
      p.Team = kTeam;
      // Bunting prints as its difference from 100, so 100 is the neutral value.
      p.BuntHit = 100;
    }
  }

  CardPrintJob Job(int cards) const {
    CardPrintJob job;
    for (int slot = 1; slot <= cards; ++slot) job.Slots.push_back(slot);
    job.Baseball = ball_;
    return job;
  }

  // Where the printer drew a text first, with its job.
  const test::RecordingPrinter::Drawn* Find(const std::string& text) const {
    for (const auto& d : printer_.drawn) {
      if (d.Text == text) return &d;
    }
    return nullptr;
  }
  // The text drawn right after `text`.
  std::string After(const std::string& text) const {
    for (std::size_t i = 0; i + 1 < printer_.drawn.size(); ++i) {
      if (printer_.drawn[i].Text == text) return printer_.drawn[i + 1].Text;
    }
    return "(none)";
  }

  test::RecordingPrinter printer_;
  test::RecordingDialogs dialogs_;
  fs::path photos_;
  fs::path ball_;
};

TEST_F(PrintedCardsTest, FivePostcardsFillAPageAndStartASecondJob) {
  EXPECT_EQ(PrintCardsPostcard(Job(5)), "");
  EXPECT_EQ(printer_.jobs, 2);
  // Letter paper is 12240 by 15840 units, 1440 to the inch. A card takes 5814 across, 95 percent
  // of half the width, and 7920 down, so the second card starts at 5814 + 150 = 5964 across and
  // the third at 7921 down.
  const double w = 12240 / 2 * 0.95;
  const double h = 15840 / 2;
  struct Case {
    const char* name;
    int job;
    double x, y;
  };
  for (const Case& c : {Case{"Al P1", 1, 1, 1}, Case{"Al P2", 1, w + 150, 1}, Case{"Al P3", 1, 1, h + 1},
                        Case{"Al P4", 1, w + 150, h + 1}, Case{"Al P5", 2, 1, 1}}) {
    const auto* d = Find(c.name);
    ASSERT_NE(d, nullptr) << c.name;
    EXPECT_EQ(d->Job, c.job) << c.name;
    EXPECT_DOUBLE_EQ(d->X, c.x) << c.name;
    EXPECT_DOUBLE_EQ(d->Y, c.y) << c.name;
    EXPECT_EQ(d->Orientation, platform::PageOrientation::Portrait);
    EXPECT_EQ(d->Font, (CardFont("Arial", 18, true, true)));
  }
  // The baseball at one and a half times its size under the name.
  const auto& ball = *std::find_if(printer_.drawn.begin(), printer_.drawn.end(),
                                   [&](const auto& d) { return d.Picture == ball_; });
  EXPECT_DOUBLE_EQ(ball.Width, 1.5 * 1245);
}

// Every postcard ends in the maker's logo, centred under the last rule; a
// business card has none.
TEST_F(PrintedCardsTest, EachPostcardEndsInTheMakersLogoABusinessCardHasNone) {
  const std::string logo = "Orvel Quastin Sports";
  PrintCardsPostcard(Job(5));
  std::vector<test::RecordingPrinter::Drawn> logos;
  for (const auto& d : printer_.drawn)
    if (d.Text == logo) logos.push_back(d);
  ASSERT_EQ(logos.size(), 5u);
  const double w = 12240 / 2 * 0.95;
  const double h = 15840 / 2;
  const double width = printer_.TextWidth(logo, logos[0].Font);
  struct Case {
    int job;
    double x0, y0;
  };
  const Case cases[] = {{1, 1, 1}, {1, w + 150, 1}, {1, 1, h + 1}, {1, w + 150, h + 1}, {2, 1, 1}};
  for (std::size_t k = 0; k < logos.size(); ++k) {
    const Case& c = cases[k];
    const auto& d = logos[k];
    EXPECT_EQ(d.Job, c.job) << k;
    EXPECT_DOUBLE_EQ(d.X, c.x0 + w / 2 - width / 2) << k;
    // Below the last rule, above the card's foot.
    EXPECT_GT(d.Y, c.y0 + h - 1400 + printer_.TextHeight(CardFont("ARIAL", 8, false, false))) << k;
    // On the first card the logo has to lie between 6521 plus one line of 8 point Arial and 1 +
    // 7920 - 475 = 7446.
    EXPECT_LT(d.Y + printer_.TextHeight(d.Font), c.y0 + h - 475) << k;
    EXPECT_TRUE(d.Font.Bold && d.Font.Italic) << k;
  }
  // Without this Find would still see the logos of the postcards.
  printer_.drawn.clear();
  PrintCardsBusinessCards(Job(11));
  EXPECT_EQ(Find(logo), nullptr);
}

TEST_F(PrintedCardsTest, Card83Of100SitsLowerLeftOnPage21) {
  std::vector<int> pages;
  CardPrintJob job = Job(100);
  job.Progress = [&](int page, int of) {
    pages.push_back(page);
    EXPECT_EQ(of, 25);
  };
  PrintCardsPostcard(job);
  EXPECT_EQ(printer_.jobs, 25);
  EXPECT_EQ(pages.size(), 25u);
  const auto* d = Find("Al P83");
  ASSERT_NE(d, nullptr);
  // Four go to a page: (83 - 1) / 4 = 20 full pages come first, and the remainder 2 makes it the
  // third card, on the left of the lower row.
  EXPECT_EQ(d->Job, 21);
  EXPECT_DOUBLE_EQ(d->X, 1);
  EXPECT_DOUBLE_EQ(d->Y, 15840 / 2 + 1);
}

TEST_F(PrintedCardsTest, ElevenBusinessCardsFiveAcrossTwoDownThenASecondJob) {
  PrintCardsBusinessCards(Job(11));
  EXPECT_EQ(printer_.jobs, 2);
  // Landscape letter: 15840 wide, 12240 high.
  const double cw = 15840.0 * 2 / 11;
  const double ch = 12240.0 * 3.5 / 8.5;
  const double lm = 15840.0 * 0.5 / 11;
  const double tm = 12240.0 * 0.75 / 8.5 - 50;
  // In printer units a card is 2880 by 5040, the left margin 720 and the top margin 1080 less 50.
  // Card 7 therefore stands at 1 + 720 + 2880 = 3601 across and 1 + 1030 + 5040 = 6071 down.
  for (int k = 1; k <= 11; ++k) {
    const auto* d = Find("Al P" + std::to_string(k));
    ASSERT_NE(d, nullptr) << k;
    EXPECT_EQ(d->Job, k <= 10 ? 1 : 2);
    EXPECT_EQ(d->Orientation, platform::PageOrientation::Landscape);
    EXPECT_DOUBLE_EQ(d->X, 1 + lm + ((k - 1) % 5) * cw) << k;
    // Only cards 6 to 10 are in the lower row; card 11 begins a new page at the top.
    EXPECT_DOUBLE_EQ(d->Y, k >= 6 && k <= 10 ? 1 + tm + ch : 1 + tm) << k;
  }
}

TEST_F(PrintedCardsTest, BuntingPrintsLessItsBiasWithTheSignOrABlank) {
  store::Sides().SidePlayers(kSide, 1).BuntHit = 97;
  store::Sides().SidePlayers(kSide, 2).BuntHit = 105;
  PrintCardsPostcard(Job(1));
  // 97 - 100 = -3. A positive difference has a blank where the sign would be, as in " 5 " below.
  EXPECT_EQ(After("Bunt"), "-3 ");
  printer_.drawn.clear();
  CardPrintJob second = Job(2);
  // Job supplies the baseball; the slots are replaced so that only the second player is printed.
  second.Slots = {2};
  PrintCardsBusinessCards(second);
  EXPECT_EQ(After("Bunt"), " 5 ");
}

TEST_F(PrintedCardsTest, PrimaryPositionAndThePositionsLine) {
  struct Case {
    std::vector<std::pair<int, int>> games;  // position, games
    int catcherArm;
    const char* header;
    const char* postcard;
    const char* business;
  };
  // With 40 games each at shortstop and second base, the lower position number, 4, gives the
  // header. Without games the header is DH and the positions line is empty. A catcher's line also
  // carries his arm and reads the same in both forms.
  const Case cases[] = {
      {{{6, 40}, {4, 40}}, 0, "2B", "2B (3)   SS (4)", "2B(3) SS(4)"},
      {{}, 0, "DH", "", ""},
      {{{2, 90}}, 3, "C", "Catcher(4 Arm-3)", "Catcher(4 Arm-3)"},
      {{{3, 20}, {5, 10}}, 0, "1B", "1B (2)   3B (3)", "1B(2) 3B(3)"},
  };
  for (const Case& c : cases) {
    store::PlayerRecord& p = store::Sides().SidePlayers(kSide, 1);
    // The cases share one player, so the games of the case before have to go first.
    for (int pos = 1; pos <= 9; ++pos) p.Fielding(pos, 1).G = 0;
    for (const auto& [pos, g] : c.games) p.Fielding(pos, 1).G = static_cast<std::int16_t>(g);
    p.CatcherArm = static_cast<std::uint8_t>(c.catcherArm);
    // A reference into the table, so these are the values PositionsLine reads: 3 for second base
    // and 4 for shortstop give 2B (3) and SS (4).
    auto& values = store::FieldingTables().FieldingValues(kSide, 1);
    values[2] = 4;
    values[3] = 2;
    values[4] = 3;
    values[5] = 3;
    values[6] = 4;
    EXPECT_EQ(PositionsLine(kSide, 1, false), c.postcard) << c.header;
    EXPECT_EQ(PositionsLine(kSide, 1, true), c.business) << c.header;
    printer_.drawn.clear();
    PrintCardsPostcard(Job(1));
    EXPECT_EQ(After("Al P1"), c.header);
  }
}

TEST_F(PrintedCardsTest, APhotoIsCappedInHeightAndAShortFileIsLeftInPlace) {
  store::PlayerRecord& p = store::Sides().SidePlayers(kSide, 1);
  p.PhotoFile = "tall.jpg";
  std::ofstream(photos_ / "tall.jpg") << std::string(400, 'x');
  // The file holds only letters, so the recorder has to be told the size of the picture.
  printer_.pictureSizes["tall.jpg"] = {2000, 3000};
  PrintCardsPostcard(Job(1));
  const auto photo = std::find_if(printer_.drawn.begin(), printer_.drawn.end(),
                                  [](const auto& d) { return d.Picture.filename() == "tall.jpg"; });
  ASSERT_NE(photo, printer_.drawn.end());
  // The scale is 1890 / 3001, with the picture's height plus one as the divisor, times the
  // postcard's 1.5: 3000 high gives about 2834 and 2000 wide about 1889.
  EXPECT_NEAR(photo->Height, 2834, 1);
  EXPECT_NEAR(photo->Width, 1.5 * 2000 * 1890 / 3001, 1e-6);

  // A file of 40 bytes, or a name that leaves the folder, draws no photo and
  // deletes nothing.
  for (const char* name : {"short.jpg", "../outside.jpg"}) {
    printer_.drawn.clear();
    p.PhotoFile = name;
    // The outside file gets 400 bytes, as many as the photo that was drawn above, so its length
    // cannot be what keeps it off the card.
    std::ofstream(photos_ / name) << std::string(std::string(name) == "short.jpg" ? 40 : 400, 'x');
    PrintCardsBusinessCards(Job(1));
    EXPECT_TRUE(fs::exists(photos_ / name)) << name;
    for (const auto& d : printer_.drawn) EXPECT_NE(d.Picture.filename(), fs::path(name).filename()) << name;
  }
}

TEST_F(PrintedCardsTest, ThePrintCommandAsksTellsAndPrintsTheChosenSize) {
  // Nothing chosen: told, nothing printed.
  PrintCommand(Job(0), false);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "No players have been selected to print!");
  EXPECT_EQ(dialogs_.shown[0].title, "No players have been selected to print!");
  EXPECT_EQ(printer_.jobs, 0);

  // Twelve small cards: asked, printed on two landscape pages, told.
  dialogs_.shown.clear();
  dialogs_.yesNoAnswers = {true};
  PrintCommand(Job(12), false);
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[0].text, "Print 12 small cards?");
  EXPECT_EQ(dialogs_.shown[0].title, "Print 12 small cards?");
  EXPECT_EQ(dialogs_.shown[1].text, "Printing Complete!");
  EXPECT_EQ(printer_.jobs, 2);

  // "No": nothing printed, nothing more said.
  dialogs_.shown.clear();
  // No answer is queued any more, which the recorder takes as No. The job count stays at the 2 of
  // the print before.
  PrintCommand(Job(3), true);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Print 3 large cards?");
  EXPECT_EQ(printer_.jobs, 2);

  // A refused job is told instead of "Printing Complete!".
  dialogs_.shown.clear();
  dialogs_.yesNoAnswers = {true};
  printer_.failure = "The printer could not start the job.";
  PrintCommand(Job(3), true);
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[1].text, "The printer could not start the job.");
}

TEST_F(PrintedCardsTest, TheSizeChoiceIsKeptInTheSetupRecord) {
  // Seven is not a size and falls back to 1, while 0 is kept.
  store::Setup().PlayerCardPrintSize = 7;
  EXPECT_EQ(ChosenCardPrintSize(), 1);
  store::Setup().PlayerCardPrintSize = 0;
  EXPECT_EQ(ChosenCardPrintSize(), 0);
  EXPECT_EQ(PrintListRow(kSide, 3), "P3,Al");
}

}  // namespace
}  // namespace zephra::reports
