/*
 * Draws a box score's text lines onto one of four tabs and reads back the captions, places and
 * colours of the labels. The lines come from golden pages, which some tests edit first, or from a
 * small game put into the store and run through the writer. Tests find a label by its exact
 * caption, padding included, or walk the labels in Shown(). Setup options must be set before the
 * draw that should show them. page_ lives through several draws within a test, and the tests on
 * the label pool and the page height rest on that.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/text_helpers.h"
#include "reports/box_page/box_frame.h"
#include "reports/box_page/box_page_fixture.h"
#include "reports/box_page/box_tabs.h"
#include "reports/box_page/box_text_columns.h"

namespace zephra::reports {
namespace {

using platform::Trimmed;

constexpr int kComplete = 1;
constexpr int kBatting = 2;
constexpr int kPitching = 3;
constexpr int kMisc = 4;

class BoxTabsTest : public test::BoxPageTest {
 protected:
  // A game with every optional column of the batting and pitching blocks,
  // as the text box score's writer lays it out.
  std::vector<std::string> EveryOptionalColumn() {
    store::SetupRecord& s = store::Setup();
    // The options go in before WritePage, because the writer decides its columns from them. A new
    // optional column has to join this list for the tests below to see it.
    for (std::uint8_t* option : {&s.StrikeoutWalkStats, &s.ExtraBaseHitStats, &s.BatterLob, &s.BattingAverage,
                                 &s.BattingOps, &s.FieldingStats, &s.HomeRunsAllowed, &s.BallStrikeCount, &s.ShowEra,
                                 &s.EndOfGameStuffReport, &s.StartingPitcherGameScore}) {
      *option = 1;
    }
    Enter(1, 1, "Brindle", 21, "CF");
    Bat(1, 1, 4, 1, 2, 1, 1, 1);
    Enter(1, 2, "Quill", 22, "PH");
    Bat(1, 2, 1, 0, 0, 0);
    Enter(2, 1, "Keppler", 21, "2B");
    Bat(2, 1, 4, 0, 1, 0);
    Enter(1, 12, "Hartigan", 0, "P");
    Pitch(1, 12, 27, 1, 0, 0, 0, 5, 98, 30);
    Enter(2, 12, "Upshaw", 0, "P");
    Pitch(2, 12, 27, 2, 1, 1, 1, 1, 110, 33);
    Innings(1, {1});
    game::Game().Counts.TeamHits[1] = 2;
    return Numbered(WritePage());
  }

  // A missing caption fails the test but does not end it: the static blank label is returned so
  // that the caller has something valid to read. Otherwise the reference is to the page's own
  // label, so its address can be compared with the pointers from Shown().
  const BoxLabel& Label(std::string_view caption) const {
    const BoxLabel* label = Find(caption);
    EXPECT_NE(label, nullptr) << caption;
    static const BoxLabel kNone;
    return label != nullptr ? *label : kNone;
  }
  bool InTeamColors(const BoxLabel& label, std::int32_t back) const { return label.BackColor == back; }
};

// The writer's and the page's columns as a pair: with every optional column
// the batting tab hides the fielding columns, which start at 58, 63 and 66
// once widened, and shows "OPS".
TEST_F(BoxTabsTest, EveryOptionalBattingColumnHidesTheFieldingColumns) {
  const std::vector<std::string> lines = EveryOptionalColumn();
  const BattingLayout layout = FindBattingLayout(lines);
  ASSERT_NE(layout.HeaderLine, 0);
  std::vector<std::pair<std::string, int>> starts;
  for (const BoxColumn& column : layout.Columns) starts.emplace_back(column.Heading, column.Start);
  const std::vector<std::pair<std::string, int>> expected = {
      {"AB", 16}, {"R", 19}, {"H", 22}, {"BI", 25}, {"W", 28}, {"K", 31}, {"2B", 34}, {"3B", 37},
      {"HR", 40}, {"LOB", 42}, {"Avg", 49}, {"OPS", 53}, {"PO", 58}, {"A", 63}, {"E", 66}};
  EXPECT_EQ(starts, expected);

  Draw(lines, kBatting);
  std::vector<std::string> heading = RowOf(Label(" " + platform::Padded("Harborview", 15)));
  // Thirteen is the team name and twelve statistics. A row that came out shorter would be filled
  // up with empty strings and fail the comparison.
  heading.resize(13);  // the home team's heading follows on the same row
  const std::vector<std::string> shown = {" Harborview     ", "AB ", "R ", "H ", "RBI ", "W ", "K ", "2B ", "3B ",
                                          "HR ", "LOB ", "Avg ", "OPS "};
  EXPECT_EQ(heading, shown);
  EXPECT_EQ(Label("RBI ").Width, 0.033 * kWidth);
}

TEST_F(BoxTabsTest, BattingRowsIndentSubstitutesAndColourTheTotals) {
  Draw(Golden("eleven_inning_game.txt"), kBatting);
  const BoxLabel& starter = Label(" Brindle CF     ");
  const BoxLabel& substitute = Label("    Quill PH      ");
  EXPECT_EQ(RowOf(starter), (std::vector<std::string>{" Brindle CF     ", "5 ", "1 ", "1 ", "0 ", "2 ", ".538 ",
                                                       "2 ", "0 ", "0 "}));
  // The starter's name begins at index 1 and the substitute's at index 4, so the indent is three
  // characters.
  EXPECT_EQ(substitute.Caption.find('Q') - starter.Caption.find('B'), 3u);
  EXPECT_TRUE(InTeamColors(starter, kHarborviewBack));
  EXPECT_EQ(RowOf(Label(" Keppler 2B     ")).size(), 10u);
  // A player's values are black on white; each side's totals in its colours.
  const std::vector<const BoxLabel*> shown = Shown();
  // Finds the label that comes next in Shown(). It compares addresses and not captions, because a
  // value such as "2 " stands twice in Brindle's row. A label that is last or absent yields the
  // first one shown.
  const auto after = [&shown](const BoxLabel& label) {
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
      if (shown[i] == &label) return shown[i + 1];
    }
    return shown.front();
  };
  EXPECT_EQ(after(starter)->BackColor, kBoxWhite);
  const BoxLabel& visitorsTotals = Label("39 ");
  const BoxLabel& homeTotals = Label("35 ");
  EXPECT_TRUE(InTeamColors(visitorsTotals, kHarborviewBack));
  EXPECT_TRUE(InTeamColors(homeTotals, kQuarrytownBack));
  EXPECT_EQ(visitorsTotals.Top, homeTotals.Top);
}

// In this game the sides' tables differ in length. The totals with 33 stand level with Gorse, a
// batter of the other side, while the totals with 35 come further down, so each table's end is
// found on its own.
TEST_F(BoxTabsTest, TheTablesOfAWalkOffGameEndAtTheirOwnLastRow) {
  Draw(Golden("walk_off_game.txt"), kBatting);
  EXPECT_EQ(Label(" Gorse 2B       ").Top, Label("33 ").Top);
  EXPECT_GT(Label("35 ").Top, Label("33 ").Top);
  EXPECT_EQ(Label("Avg ").Width, 0.038 * kWidth);
  EXPECT_EQ(RowOf(Label(" Brindle CF     ")).back(), ".272 ");
}

TEST_F(BoxTabsTest, PitchingTotalsLeaveThePerPitcherColumnsBlank) {
  Draw(Golden("eleven_inning_game.txt"), kPitching);
  const BoxLabel& starter = Label(" Hartigan                 ");
  EXPECT_EQ(RowOf(starter), (std::vector<std::string>{" Hartigan                 ", "8.0 ", "4 ", "2 ", "2 ", "1 ",
                                                       "1 ", "6 ", "112 ", "68 ", "44 ", "29 ", "105(110) ", "++ ",
                                                       "71 "}));
  // The totals row has no name: its first label is 28 blanks, and that is the caption it is found
  // by.
  const std::vector<std::string> totals = RowOf(Label(std::string(28, ' ')));
  ASSERT_EQ(totals.size(), 15u);
  EXPECT_EQ(totals[1], "11.0 ");
  // The last three columns belong to one pitcher, 105(110), ++ and 71 for Hartigan, and have no
  // sum. They are still drawn, with a single blank, so the row keeps its fifteen labels.
  EXPECT_EQ(totals[12], " ");
  EXPECT_EQ(totals[13], " ");
  EXPECT_EQ(totals[14], " ");
  EXPECT_EQ(page_.PitchingEndLine, 27);
  EXPECT_EQ(Label("EPC ").Width, 0.065 * kWidth);
}

TEST_F(BoxTabsTest, APitchingHeaderOfTwentyOneColumnsShowsTwenty) {
  std::string header = "Harborview                     IP  H  R ER";
  std::string line = "Hartigan                      8.0  4  2  2";
  // Four real headings and these seventeen come to 21 columns. Each turn adds three characters to
  // both strings, so a value's digit stays in line with the digit of its heading.
  for (int c = 1; c <= 17; ++c) {
    header += " X" + std::to_string(c % 10);
    line += "  " + std::to_string(c % 10);
  }
  const std::vector<std::string> lines = Numbered({"", "", "", "", "", "", "", "", "", header, line, "", header, line});
  EXPECT_EQ(FindPitchingLayout(lines).Columns.size(), 20u);
  Draw(lines, kPitching);
  const std::vector<std::string> row = RowOf(Label(" Hartigan                 "));
  // The name and twenty values make 21 labels. The twentieth column is made-up column 20 - 4 = 16,
  // whose digit is 16 % 10 = 6; the seventeenth, with a 7, is dropped.
  ASSERT_EQ(row.size(), 21u);
  EXPECT_EQ(row.back(), " 6  ");  // a heading of no width rule: its own text, untrimmed
}

TEST_F(BoxTabsTest, NotesTakeTheirKeysFromTheirFirstWords) {
  Draw(Golden("eleven_inning_game.txt"), kMisc);
  struct Row {
    std::string key;
    std::string text;
  };
  std::vector<Row> rows;
  const std::vector<const BoxLabel*> shown = Shown();
  // Each note is a pair of labels, the key and then the text, so row i has its key at index 2 * i
  // and its text right after it.
  for (std::size_t i = 0; i + 1 < shown.size(); i += 2) rows.push_back({shown[i]->Caption, shown[i + 1]->Caption});
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"   E  ", " Prewitt(11)"},
      {" Pickoff(P)  ", " Hartigan(3)"},
      {" Pickoff(C)  ", " Quennell 2(5)"},
      {" RBI  ", " HBV  - Oakes(32), Pellham(33), Voss(34)"},
      {"      ", " QRY  - Marchetti 2(55)"},
      {" IBB  ", " HBV Pellham off Upshaw"},
      {"      ", " QRY Marchetti off Hartigan"},
      {"      ", "        Norcross off Ibsen"},
      {" Great  ", " Oakes(4)"},
      {"  Poor  ", " Radcliffe(1)"},
      {" OfA  ", " Danforth(6)"},
      {" LOB  ", " HBV(7)  - Brindle 2, Voss 2, Ferrante 2, Quill 2, Pellham, Alcott, Hartigan"},
      {"      ", " QRY(5)  - Marchetti 2, Prewitt 2, Upshaw 2, Lindqvist, Ostrander, Radcliffe"},
      {"  DP  ", " Harborview 2  TP-Quarrytown 1"},
      {" MVP  ", " Hollis Oakes"},
      {"Injury  ", " Prewitt (sore hamstring)"},
  };
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].key, expected[i].first) << i;
    EXPECT_EQ(rows[i].text, expected[i].second) << i;
    EXPECT_EQ(shown[2 * i]->BackColor, kBoxBlack) << i;
  }
  EXPECT_EQ(shown[0]->Left, 0.175 * kWidth);
  EXPECT_EQ(shown[1]->Alignment, BoxAlignment::Left);
}

TEST_F(BoxTabsTest, NoteKeysOfTheirOwnForms) {
  struct Case {
    std::string line;
    std::string key;
    std::string text;
  };
  // A hyphen or a colon ends the key, and both spellings of CS are shown as CS/PO. The indented
  // line has neither, so its key is blank and its text keeps the indent.
  const Case cases[] = {
      {" CS-Keppler(2)", " CS/PO", " Keppler(2)"},
      {"CS: Keppler", " CS/PO", " Keppler"},
      {"Catcher Int-Quennell", " Catcher Int", " Quennell"},
      {"GWRBI-Norcross", " GWRBI", " Norcross"},
      {"        Norcross off Ibsen", "    ", "        Norcross off Ibsen"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NoteKey(c.line), c.key) << c.line;
    EXPECT_EQ(NoteText(c.line), c.text) << c.line;
  }
}

// A team's own notes carry its colours up to the first blank line after the
// walk-off line, which adds one blank row; later notes stay dark.
TEST_F(BoxTabsTest, TeamNotesAfterAWalkOffCarryTheTeamsColours) {
  Draw(Golden("walk_off_game.txt"), kMisc);
  const BoxLabel& own = Label(" HBV  ");
  const BoxLabel& continued = Label("HBV  ");
  const BoxLabel& errors = Label("   E  ");
  EXPECT_TRUE(InTeamColors(own, kHarborviewBack));
  EXPECT_TRUE(InTeamColors(continued, kHarborviewBack));
  EXPECT_EQ(errors.BackColor, kBoxBlack);
  EXPECT_EQ(errors.Top - continued.Top, 2 * page_.BoxRowStep);
  // The walk-off line steers the colours but is not drawn on this tab; the complete tab shows it
  // under its banner.
  EXPECT_EQ(Find("1 out when winning run scored"), nullptr);
}

// Teams that share an abbreviation are told apart by order: the visitors'
// notes come first.
TEST_F(BoxTabsTest, TeamNotesOfTeamsSharingAnAbbreviationGoByTheirOrder) {
  // The home team gets the visitors' abbreviation. The golden page already has two HBV notes for
  // the visitors, and the line inserted after them is the home team's, so only its place can tell
  // whose it is.
  store::Teams(44).Abbreviation = "HBV";
  std::vector<std::string> lines = Golden("walk_off_game.txt");
  lines.insert(lines.begin() + 31, "HBV: Upshaw pitched a complete game");
  Draw(lines, kMisc);
  std::vector<std::int32_t> colours;
  for (const BoxLabel* label : Shown()) {
    if (Trimmed(label->Caption) == "HBV") colours.push_back(label->BackColor);
  }
  EXPECT_EQ(colours, (std::vector<std::int32_t>{kHarborviewBack, kHarborviewBack, kQuarrytownBack}));
}

TEST_F(BoxTabsTest, InjuriesThenEjectionsComeAfterTheMostValuablePlayer) {
  std::vector<std::string> lines = Golden("walk_off_game.txt");
  // Both lines go in at the same index, so the injury, inserted second, ends up ahead of the
  // ejection.
  lines.insert(lines.begin() + 42, "Ejection:Keppler");
  lines.insert(lines.begin() + 42, "Injury:Voss (bruised heel)");
  Draw(lines, kMisc);
  const std::vector<const BoxLabel*> shown = Shown();
  // Six labels are the last three pairs. The subtractions below are unsigned and would wrap on a
  // shorter list.
  ASSERT_GE(shown.size(), 6u);
  EXPECT_EQ(shown[shown.size() - 6]->Caption, " MVP  ");
  EXPECT_EQ(shown[shown.size() - 4]->Caption, "Injury  ");
  EXPECT_EQ(shown[shown.size() - 3]->Caption, " Voss (bruised heel)");
  EXPECT_EQ(shown[shown.size() - 2]->Caption, "Ejection  ");
  EXPECT_EQ(shown[shown.size() - 1]->Caption, " Keppler");
}

// Without a pitching block the notes follow the batting block.
TEST_F(BoxTabsTest, APageWithoutPitchingDrawsNoPitchersAndItsNotesFollowTheBatting) {
  const std::vector<std::string> golden = Golden("walk_off_game.txt");
  std::vector<std::string> lines(golden.begin(), golden.begin() + 18);
  lines.insert(lines.end(), golden.begin() + 27, golden.end());
  Draw(lines, kPitching);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(page_.PitchingEndLine, 17);
  Draw(lines, kMisc);
  ASSERT_FALSE(Shown().empty());
  EXPECT_EQ(Shown()[0]->Caption, " HBV  ");
}

TEST_F(BoxTabsTest, TheCompleteTabStacksTheTablesUnderTheBanners) {
  Draw(Golden("walk_off_game.txt"), kComplete);
  const std::vector<const BoxLabel*> shown = Shown();
  ASSERT_GE(shown.size(), 2u);
  // \xB0 is the degree sign as one byte. The blank after it ends the escape, which would otherwise
  // take in a following hexadecimal digit.
  EXPECT_EQ(shown[0]->Caption, "Jul 19, 2025   Slate Hollow Park     Time 2:51, 77\xB0  Day Game");
  EXPECT_EQ(shown[0]->Alignment, BoxAlignment::Center);
  EXPECT_EQ(shown[1]->Caption, "1 out when winning run scored");
  const double battingTop = Label(" Brindle CF     ").Top;
  EXPECT_GT(Label(" Hartigan                 ").Top, battingTop);
  EXPECT_GT(Label(" MVP  ").Top, Label(" Upshaw W(9-6)            ").Top);
  EXPECT_TRUE(page_.LogoShown);
  EXPECT_GT(page_.LogoTop, Label(" MVP  ").Top);
  EXPECT_EQ(page_.PageHeight, page_.LogoTop + 1200);
}

// A caption that begins with a comma stands indented without it.
TEST_F(BoxTabsTest, ACaptionBeginningWithACommaIsIndented) {
  std::vector<std::string> lines = Golden("walk_off_game.txt");
  lines[33] = " 2B-,Smith";
  Draw(lines, kMisc);
  EXPECT_NE(Find("     Smith"), nullptr);
}

// The pool hands out more than its 4000 labels, and a later tab of the same
// box still gets its own.
TEST_F(BoxTabsTest, ThePoolGrowsPastItsLabels) {
  for (int i = 0; i < 4100; ++i) IncrementBoxLabelCt(page_).Caption = "x";
  // After n calls on a fresh page ScratchVariant is n, which is also the number of the last label
  // handed out. The loaded count may run ahead of it, so it is only bounded from below.
  EXPECT_EQ(page_.ScratchVariant, 4100);
  EXPECT_EQ(page_.BoxLabelsUsed, 4100);
  EXPECT_GE(page_.BoxLabelsLoaded, 4100);
  Draw(Golden("walk_off_game.txt"), kBatting);
  EXPECT_NE(Find(" Brindle CF     "), nullptr);
}

// A tab change resets only the labels drawn since the last draw; the rest
// stay hidden.
TEST_F(BoxTabsTest, ADrawResetsOnlyTheLabelsItUses) {
  Draw(Golden("eleven_inning_game.txt"), kComplete);
  const int complete = page_.ScratchVariant;
  Draw(Golden("eleven_inning_game.txt"), kBatting);
  EXPECT_LT(page_.ScratchVariant, complete);
  EXPECT_EQ(page_.LabelsTouched, page_.ScratchVariant);
  // Labels are numbered from 1, so ScratchVariant is the last one in use, and the loop covers just
  // those the complete tab had and the batting tab did not need.
  for (int i = page_.ScratchVariant + 1; i <= complete; ++i) EXPECT_FALSE(page_.Label(i).Visible) << i;
}

TEST_F(BoxTabsTest, WithoutReportLinesNothingIsShownAndThePageKeepsItsHeight) {
  Draw(Golden("walk_off_game.txt"), kBatting);
  const double height = page_.PageHeight;
  // One empty string stands for a page without lines. The draw before it gives the page a height
  // that can be seen to stay.
  Draw(std::vector<std::string>(1), kBatting);
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(page_.LogoShown);
  EXPECT_EQ(page_.PageHeight, height);
}

TEST_F(BoxTabsTest, ColourSchemesOfTheHighlightedLabels) {
  struct Case {
    std::uint8_t scheme;
    std::int32_t back;
  };
  for (const Case c : {Case{0, kHarborviewBack}, Case{1, kBoxBlack}, Case{2, kBoxNavy}, Case{3, kBoxWhite}}) {
    store::Setup().BoxColorSchemeChoice = c.scheme;
    Draw(Golden("walk_off_game.txt"), kBatting);
    EXPECT_EQ(Label(" Brindle CF     ").BackColor, c.back) << int(c.scheme);
  }
}

TEST_F(BoxTabsTest, OnTheInternetRemoteTheSidesTakeTheColoursTheGameScreenDrew) {
  constexpr std::int32_t kDrawnBack = 0x4040C0;
  constexpr std::int32_t kDrawnFore = 0x00FFFF;
  page_.GameSideBackColor[1] = kDrawnBack;
  page_.GameSideForeColor[1] = kDrawnFore;
  struct Case {
    bool remote;
    std::uint8_t scheme;
    std::optional<std::int32_t> back;  // of the visitors' pitcher caption
  };
  // The first row is the control: the drawn colours are already set, yet without the remote flag
  // the team's own are used. Scheme 3 yields no colours for the pitcher's caption, which the empty
  // optional stands for.
  const Case cases[] = {{false, 0, kHarborviewBack}, {true, 0, kDrawnBack}, {true, 1, kBoxBlack},
                        {true, 2, kBoxNavy}, {true, 3, std::nullopt}};
  for (const Case& c : cases) {
    page_.InternetClient = c.remote;
    store::Setup().BoxColorSchemeChoice = c.scheme;
    const std::optional<BoxColors> pitcher = PitcherLabelColors(page_, 1);
    EXPECT_EQ(pitcher.has_value(), c.back.has_value()) << c.remote << int(c.scheme);
    if (pitcher && c.back) EXPECT_EQ(pitcher->Back, *c.back) << c.remote << int(c.scheme);
  }
  // The loop ended on scheme 3, under which the side's colours do not show, so the scheme goes
  // back to 0.
  store::Setup().BoxColorSchemeChoice = 0;
  page_.InternetClient = true;
  Draw(Golden("walk_off_game.txt"), kBatting);
  EXPECT_EQ(Label(" Brindle CF     ").BackColor, kDrawnBack);
  EXPECT_EQ(Label(" Brindle CF     ").ForeColor, kDrawnFore);
  // Colours that would hide the text are not used.
  page_.GameSideForeColor[1] = kDrawnBack;
  Draw(Golden("walk_off_game.txt"), kBatting);
  // Text and background were both set to 0x4040C0. The test asks only that the label's two colours
  // differ, not which ones are used instead.
  EXPECT_NE(Label(" Brindle CF     ").ForeColor, Label(" Brindle CF     ").BackColor);
}

}  // namespace
}  // namespace zephra::reports
