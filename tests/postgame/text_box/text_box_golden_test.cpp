/*
 * Compares whole text box score pages with checked-in text files, character for character. A build
 * step fills the shared game, team and setup state, WritePage turns that state into
 * TextBox().Lines, and the joined lines are held against the golden file, so a deliberate change
 * of layout needs the text files changed too. The last test turns to the report file on disk and
 * checks its line ends and that writing it twice gives the same bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "support/source_folders.h"
#include "postgame/text_box/walk_off_game.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/eras_parks/park_tables.h"

namespace zephra::postgame {
namespace {

using test::BatterRow;
using test::FieldPosition;
using test::PitcherRow;

// Binary mode hands the bytes over unchanged, so the golden files must end their lines with a bare
// line feed, as PageText does. A file that cannot be opened gives an empty string, and the
// comparison then fails against the written page.
std::string Golden(std::string_view file) {
  std::ifstream in(zephra::test::SourceFolder() / "tests" / "postgame" / "text_box" / file,
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TextBoxGoldenTest : public test::WalkOffGameTest {
 protected:
  // Eleven innings of an exhibition at Quarrytown, won by Harborview in the
  // 11th, with the long form of every optional column and note.
  void BuildElevenInningGame() {
    store::SetupRecord& s = store::Setup();
    s.FieldingStats = 1;
    s.BatterLob = 1;
    s.BattingOps = 1;
    s.HomeRunsAllowed = 1;
    s.BallStrikeCount = 1;
    s.StartingPitcherGameScore = 1;
    s.EndOfGameStuffReport = 1;
    s.Pickoffs = 1;
    s.BatterRbiTotals = 1;
    s.BatterLobSummary = 1;
    s.GreatPlays = 1;
    s.OutfieldAssists = 1;
    s.IntentionalWalksOff = 1;
    // The rows agree with the pitchers and the line score below: the visitors' 8 hits are the 6
    // off Upshaw and 2 off Whitcombe, and their 3 runs match the innings. Change one table and the
    // others must follow. Code 182 is the second man in spot 9, after the starter's 181.
    const BatterRow batters[] = {
        {1, 1, "Brindle", 21, "CF", 5, 1, 1, 0, 0, 1},     {1, 2, "Oakes", 41, "SS", 5, 0, 2, 1, 0, 0},
        {1, 3, "Pellham", 61, "1B", 4, 1, 1, 1, 1, 1},     {1, 4, "Voss", 81, "LF", 5, 0, 1, 1, 0, 2},
        {1, 5, "Danforth", 101, "RF", 4, 1, 1, 0, 0, 1},   {1, 6, "Alcott", 121, "3B", 4, 0, 0, 0, 0, 0},
        {1, 7, "Ferrante", 141, "C", 4, 0, 1, 0, 0, 1},    {1, 8, "Gorse", 161, "2B", 4, 0, 0, 0, 0, 1},
        {1, 9, "Hartigan", 181, "P", 2, 0, 0, 0, 0, 1},    {1, 10, "Quill", 182, "PH", 2, 0, 1, 0, 0, 0},
        {2, 1, "Keppler", 21, "2B", 5, 1, 1, 0, 0, 1},     {2, 2, "Lindqvist", 41, "CF", 5, 1, 2, 0, 0, 1},
        {2, 3, "Marchetti", 61, "RF", 4, 0, 1, 2, 1, 1},   {2, 4, "Norcross", 81, "1B", 4, 0, 0, 0, 0, 2},
        {2, 5, "Ostrander", 101, "LF", 4, 0, 1, 0, 0, 0},  {2, 6, "Prewitt", 121, "3B", 4, 0, 0, 0, 0, 1},
        {2, 7, "Quennell", 141, "C", 3, 0, 0, 0, 0, 0},    {2, 8, "Radcliffe", 161, "SS", 4, 0, 1, 0, 0, 0},
        {2, 9, "Upshaw", 181, "P", 2, 0, 0, 0, 0, 2},      {2, 10, "Yarrow", 182, "PR", 0, 0, 0, 0, 0, 0},
    };
    for (const BatterRow& b : batters) Enter(b);
    // Each side's outs add up to eleven innings: 24 + 9 = 33 and 27 + 6 = 33.
    const PitcherRow pitchers[] = {
        {1, 9, "Hartigan", 24, 4, 2, 2, 1, 6, 112, 29, 330, 40},
        {1, 13, "Ibsen", 9, 2, 0, 0, 0, 3, 38, 10, 120, 12},
        {2, 9, "Upshaw", 27, 6, 2, 1, 1, 5, 121, 35, 400, 50},
        {2, 14, "Whitcombe", 6, 2, 1, 1, 0, 3, 30, 8, 95, 9},
    };
    for (const PitcherRow& p : pitchers) Enter(p);
    // The starters bat in the ninth spot.
    for (int side = 1; side <= 2; ++side) {
      // Set after the pitcher rows, which name slot 9 again, so that the starter is sure to stand
      // as first man of spot 9 when the page is written.
      game::Game().Players.GameEntryCodes(side, 9) = 181;
      game::Game().Lineup.SubstituteCodes(side, 9) = "P";
    }
    // Innings also sums the runs and raises the current inning to 11: the visitors get 1 + 1 + 1 =
    // 3, the home side 2, level from the 8th until the 11th.
    Innings(1, {0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1});
    Innings(2, {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0});
    TeamSeason(1, 3100, 820, 2430, 380);
    TeamSeason(2, 3050, 790, 2450, 350);

    game::GameState& g = game::Game();
    g.GameType = game::GameKind::Exhibition;
    g.GameOver = true;
    g.Counts.TeamErrors[2] = 1;
    g.Step.TeamLeftOnBase[1] = 7;
    g.Step.TeamLeftOnBase[2] = 5;
    g.Counts.TeamDoublePlays[1] = 2;
    g.Counts.TeamTriplePlays[2] = 1;
    g.Record.WinningPitcherSide = 1;
    g.Record.WinningPitcherSlot = 13;
    g.Record.LosingPitcherSide = 2;
    g.Record.LosingPitcherSlot = 14;
    Player(1, 13).Pitching[3].Hold = 0;
    Player(2, 9).Pitching[3].GS = 1;
    Player(2, 9).Against(3, 2).HR = 1;
    Player(2, 14).Against(3, 2).HR = 1;
    Player(1, 9).Against(3, 2).HR = 1;
    Player(1, 9).Pitching[3].Pickoffs = 1;
    Player(1, 9).Pitching[2].Pickoffs = 3;
    store::Sides().SidePlayers2(2, 7).CatcherPickoffs[3] = 2;
    store::Sides().SidePlayers2(2, 7).CatcherPickoffs[2] = 5;
    for (const BatterRow& b : batters) {
      // Spreads 0, 1 and 2 over the players. They add up to 11 and 9, apart from the team figures
      // of 7 and 5 set above.
      store::Sides().SidePlayers2(b.side, b.slot).LeftOnBase[3] = static_cast<std::int16_t>((b.slot + b.side) % 3);
      const int position = FieldPosition(b.position);
      if (position == 0) continue;
      store::FieldingStatLine& f = Player(b.side, b.slot).Fielding(position, 3);
      f.PO = static_cast<std::int16_t>(b.slot % 4 + 1);
      // Positions 7 to 9 are the outfield and get no assists here. Danforth's one assist in right
      // field is therefore written after this loop, which would reset it to 0.
      f.A = static_cast<std::int16_t>(position >= 7 ? 0 : b.slot % 3);
    }
    Player(2, 6).Fielding(5, 3).E = 1;
    Player(2, 6).Fielding(5, 2).E = 11;
    Player(1, 5).Fielding(9, 3).A = 1;
    Player(1, 5).Fielding(9, 2).A = 6;
    Player(1, 2).Fielding(6, 3).Great = 1;
    Player(1, 2).Fielding(6, 2).Great = 4;
    store::Sides().SidePlayers2(2, 8).PoorPlays(6, 3) = 1;
    // Season totals go to the four batters who drove in runs: 32, 33 and 34 for the visitors, 55
    // for Marchetti.
    for (int slot : {2, 3, 4}) Player(1, slot).Batting(2, 2).RBI = static_cast<std::int16_t>(30 + slot);
    Player(2, 3).Batting(2, 2).RBI = 55;
    g.Lists.IntentionalWalkNoteCounts[1] = 1;
    g.Lists.IntentionalWalkNoteLines(1, 1) = "Pellham off Upshaw";
    g.Lists.IntentionalWalkNoteCounts[2] = 2;
    g.Lists.IntentionalWalkNoteLines(2, 1) = "Marchetti off Hartigan";
    g.Lists.IntentionalWalkNoteLines(2, 2) = "Norcross off Ibsen";
    store::SideFatigueTables& f = store::FatigueTables();
    // Side, slot, estimated pitch count, limit for today. Whitcombe's 35 is over his limit of 30,
    // and he is the one whose estimate is flagged below.
    const int epc[][4] = {{1, 9, 105, 110}, {1, 13, 40, 45}, {2, 9, 100, 115}, {2, 14, 35, 30}};
    for (const auto& row : epc) {
      f.EstimatedPitchCount(row[0], row[1]) = row[2];
      f.PitchLimitToday(row[0], row[1]) = row[3];
    }
    f.EstimatedPitchCountFlag(2, 14) = 1;
    g.Players.PitcherRestMarks(1, 9) = 2;
    g.Players.PitcherRestMarks(2, 14) = -1;
    g.Records.DayNight = 'N';
    g.Records.GameTimeHours = 3;
    g.Records.GameTimeMinutesText = "22";
    g.Weather.GameStartTemperature = 64;
    g.Weather.GameStartWindSpeed = 8;
    g.Weather.GameStartWind = game::WindDirection::InFromRight;
    Summary().GameMvpText = "Hollis Oakes";
    g.Lists.GameInjuryNotes = "Prewitt (sore hamstring)";
    store::Ballparks().CurrentPark = 31;
    store::Parks(31).ParkName = "Slate Hollow Park";
  }

  // The page against its checked-in text; on a difference the page is
  // printed whole.
  static void ExpectGolden(std::string_view file) {
    // PageText reads the lines kept by the last WritePage, so the page must be written before this
    // is called.
    EXPECT_EQ(PageText(), Golden(file)) << "the page:\n" << PageText();
  }
};

TEST_F(TextBoxGoldenTest, AWalkOffGameWithAPitchingChangeAnErrorADoublePlayAndASteal) {
  BuildWalkOffGame();
  WritePage();
  ExpectGolden("walk_off_game.txt");
}

TEST_F(TextBoxGoldenTest, AnElevenInningExhibitionWithEveryOptionalColumn) {
  BuildElevenInningGame();
  WritePage();
  ExpectGolden("eleven_inning_game.txt");
}

// The report file holds the page as the lines kept, each ended by a
// carriage return and a line feed, and a second call writes it the same.
TEST_F(TextBoxGoldenTest, TheReportFileIsThePageAndASecondCallWritesItAgainTheSame) {
  BuildWalkOffGame();
  WritePage();
  const std::filesystem::path report = folder_.Path() / "ZVQ.txt";
  // Binary mode keeps the carriage returns, which a text-mode read may drop on Windows.
  std::ifstream in(report, std::ios::binary);
  const std::string first{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string expected;
  for (const std::string& line : TextBox().Lines) expected += line + "\r\n";
  EXPECT_EQ(first, expected);

  // The second write must replace the report: if it were appended, the file read below would hold
  // the page twice.
  WritePage();
  std::ifstream again(report, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), std::istreambuf_iterator<char>()), first);
}

}  // namespace
}  // namespace zephra::postgame
