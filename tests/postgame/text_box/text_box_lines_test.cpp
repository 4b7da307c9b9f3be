/*
 * Checks single lines and blocks of the text box score page: the closing line, batting and
 * pitching columns, line score, and the notes between them. A test starts from the game the
 * fixture fills in, changes the few fields it is about, writes the page, and picks its line by
 * index, by its first characters or by PitchingBlock. Tests that loop over cases write the page
 * again for each case on the same state, so whatever one case changes has to be set again by the
 * next.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/run_flags.h"
#include "postgame/text_box/text_box_game_test.h"
#include "store/basics/line_writer.h"
#include "postgame/text_box_score.h"
#include "season/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"

namespace zephra::postgame {
namespace {

using store::LeftPadded;

class TextBoxLinesTest : public test::TextBoxGameTest {
 protected:
  // The page's lines from the pitching header of `side` on.
  static std::vector<std::string> PitchingBlock(int side) {
    const std::vector<std::string>& lines = TextBox().Lines;
    int seen = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // `seen` goes up only on a line that holds the heading, since && stops before the increment
      // otherwise. Side 1's result runs on through side 2's block to the end of the page; with
      // fewer headings than `side` it is empty.
      if (lines[i].find("    IP  H  R ER") != std::string::npos && ++seen == side) {
        return {lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end()};
      }
    }
    return {};
  }
};

TEST_F(TextBoxLinesTest, TheSecondGameOfADoubleHeaderNamesTheFirstGamesWinnerFirst) {
  struct Case {
    int visitorRuns;
    int homeRuns;
    std::string_view result;
  };
  // The visitors come first only with more runs. At 3-3 the home team leads the text, just as it
  // does after a 6-2 win.
  const Case cases[] = {{5, 3, "VIS 5, HOM 3"}, {3, 3, "HOM 3, VIS 3"}, {2, 6, "HOM 6, VIS 2"}};
  Team(1, 3, "Visitville", "VIS", 2025, 1, 1);
  Team(2, 44, "Hometon", "HOM", 2025, 1, 1);
  store::Ballparks().CurrentPark = 5;
  store::Parks(5).ParkName = "Riverside";
  game::GameState& g = game::Game();
  g.Records.DayNight = 'N';
  g.Records.GameTimeHours = 2;
  g.Records.GameTimeMinutesText = "45";
  g.Weather.GameStartTemperature = 72;
  game::DoubleHeaderFirstGame& first = game::Run().DoubleHeader;
  first.Found = true;
  for (const Case& c : cases) {
    first.VisitorRuns = c.visitorRuns;
    first.HomeRuns = c.homeRuns;
    // \xB0 is a single byte, the degree sign. A hex escape takes in every hex digit that follows,
    // so the next character must not be a digit or a letter from A to F; here it is a blank.
    const std::string expected =
        "Riverside     Game 2 (Game 1 - " + std::string(c.result) + ")     Time 2:45, 72\xB0  Night Game";
    EXPECT_EQ(WritePage().back(), expected);
  }
}

TEST_F(TextBoxLinesTest, TheClosingLineCarriesTheFirstGameMarkTheWeatherTheWindAndTheTimeStamp) {
  store::Ballparks().CurrentPark = 7;
  store::Parks(7).ParkName = "Lantern Yard";
  game::GameState& g = game::Game();
  // This flag gives "Game 1"; the "Game 2" form comes from the first game's result in
  // Run().DoubleHeader.
  g.Rules.DoubleHeaderFlag = true;
  g.Weather.GameStartPrecipitation = "Light Rain";
  g.Weather.Precipitation = "Light Rain";
  g.Weather.GameStartSky = "Overcast";
  g.Weather.GameStartWindSpeed = 11;
  g.Weather.GameStartWind = game::WindDirection::OutToLeft;
  // 'X' ends the line with "Playoff Game", where 'N' gives "Night Game".
  g.Records.DayNight = 'X';
  store::League().LeagueRules.BoxDateTimeStamp = 1;
  // Sets the time alone; the date in the stamp, 03-14-2026, comes from the fixture's clock. Hour,
  // minute and second print with two digits.
  clock_.SetTimeOfDay({9, 5, 7});
  // The wind's wording is taken from the game's own text, so this test fixes its place in the line
  // and not its words.
  const std::string wind(game::Text(game::WindDirection::OutToLeft));
  EXPECT_EQ(WritePage().back(), "Lantern Yard     Game 1    (03-14-2026 09:05:07)       Time 2:51, 77\xB0, Overcast, "
                                "Light Rain, Wind: 11 MPH " + wind + "  Playoff Game");
}

// Rain or snow that empties the sky leaves no empty field between commas.
TEST_F(TextBoxLinesTest, TheClosingLineNamesTheSkyOnlyWhenTheGameStartedUnderOne) {
  struct Case {
    std::string_view sky;
    std::string_view weather;
  };
  // A sky of blanks must count as no sky, like the empty one; otherwise the line would carry a
  // blank field between two commas.
  const Case cases[] = {{"", "77\xB0, Light Snow"}, {"  ", "77\xB0, Light Snow"}, {"Overcast", "77\xB0, Overcast, Light Snow"}};
  game::GameState& g = game::Game();
  g.Weather.GameStartPrecipitation = "Light Snow";
  g.Weather.Precipitation = "Light Snow";
  for (const Case& c : cases) {
    g.Weather.GameStartSky = c.sky;
    const std::string line = WritePage().back();
    EXPECT_NE(line.find(std::string(c.weather)), std::string::npos) << "[" << c.sky << "] " << line;
    EXPECT_EQ(line.find(", ,"), std::string::npos) << line;
  }
}

TEST_F(TextBoxLinesTest, ThreeParksTakeTheirEarlierNamesByTheHomeTeamsSeason) {
  struct Case {
    int park;
    int homeSeason;
    std::string_view name;
  };
  // The cases stand on both sides of a change of name: 1961 and 1962 for park 10, 1980 and 1981
  // for park 24. Park 10 shows neither time the name stored for it, while park 25 keeps the stored
  // name in 1950.
  const Case cases[] = {{10, 1961, "Tannery Lane Grounds"},
                        {10, 1962, "Copperfield Stadium"},
                        {24, 1980, "Marsh Street Park"},
                        {24, 1981, "Today's Field"},
                        {25, 1950, "Today's Field"}};
  for (const Case& c : cases) {
    store::Ballparks().CurrentPark = c.park;
    store::Parks(c.park).ParkName = "Today's Field";
    // Team 44 is the home side set up by the fixture, and its season decides the name, not the
    // season of the schedule.
    store::Teams(44).Season = static_cast<std::int16_t>(c.homeSeason);
    EXPECT_TRUE(WritePage().back().starts_with(std::string(c.name) + "     Time ")) << c.park << " " << c.homeSeason;
  }
}

TEST_F(TextBoxLinesTest, ABattersLineStandsUnderItsColumnHeads) {
  store::Setup().StrikeoutWalkStats = 1;
  store::Setup().ExtraBaseHitStats = 1;
  Enter(1, 4, "Jones", 121, "SS");
  Bat(1, 4, 4, 1, 2, 1, 0, 1);
  Player(1, 4).Batting(3, 2).Doubles = 1;
  WritePage();
  const std::string header = "AB  R  H BI  W  K 2B 3B HR ";
  // Fifteen columns for the name, 27 for the nine heads and a gap of three make 45, so the home
  // block starts at column 46, counted from 1.
  const int homeColumn = static_cast<int>(header.size()) + 19;
  // The line score also names the team, but its line starts with the season, so this search finds
  // the batting heads.
  EXPECT_EQ(LineStarting("Harborview").substr(15, header.size()), header);
  const std::string line = LineStarting("Jones");
  EXPECT_EQ(line.substr(0, static_cast<std::size_t>(homeColumn - 1)),
            store::LeftPadded("Jones SS        4  1  2  1  0  1  1  0  0", homeColumn - 1));
}

TEST_F(TextBoxLinesTest, SubstitutesFollowThePlayerTheyReplacedAndUnlistedCodesPrintNothing) {
  // Entered out of batting order on purpose: the page must sort by code, 21, 22, 41. Pellham's 22
  // is the second place in spot 1, so he follows Brindle, one blank further in. Voss's 255 gives
  // 255 / 20 = 12, past the nine batting spots, and code 0 is a man who never batted.
  Enter(1, 7, "Oakes", 41, "CF");
  Enter(1, 2, "Brindle", 21, "2B");
  Enter(1, 9, "Pellham", 22, "PH");
  Enter(1, 3, "Voss", 255, "LF");
  Enter(1, 5, "Danforth", 0, "");
  // Voss and Danforth get at-bats and a hit, so they are left out because of their codes and not
  // for want of numbers.
  Bat(1, 3, 3, 0, 1, 0);
  Bat(1, 5, 2, 0, 1, 0);
  WritePage();
  const std::vector<std::string>& lines = TextBox().Lines;
  const auto header = std::ranges::find_if(lines, [](const std::string& l) { return l.starts_with("Harborview"); });
  // Stops the test here if the heading is missing, since the lines after it are read through this
  // iterator.
  ASSERT_NE(header, lines.end());
  EXPECT_TRUE(header[1].starts_with("Brindle 2B "));
  EXPECT_TRUE(header[2].starts_with(" Pellham PH "));
  EXPECT_TRUE(header[3].starts_with("Oakes CF "));
  EXPECT_EQ(PageText().find("Voss"), std::string::npos);
  EXPECT_EQ(PageText().find("Danforth"), std::string::npos);
}

TEST_F(TextBoxLinesTest, AWinnersLineWithOnlyTheColumnsAlwaysPrinted) {
  Innings(1, {1, 0, 0, 2, 0, 0, 2, 0, 0});
  Innings(2, {0, 0, 0, 0, 1, 0, 0, 2, 0});
  game::GameState& g = game::Game();
  g.GameOver = true;
  // Code 0 keeps him out of the batting block, yet he still gets a pitching line. His record comes
  // from the season line, Pitching[2], as it stands: 5-3.
  Enter(1, 1, "Smith", 0, "P");
  Pitch(1, 1, 21, 6, 2, 2, 1, 8, 101, 27);
  Player(1, 1).Pitching[2].W = 5;
  Player(1, 1).Pitching[2].L = 3;
  g.Record.WinningPitcherSide = 1;
  g.Record.WinningPitcherSlot = 1;
  WritePage();
  EXPECT_EQ(LineStarting("Smith"), "Smith W(5-3)                  7.0  6  2  2  1  8  101  27");
  EXPECT_EQ(PitchingBlock(1)[0].substr(27), "    IP  H  R ER  W  K   Ct   BF");
}

TEST_F(TextBoxLinesTest, InningsPitchedOfThePitcherAndOfTheSide) {
  struct Case {
    int outs;
    std::string_view pitcher;  // right-justified in 6
    std::string_view totals;   // right-justified in 9 from column 25
  };
  // Outs are split by three, with the rest behind the point: 20 is 6 x 3 + 2, so 6.2, and 31 is 10
  // x 3 + 1, so 10.1.
  const Case cases[] = {{0, "   0.0", "      0.0"},
                        {2, "   0.2", "      0.2"},
                        {20, "   6.2", "      6.2"},
                        {31, "  10.1", "     10.1"}};
  Enter(1, 1, "Thackery", 0, "P");
  for (const Case& c : cases) {
    // Pitch adds a pitcher to the side's list on every call. Without this reset the same man would
    // be listed again in the next case, and the total would no longer equal his own innings.
    game::Game().PitchersUsedCount[1] = 0;
    Pitch(1, 1, c.outs, 1, 0, 0, 0, 0, 12, 3);
    WritePage();
    const std::vector<std::string> block = PitchingBlock(1);
    ASSERT_GE(block.size(), 3U);
    // Both fields end at the same column: 27 + 6 for the pitcher and 24 + 9 for the totals are 33.
    EXPECT_EQ(block[1].substr(27, 6), c.pitcher) << c.outs;
    EXPECT_EQ(block[2].substr(0, 33), std::string(24, ' ') + std::string(c.totals)) << c.outs;
  }
}

// The box score's pitching tab cuts each value from the text at its
// heading's start s: the estimate 10 columns from s - 5, the stuff mark and
// the game score 3 columns from s. Reading them so finds what the line put
// under each head.
TEST_F(TextBoxLinesTest, TheStuffReportAndGameScoreStandUnderTheirHeads) {
  store::SetupRecord& s = store::Setup();
  s.EndOfGameStuffReport = 1;
  s.StartingPitcherGameScore = 1;
  game::GameState& g = game::Game();
  g.GameOver = true;
  Enter(1, 1, "Ruddock", 0, "P");
  // 3.1 innings, 5 hits, 3 runs (2 earned), a walk, 2 strikeouts: game score
  // 50 + 10 outs + 2 K - 2 x 5 H - 4 x 2 ER - 2 x 1 unearned - 1 BB = 41.
  Pitch(1, 1, 10, 5, 3, 2, 1, 2, 64, 19);
  Enter(1, 2, "Vossberg", 0, "P");
  Pitch(1, 2, 17, 2, 0, 0, 0, 4, 58, 18);
  store::SideFatigueTables& f = store::FatigueTables();
  f.EstimatedPitchCount(1, 1) = 110;
  f.PitchLimitToday(1, 1) = 115;
  f.EstimatedPitchCount(1, 2) = 35;
  f.PitchLimitToday(1, 2) = 30;
  // The flag is what puts the "s" behind 35(30); the first pitcher, without it, shows a plain
  // 110(115).
  f.EstimatedPitchCountFlag(1, 2) = 1;
  g.Players.PitcherRestMarks(1, 1) = 1;
  g.Players.PitcherRestMarks(1, 2) = -2;
  WritePage();
  const std::vector<std::string> block = PitchingBlock(1);
  ASSERT_GE(block.size(), 4U);
  const std::string& header = block[0];
  ASSERT_TRUE(header.ends_with("  BF     EPC  Stf  GSc")) << header;
  // Cuts `length` columns starting `back` columns before the heading and trims the blanks. A line
  // that ends before the cut, or has only blanks in it, gives an empty string.
  const auto cut = [&header](const std::string& line, std::string_view heading, int back, int length) {
    const std::size_t at = header.find(heading) - static_cast<std::size_t>(back);
    const std::string value = line.size() > at ? line.substr(at, static_cast<std::size_t>(length)) : "";
    const std::size_t first = value.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : value.substr(first, value.find_last_not_of(' ') - first + 1);
  };
  struct Row {
    std::string_view epc, stf, gsc;
  };
  // The third row is the side's totals line, which carries nothing under these heads. The second
  // pitcher did not start, so he has no game score.
  const Row rows[] = {{"110(115)", "+", "41"}, {"35(30)s", "--", ""}, {"", "", ""}};
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const std::string& line = block[i + 1];
    // Counted from the start of "  BF", EPC stands at 9, so the cut begins at 4, where "110(115)"
    // begins, and ends at 13, before the stuff mark at 15.
    EXPECT_EQ(cut(line, "EPC", 5, 10), rows[i].epc) << line;
    EXPECT_EQ(cut(line, "Stf", 0, 3), rows[i].stf) << line;
    EXPECT_EQ(cut(line, "GSc", 0, 3), rows[i].gsc) << line;
  }
  // From the pitch count on the line stands one column left of its heads.
  EXPECT_EQ(block[1].substr(header.find("  BF")), " 19 110(115)   +   41");
}

TEST_F(TextBoxLinesTest, WithEveryOptionalColumnOffTheBattingBlockKeepsItsFourCounts) {
  Enter(1, 2, "Brindle", 21, "2B");
  Bat(1, 2, 4, 1, 2, 1);
  Enter(2, 2, "Merrow", 21, "C");
  Bat(2, 2, 3, 0, 0, 0);
  Innings(1, {1});
  game::Game().Counts.TeamHits[1] = 2;
  WritePage();
  // Twelve columns of heads after fifteen for the name, plus a gap of three, put the home block 30
  // columns in.
  const std::string header = "AB  R  H BI ";
  EXPECT_EQ(LineStarting("Harborview"), store::LeftPadded("Harborview", 15) + header + "   " + store::LeftPadded("Quarrytown", 15) +
                                            header);
  const std::string visitors = std::string(15, ' ') + " 4  1  2  1 ";
  const std::string home = std::string(15, ' ') + " 3  0  0  0 ";
  // The totals line has no name, so it is found by fifteen blanks and the visitors' at-bats.
  EXPECT_EQ(LineStarting(std::string(15, ' ') + " 4"), store::LeftPadded(visitors, 30) + home);
}

// No player is entered, so at-bats are 0 on both sides and the two rates must print as .000 rather
// than come from a division by zero.
TEST_F(TextBoxLinesTest, AverageAndOpsOfASideWithoutAtBatsReadZero) {
  store::Setup().BattingAverage = 1;
  store::Setup().BattingOps = 1;
  WritePage();
  const std::string totals = std::string(15, ' ') + " 0  0  0  0" + "  .000  .000";
  EXPECT_EQ(LineStarting(std::string(15, ' ') + " 0").substr(0, totals.size()), totals);
}

TEST_F(TextBoxLinesTest, AHomeTeamThatLedAfterTheTopOfTheLastInningDidNotBat) {
  struct Case {
    std::vector<int> home;
    std::string_view ninth;
    std::string_view runs;
  };
  // The visitors score once. With 2 runs from the 2nd inning the home side leads going into its
  // ninth, so a dash stands there. When the 2 come in the ninth it went in trailing 0-1 and
  // batted, and a scoreless ninth prints 0.
  const Case cases[] = {{{0, 2, 0, 0, 0, 0, 0, 0, 0}, " -", " 2"},
                        {{0, 0, 0, 0, 0, 0, 0, 0, 2}, " 2", " 2"},
                        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, " 0", " 0"}};
  Innings(1, {0, 0, 1, 0, 0, 0, 0, 0, 0});
  // 29 columns of label, eight earlier innings two wide, and a gap of two after the 3rd and after
  // the 6th: 29 + 16 + 4 = 49.
  constexpr std::size_t kNinthColumn = 29 + 8 * 2 + 2 * 2;
  for (const Case& c : cases) {
    Innings(2, c.home);
    WritePage();
    const std::string expected = std::string(c.ninth) + "  " + "   " + std::string(c.runs);
    EXPECT_EQ(LineStarting("2025 Quarrytown ").substr(kNinthColumn, expected.size()), expected);
  }
}

TEST_F(TextBoxLinesTest, ExtraInningsWidenTheirColumnsAndAFinishedLeagueGameShowsTheRecords) {
  Innings(1, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1});
  Innings(2, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  game::Game().GameOver = true;
  WritePage();
  const std::vector<std::string>& lines = TextBox().Lines;
  // The date takes its year from the schedule's season, 2025, not from the clock, which stands in
  // 2026. Innings from the 10th on are three columns wide instead of two.
  EXPECT_EQ(lines[0], store::LeftPadded("Jul 19, 2025", 29) + " 1 2 3   4 5 6   7 8 9   10 11    R  H  E");
  // The won-lost record joins the label because GameOver is set; a game still going shows the
  // season and city alone.
  EXPECT_EQ(lines[1], store::LeftPadded("2025 Harborview 51-40", 29) + " 0 0 0   0 1 0   0 0 0    0  1    2  0  0");
  EXPECT_EQ(lines[2], store::LeftPadded("2025 Quarrytown 47-45", 29) + " 0 1 0   0 0 0   0 0 0    0  0    1  0  0");
}

TEST_F(TextBoxLinesTest, OneDoubleHasNoCountAndTwoDoublesShowTheirs) {
  Enter(1, 2, "Brindle", 21, "2B");
  Player(1, 2).Batting(3, 2).Doubles = 1;
  Player(1, 2).Batting(2, 2).Doubles = 12;
  Enter(2, 6, "Oakes", 41, "CF");
  // Oakes has one double in each of his two split lines of the game; the note adds them up to 2
  // and puts the season's 20 in brackets. Both sides share the one list.
  Player(2, 6).Batting(3, 1).Doubles = 1;
  Player(2, 6).Batting(3, 2).Doubles = 1;
  Player(2, 6).Batting(2, 2).Doubles = 20;
  WritePage();
  EXPECT_EQ(LineStarting(" 2B-"), " 2B-Brindle(12), Oakes 2(20)");
}

TEST_F(TextBoxLinesTest, TheWalkOffNote) {
  struct Case {
    std::string_view note;
    std::string_view printed;
  };
  // No run counts after the third out, so a note of 3 out is printed as 2; a lower number stays as
  // it is.
  const Case cases[] = {{"3 out when winning run scored", "2 out when winning run scored"},
                        {"1 out when winning run scored", "1 out when winning run scored"}};
  for (const Case& c : cases) {
    game::Game().Runs.WalkOffOutsNote = c.note;
    WritePage();
    // The search is the digit and the blank after it; the blank keeps "2 " from matching a line
    // that starts with "2025".
    EXPECT_EQ(LineStarting(c.printed.substr(0, 2)), c.printed);
  }
}

TEST_F(TextBoxLinesTest, TheEjectionLineDropsTheOuterCommas) {
  struct Case {
    std::string_view notes;
    std::string_view printed;  // empty: no line
  };
  // The blank after "Ejection:" comes from the note itself, so a note without a leading comma and
  // blank follows the colon directly. A note with nothing but a comma and blanks gives no line.
  const Case cases[] = {{", Smith ejected,", "Ejection: Smith ejected"},
                        {"Voss ejected", "Ejection:Voss ejected"},
                        {" , ", ""}};
  for (const Case& c : cases) {
    game::Game().Lists.InjuryEjectionNotes = c.notes;
    WritePage();
    EXPECT_EQ(LineStarting("Ejection:"), c.printed) << c.notes;
  }
}

TEST_F(TextBoxLinesTest, AHitBatsmanTotalWithoutNotesStillEndsItsLine) {
  Enter(2, 1, "Thackery", 0, "P");
  Pitch(2, 1, 3, 0, 0, 0, 0, 0, 15, 4);
  // The pitcher hit a batter, but no note says whom, so the label prints with nothing behind it.
  // The sacrifice fly list then shows that the line was ended: it starts a line of its own.
  Player(2, 1).Against(3, 2).HBP = 1;
  Enter(1, 2, "Brindle", 21, "2B");
  Player(1, 2).Batting(3, 2).SF = 1;
  Player(1, 2).Batting(2, 2).SF = 4;
  WritePage();
  EXPECT_EQ(LineStarting("HBP-"), "HBP-");
  EXPECT_EQ(LineStarting(" SF-"), " SF-Brindle(4)");
}

TEST_F(TextBoxLinesTest, ALongSacrificeFlyListGoesOnOnALineOfItsOwn) {
  for (int slot = 1; slot <= 8; ++slot) {
    Enter(1, slot, "Longername" + std::to_string(slot), slot * 20 + 1, "LF");
    Player(1, slot).Batting(3, 2).SF = 1;
    Player(1, slot).Batting(2, 2).SF = 2;
  }
  WritePage();
  // Six entries of 14 characters with their commas fill 98 columns with the label; a seventh would
  // make 114. The comma before it moves along to the next line.
  EXPECT_EQ(LineStarting(" SF-"),
            " SF-Longername1(2), Longername2(2), Longername3(2), Longername4(2), Longername5(2), Longername6(2)");
  EXPECT_EQ(LineStarting("        , "), "        , Longername7(2), Longername8(2)");
}

TEST_F(TextBoxLinesTest, ATeamLabelGetsItsSeasonOrItsCentury) {
  struct Case {
    std::string_view city;
    int season;
    std::string_view label;
  };
  // A city that starts with two digits gets just the century of its season, as 27 with 1927. A
  // four-digit year is left alone, and a city without one gets the full season.
  const Case cases[] = {{"Harborview", 2025, "2025 Harborview"},
                        {"27 Harborview", 1927, "1927 Harborview"},
                        {"05 Harborview", 2005, "2005 Harborview"},
                        {"88 Harborview", 1888, "1888 Harborview"},
                        {"1954 Harborview", 1954, "1954 Harborview"}};
  for (const Case& c : cases) {
    Team(1, 3, c.city, "HBV", c.season, 51, 40);
    WritePage();
    EXPECT_EQ(TextBox().Lines[1].substr(0, 29), store::LeftPadded(std::string(c.label) + " ", 29)) << c.city;
  }
}

TEST_F(TextBoxLinesTest, RainNotesFollowTheLineScore) {
  game::GameRecords& r = game::Game().Records;
  r.RainDelayNote = "Rain delay of 0:40 in the 6th";
  r.GameRainedOut = true;
  const std::vector<std::string>& lines = WritePage();
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "Rain delay of 0:40 in the 6th");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "Game called due to rain.");
}

// Home-run and steal descriptions name the team on every line; the
// caught-stealing and intentional-walk lists only on a side's first.
TEST_F(TextBoxLinesTest, DescriptionListsPutTheirLabelOnceBeforeTheFirstLine) {
  struct Case {
    int visitorLines;
    int homeLines;
    std::vector<std::string> homeRuns;
    std::vector<std::string> walks;
  };
  // The label belongs to the list and not to a side: when the visitors have no lines, the home
  // team's first line takes it. Blanks of the same width replace it afterwards, four for the label
  // alone and eight for label and team.
  const Case cases[] = {
      {0, 1, {" HR-QRY home 1"}, {"IBB-QRY home 1"}},
      {1, 2,
       {" HR-HBV visitors 1", "    QRY home 1", "    QRY home 2"},
       {"IBB-HBV visitors 1", "    QRY home 1", "        home 2"}},
      {2, 0, {" HR-HBV visitors 1", "    HBV visitors 2"}, {"IBB-HBV visitors 1", "        visitors 2"}},
  };
  store::Setup().HomeRunHitOff = 1;
  store::Setup().IntentionalWalksOff = 1;
  game::GameNoteLists& lists = game::Game().Lists;
  for (const Case& c : cases) {
    for (int side = 1; side <= 2; ++side) {
      const int count = side == 1 ? c.visitorLines : c.homeLines;
      // The counts decide how much is printed. The last case sets the home count to 0, though the
      // two home lines of the case before are still stored.
      lists.HomeRunNoteCounts[side] = count;
      lists.IntentionalWalkNoteCounts[side] = count;
      for (int k = 1; k <= count; ++k) {
        const std::string text = (side == 1 ? "visitors " : "home ") + std::to_string(k);
        lists.HomeRunNoteLines(side, k) = text;
        lists.IntentionalWalkNoteLines(side, k) = text;
      }
    }
    const std::vector<std::string>& lines = WritePage();
    const auto homeRuns = std::ranges::find(lines, c.homeRuns[0]);
    ASSERT_NE(homeRuns, lines.end()) << c.homeRuns[0];
    EXPECT_EQ(std::vector<std::string>(homeRuns, homeRuns + static_cast<std::ptrdiff_t>(c.homeRuns.size())),
              c.homeRuns);
    const auto walks = std::ranges::find(lines, c.walks[0]);
    ASSERT_NE(walks, lines.end()) << c.walks[0];
    EXPECT_EQ(std::vector<std::string>(walks, walks + static_cast<std::ptrdiff_t>(c.walks.size())), c.walks);
  }
}

TEST_F(TextBoxLinesTest, CaughtStealingAndPassedBallEntriesKeepTheirOwnForms) {
  Enter(1, 2, "Brindle", 21, "2B");
  // These two lists put a blank between the name and the season total when the game's count is 1,
  // unlike doubles: "Brindle (3)" against "Brindle(12)". A count of 2 stands there instead, as in
  // "Oakes 2(3)".
  Player(1, 2).BattingExtra[3].CS = 1;
  Player(1, 2).BattingExtra[2].CS = 3;
  Enter(1, 3, "Oakes", 41, "SS");
  Player(1, 3).BattingExtra[3].CS = 2;
  Player(1, 3).BattingExtra[2].CS = 3;
  Enter(2, 2, "Ferrante", 21, "C");
  Player(2, 2).PassedBalls[3] = 1;
  Player(2, 2).PassedBalls[2] = 4;
  Enter(2, 3, "Quennell", 0, "C");
  Player(2, 3).PassedBalls[3] = 2;
  WritePage();
  EXPECT_EQ(LineStarting(" CS-"), " CS-Brindle (3), Oakes 2(3)");
  EXPECT_EQ(LineStarting(" PB-"), " PB-Ferrante (4)") << "a player who never entered is not listed";
}

TEST_F(TextBoxLinesTest, PoorPlaysOutOfRangeAreClearedAndASeasonWithoutAnyShowsTheGame) {
  store::Setup().GreatPlays = 1;
  Enter(1, 2, "Brindle", 21, "2B");
  // No season count is set for him, so the brackets show the game's own 2.
  store::Sides().SidePlayers2(1, 2).PoorPlays(4, 3) = 2;
  Enter(1, 3, "Oakes", 41, "SS");
  store::Sides().SidePlayers2(1, 3).PoorPlays(6, 3) = 11;
  store::Sides().SidePlayers2(1, 3).PoorPlays(6, 2) = 5;
  WritePage();
  EXPECT_EQ(LineStarting("Poor-"), "Poor-Brindle 2(2)");
  // Writing the page changes the stored record: the 11 is set to 0, and Oakes is left off the list
  // despite his season count of 5.
  EXPECT_EQ(store::Sides().SidePlayers2(1, 3).PoorPlays(6, 3), 0);
}

TEST_F(TextBoxLinesTest, TheBatterFormOfLeftOnBaseShowsEverySidesTeamCount) {
  store::Setup().BatterLobSummary = 1;
  game::GameState& g = game::Game();
  g.Step.TeamLeftOnBase[1] = 4;
  g.Step.TeamLeftOnBase[2] = 3;
  Enter(1, 2, "Brindle", 21, "2B");
  store::Sides().SidePlayers2(1, 2).LeftOnBase[3] = 1;
  Enter(1, 3, "Oakes", 41, "SS");
  store::Sides().SidePlayers2(1, 3).LeftOnBase[3] = 3;
  WritePage();
  // Oakes with 3 stands ahead of Brindle, who bats before him, and Brindle's count of 1 is not
  // printed. The home side has no batter to list but still shows its team count.
  EXPECT_EQ(LineStarting("LOB-"), "LOB-HBV(4)  - Oakes 3, Brindle");
  EXPECT_EQ(LineStarting("    QRY("), "    QRY(3) ");
}

TEST_F(TextBoxLinesTest, CatcherInterferenceNeedsMoreThanThreeCharacters) {
  game::GameNoteLists& lists = game::Game().Lists;
  // Three characters with the blanks counted, so nothing is printed; the longer note below is
  // printed without its outer blanks.
  lists.CatcherInterferenceNote = " ) ";
  WritePage();
  EXPECT_EQ(LineStarting("Catcher Int-"), "");
  lists.CatcherInterferenceNote = " Ferrante(QRY) ";
  WritePage();
  EXPECT_EQ(LineStarting("Catcher Int-"), "Catcher Int-Ferrante(QRY)");
}

}  // namespace
}  // namespace zephra::postgame
