/*
 * Checks the play-by-play tab and the two scoresheet tabs by drawing them from log text and
 * reading back the labels. InningLog and AtBatLog fill the shared game state, have the postgame
 * writers turn it into text and split that into numbered lines, so a change in a writer's layout
 * shows up here too. Draw then lays the lines out on page_, and the tests look up labels by
 * caption and compare position, colour and play number. Team names and other game state must be
 * set before the log is made, because the log text carries them.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/state.h"
#include "postgame/inning_log.h"
#include "platform/text_helpers.h"
#include "postgame/play_logs.h"
#include "reports/box_page/box_page_fixture.h"
#include "store/setup/folders_state.h"
#include "support/files/raw_file.h"

namespace zephra::reports {
namespace {

// Tab numbers as passed to Draw.
constexpr int kVisitorsSheet = 5;
constexpr int kHomeSheet = 6;
constexpr int kPlayByPlay = 8;

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> lines(1);
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The play-by-play and scoresheet tabs drawn from the inning and at-bat
// logs as their writers lay them out.
class BoxLogTabsTest : public test::BoxPageTest {
 protected:
  static void Entry(int inning, std::string_view text, int outs = 0, int balls = 0, int strikes = 0,
                    std::string_view bases = "-", int visitorsRuns = 0, int homeRuns = 0) {
    game::CurrentPlay& play = game::Game().Play;
    // The count is raised first, so the first entry lands at index 1. Inning doubles as the kind
    // of entry: 0 is a note, 99 a separator and 199 a team heading; the small numbers are real
    // innings.
    game::PitchLogEntry& e = play.PitchLog[++play.PitchLogCount];
    e.Inning = static_cast<std::uint8_t>(inning);
    e.Outs = static_cast<std::uint8_t>(outs);
    e.Balls = static_cast<std::uint8_t>(balls);
    e.Strikes = static_cast<std::uint8_t>(strikes);
    e.Bases = bases;
    e.Side1Runs = static_cast<std::uint8_t>(visitorsRuns);
    e.Side2Runs = static_cast<std::uint8_t>(homeRuns);
    e.Description = text;
  }

  // Two half innings and the top of the second, with a note and the
  // separators the log writes between half innings.
  static std::vector<std::string> InningLog() {
    // Starting the count again lets these entries overwrite those of an earlier call.
    game::Game().Play.PitchLogCount = 0;
    Entry(1, "Brindle singles to left", 0, 1, 2);
    Entry(0, ">Quill runs for Brindle");
    Entry(1, "Keppler grounds into a force out", 1, 0, 0, "1");
    Entry(99, "");
    Entry(199, "1-" + store::Teams(44).City.Str());
    Entry(1, "Upshaw strikes out", 0, 0, 1);
    Entry(99, "");
    Entry(199, "2-" + store::Teams(3).City.Str());
    // Outs, count, bases and score differ from their defaults here, so a column that is mixed up
    // or dropped shows in the row this play gives.
    Entry(2, "Hartigan walks", 2, 3, 2, "123", 1, 0);
    // The writer works from the entries above and leaves its text in the league folder, so it has
    // to run before the file is read.
    postgame::WriteInningLog();
    return Split(test::ReadRaw(store::Folders().LeagueFolder / "ZVQ.txt"));
  }

  // The captions of the labels on `label`'s row, left to right.
  std::vector<std::string> Row(const BoxLabel& label) const {
    // Unlike RowOf, this also takes the labels to the left of the given one. The tests find a play
    // by its text, the last label of its row, from which RowOf would return one caption.
    std::vector<std::string> row;
    for (const BoxLabel* shown : Shown()) {
      if (shown->Top == label.Top) row.push_back(shown->Caption);
    }
    return row;
  }

  std::vector<int> PlayNumbers(const BoxLabel& first) const {
    std::vector<int> numbers;
    for (const BoxLabel* label : Shown()) {
      if (label->Top == first.Top) numbers.push_back(label->PlayNumber);
    }
    return numbers;
  }

  // A grid row's name label, a pitcher's label.
  static std::string Name(std::string text) { return " " + platform::Padded(std::move(text), 21); }
  // Find compares whole captions, so the blanks that pad a name belong to the match.
  static std::string PitcherName(std::string text) { return " " + platform::Padded(std::move(text), 15); }

  // A missing caption fails the test but does not stop it: the blank static label lets the
  // following checks run without a null pointer. Otherwise the reference points into page_.
  const BoxLabel& Label(std::string_view caption) const {
    const BoxLabel* label = Find(caption);
    EXPECT_NE(label, nullptr) << caption;
    static const BoxLabel kNone;
    return label != nullptr ? *label : kNone;
  }

  // A batter of `side` in lineup spot `spot` with his cells from column 1.
  static void Batter(int side, int slot, int spot, std::string_view name, std::vector<std::string_view> cells) {
    // Spot 1 is passed as 21 and spot 2 as 41. The cells below count columns from 1, so cells[0]
    // goes into column 1.
    Enter(side, slot, name, spot * 20 + 1, "CF");
    for (std::size_t c = 0; c < cells.size(); ++c) {
      game::Game().Sheet.ScoresheetCells(side, static_cast<int>(c) + 1)[slot] = cells[c];
    }
  }

  static void Pitcher(int side, int slot, std::string_view name, std::string_view in, std::string_view out) {
    game::GameState& g = game::Game();
    Enter(side, slot, name, 0, "P");
    // Raising the count first puts the first pitcher at place 1, so the order of the calls is the
    // order of the staff: Upshaw before Vance.
    g.PitchersUsed(side, ++g.PitchersUsedCount[side]) = slot;
    g.Sheet.PitcherEntryNote(side, slot) = in;
    g.Sheet.PitcherExitNote(side, slot) = out;
  }

  // The visitors bat through eleven columns, the home team through two.
  static std::vector<std::string> AtBatLog() {
    game::GameState& g = game::Game();
    g.GameOver = false;
    // Eleven columns at five to a group make groups of 5, 5 and 1, so the tab needs three
    // headings. Column 4 is left empty to show how a gap is drawn.
    std::vector<std::string_view> many(11, "1B");
    many[1] = "K";
    many[2] = "F8";
    many[3] = "";
    Batter(1, 1, 1, "Brindle", many);
    Batter(1, 2, 2, "Quill", {"K>WP", "6-3"});
    Batter(2, 1, 1, "Keppler", {"BB", "HR"});
    // The last column used by each side; the home sheet therefore stops at Ab2.
    g.Sheet.ScoresheetColumn[1] = 11;
    g.Sheet.ScoresheetColumn[2] = 2;
    Pitcher(1, 12, "Hartigan", "1-1", "");
    Pitcher(2, 12, "Upshaw", "1-1", "5-2");
    Pitcher(2, 13, "Vance", "5-2", "");
    return Split(postgame::AtBatLogText());
  }
};

TEST_F(BoxLogTabsTest, PlayRowsAreNumberedFromOneAndHeadingsNotesAndSeparatorsAreNot) {
  std::vector<std::string> lines = InningLog();
  // The table ends at the first empty line, whatever follows.
  lines.push_back("");
  lines.push_back("  9   0  0-0    -    0-0  Never shown");
  Draw(lines, kPlayByPlay);

  const BoxLabel& heading = Label("Inn");
  EXPECT_EQ(RowOf(heading), (std::vector<std::string>{"Inn", "Out", "B-S", "On", "HBV-QRY", " Play Result"}));
  EXPECT_EQ(heading.BackColor, kBoxBlack);
  EXPECT_EQ(heading.Left, 0.03 * kWidth);

  const BoxLabel& first = Label(" Brindle singles to left ");
  EXPECT_EQ(Row(first), (std::vector<std::string>{"1 ", "0 ", "1-2 ", "- ", "0-0 ", " Brindle singles to left "}));
  EXPECT_EQ(PlayNumbers(first), (std::vector<int>(6, 1)));
  EXPECT_EQ(first.Alignment, BoxAlignment::Left);
  // Play 2 follows play 1 although Quill's note stands between them in the log: a note takes a row
  // but no number.
  EXPECT_EQ(PlayNumbers(Label(" Keppler grounds into a force out ")), (std::vector<int>(6, 2)));
  EXPECT_EQ(PlayNumbers(Label(" Upshaw strikes out ")), (std::vector<int>(6, 3)));
  EXPECT_EQ(Row(Label(" Hartigan walks ")),
            (std::vector<std::string>{"2 ", "2 ", "3-2 ", "123 ", "1-0 ", " Hartigan walks "}));
  EXPECT_EQ(PlayNumbers(Label(" Hartigan walks ")), (std::vector<int>(6, 4)));

  // A note stands in the play column; headings in the batting team's colours.
  const BoxLabel& note = Label(" >Quill runs for Brindle");
  EXPECT_EQ(note.PlayNumber, 0);
  // The play column begins after five narrower columns and their gaps of 40, at about 3576. The
  // team heading further down covers those same five columns, with the four gaps between them.
  EXPECT_EQ(note.Left, 0.23 * kWidth + 5 * 40);
  EXPECT_EQ(note.Width, 0.75 * kWidth);
  EXPECT_EQ(note.BackColor, kBoxWhite);
  const BoxLabel& bottom = Label(" 1-Quarrytown");
  const BoxLabel& top = Label(" 2-Harborview");
  EXPECT_EQ(bottom.PlayNumber, 0);
  EXPECT_EQ(bottom.BackColor, kQuarrytownBack);
  EXPECT_EQ(top.BackColor, kHarborviewBack);
  EXPECT_EQ(bottom.Width, 0.2 * kWidth + 4 * 40 + 8);
  EXPECT_EQ(page_.CurrentSide, 1);

  // One row per line, the separators none.
  EXPECT_DOUBLE_EQ(bottom.Top - Label(" Keppler grounds into a force out ").Top, page_.BoxRowStep);
  EXPECT_EQ(Find(" Never shown "), nullptr);
}

TEST_F(BoxLogTabsTest, WithoutTheInningLogThePlayByPlayTabIsEmpty) {
  std::vector<std::string> lines = InningLog();
  for (std::string& line : lines) {
    // Just the heading is cut short; the plays stay in the text. The heading is therefore what the
    // tab looks for, and without it no row is drawn.
    if (line.starts_with("Inn Out")) line = "Inn";
  }
  Draw(lines, kPlayByPlay);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(BoxLogTabsTest, TeamsOfOneCityTakeTheirHeadingsSideFromTheHalfInnings) {
  // InningLog copies the city into its headings, so it is changed first. Both headings now name
  // Harborview, and the colours can't come from the name: the one after the top of the first is
  // the home side's, the next the visitors'.
  store::Teams(44).City = "Harborview";
  Draw(InningLog(), kPlayByPlay);
  EXPECT_EQ(Label(" 1-Harborview").BackColor, kQuarrytownBack);
  EXPECT_EQ(Label(" 2-Harborview").BackColor, kHarborviewBack);
}

TEST_F(BoxLogTabsTest, TheVisitorsScoresheetGroupsAtBatsUnderTheirOwnHeadingsAndListsBothPitchingStaffs) {
  Draw(AtBatLog(), kVisitorsSheet);
  // One column and its gap, about 1948. The name takes the first place, so Ab3 stands three
  // columns to the right of 0.1 * kWidth.
  const double column = 0.13 * kWidth + 40;
  const BoxLabel& team = Label(" Harborview");
  EXPECT_EQ(RowOf(team), (std::vector<std::string>{" Harborview", "     Ab1", "     Ab2", "     Ab3", "     Ab4",
                                                   "     Ab5"}));
  EXPECT_EQ(team.Left, 0.1 * kWidth);
  EXPECT_EQ(team.BackColor, kHarborviewBack);
  EXPECT_EQ(Label("     Ab3").Left, 0.1 * kWidth + 3 * column);
  EXPECT_EQ(Label("     Ab3").BackColor, kHarborviewBack);

  // Cells: an empty one is left out, a lone mark drawn, a ">" cell not indented.
  const BoxLabel& brindle = Label(Name("1 Brindle CF"));
  EXPECT_EQ(brindle.BackColor, kHarborviewBack);
  const std::vector<std::string> row = RowOf(brindle);
  // The name and four cells: column 4 is empty and takes no label, so row[4] is the 1B of column
  // 5.
  ASSERT_EQ(row.size(), 5u);
  EXPECT_EQ(platform::Trimmed(row[1]), "1B");
  EXPECT_TRUE(row[1].starts_with("   1B"));
  EXPECT_TRUE(row[2].starts_with("   K"));
  EXPECT_TRUE(row[4].starts_with("   1B"));
  const BoxLabel* quill = Find(Name("2 Quill CF"));
  ASSERT_NE(quill, nullptr);
  EXPECT_TRUE(RowOf(*quill)[1].starts_with(" K>WP"));
  // Find points into the page's row of labels, so quill[1] is the label taken just after the name,
  // his first cell.
  EXPECT_EQ(quill[1].BackColor, kBoxWhite);

  // Every later group of at-bats has its own heading, half a row lower.
  const BoxLabel& sixth = Label("     Ab6");
  EXPECT_EQ(sixth.Left, 0.1 * kWidth + column);
  EXPECT_DOUBLE_EQ(sixth.Top - quill->Top, 1.5 * page_.BoxRowStep);
  const BoxLabel& eleventh = Label("     Ab11");
  EXPECT_EQ(Label("     Ab10").Top, sixth.Top);
  EXPECT_EQ(eleventh.Left, 0.1 * kWidth + column);
  // A group is its heading and two batters, three rows, and the half row of space makes 3.5.
  EXPECT_DOUBLE_EQ(eleventh.Top - sixth.Top, 3.5 * page_.BoxRowStep);

  // The grid ends before the home team's; the home pitchers come first.
  EXPECT_EQ(Find(Name("1 Keppler CF")), nullptr);
  const BoxLabel& homeStaff = Label(" Quarrytown");
  EXPECT_EQ(RowOf(homeStaff), (std::vector<std::string>{" Quarrytown", " IN", " OUT"}));
  EXPECT_EQ(homeStaff.BackColor, kQuarrytownBack);
  EXPECT_EQ(homeStaff.Width, 0.11 * kWidth);
  EXPECT_EQ(RowOf(Label(PitcherName("Upshaw"))), (std::vector<std::string>{PitcherName("Upshaw"), " 1-1", " 5-2"}));
  // Vance has no exit note, which is shown as End; Upshaw's own note, 5-2, is shown as it stands.
  EXPECT_EQ(RowOf(Label(PitcherName("Vance"))), (std::vector<std::string>{PitcherName("Vance"), " 5-2", " End"}));
  // The visitors' staff closes the page with a heading and one pitcher, three labels each, so its
  // heading is sixth from the end. A search for the caption would stop at the batting grid's
  // heading, which reads the same.
  const BoxLabel& ownStaff = *Shown()[Shown().size() - 6];
  EXPECT_EQ(RowOf(ownStaff), (std::vector<std::string>{" Harborview", " IN", " OUT"}));
  EXPECT_GT(ownStaff.Top, homeStaff.Top);
  EXPECT_EQ(RowOf(Label(PitcherName("Hartigan"))), (std::vector<std::string>{PitcherName("Hartigan"), " 1-1", " End"}));
  EXPECT_EQ(page_.CurrentSide, 1);
}

TEST_F(BoxLogTabsTest, TheHomeScoresheetIsThePagesSecondGridEvenWhenBothTeamsShareACity) {
  // In the second round both cities are Harborview, so the home grid can be told from the
  // visitors' by its place in the log but not by its name.
  for (const char* homeCity : {"Quarrytown", "Harborview"}) {
    SCOPED_TRACE(homeCity);
    store::Teams(44).City = homeCity;
    Draw(AtBatLog(), kHomeSheet);
    const std::vector<const BoxLabel*> shown = Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(RowOf(*shown[0]), (std::vector<std::string>{" " + std::string(homeCity), "     Ab1", "     Ab2"}));
    EXPECT_EQ(shown[0]->BackColor, kQuarrytownBack);
    EXPECT_NE(Find(Name("1 Keppler CF")), nullptr);
    EXPECT_EQ(Find(Name("1 Brindle CF")), nullptr);
    // The visitors' pitchers first, then the home team's own.
    const BoxLabel& hartigan = Label(PitcherName("Hartigan"));
    const BoxLabel& upshaw = Label(PitcherName("Upshaw"));
    EXPECT_LT(hartigan.Top, upshaw.Top);
    EXPECT_EQ(hartigan.BackColor, kHarborviewBack);
    EXPECT_EQ(upshaw.BackColor, kQuarrytownBack);
  }
}

TEST_F(BoxLogTabsTest, AGridWithoutTheOtherTeamsPitchersIsDrawnAlone) {
  std::vector<std::string> lines = AtBatLog();
  // The ending OUT picks the pitchers' heading and spares the batting grid's, which starts with
  // the same city. Hartigan's lines stay in the text, yet without the first staff's heading
  // neither staff is drawn.
  std::erase_if(lines, [](const std::string& line) { return line.starts_with("Quarrytown") && line.ends_with("OUT"); });
  Draw(lines, kVisitorsSheet);
  EXPECT_NE(Find(Name("1 Brindle CF")), nullptr);
  EXPECT_EQ(Find(PitcherName("Hartigan")), nullptr);
  EXPECT_EQ(Find(" IN"), nullptr);
}

}  // namespace
}  // namespace zephra::reports
