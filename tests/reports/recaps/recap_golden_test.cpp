/*
 * Rebuilds one finished walk-off game in the global box state, renders its recap in three forms
 * and compares the joined lines with stored golden texts. The fixture fills the box record and its
 * text record partly from the live game counters and partly from fixed tables, so the live game
 * has to exist first. Each golden test then seeds the generator with the same value just before
 * rendering, so that the draws repeat. The last test uses no golden text: it turns the live game
 * into an exhibition and checks only whether the page receives labels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <tuple>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "narration/state.h"
#include "postgame/text_box/walk_off_game.h"
#include "reports/box_page/box_labels.h"
#include "reports/box_page/box_tabs.h"
#include "reports/recaps/recap_writers.h"
#include "store/basics/random.h"
#include "support/source_folders.h"

namespace zephra::reports {
namespace {

// Binary mode keeps the stored line ends as they are, so they take part in the comparison. A file
// that cannot be opened yields an empty string, and the test then fails as a text difference
// rather than with a message about the file.
std::string Golden(const char* file) {
  std::ifstream in(test::SourceFolder() / "tests" / "reports" / "recaps" / file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The golden walk-off game as its box keeps it, recapped in the box page's,
// the printout's and the recap file's forms from a seeded display generator.
class RecapGoldenTest : public test::WalkOffGameTest {
 protected:
  // The runs and errors below are read from the live counters, so BuildWalkOffGame has to come
  // before the copying.
  void SetUp() override {
    WalkOffGameTest::SetUp();
    BuildWalkOffGame();
    game::GameState& g = game::Game();
    g.GameInProgress = false;
    postgame::BoxScoreState& box = postgame::Box();
    box.GameDoneViewFlag = false;
    postgame::BoxScoreRecord& r = box.CurrentBoxScore;
    postgame::BoxScoreText& t = box.CurrentBoxScoreText;
    r.Game.Inning = 9;
    for (int side = 1; side <= 2; ++side) {
      r.Header.TeamRuns[side] = static_cast<std::uint8_t>(g.Counts.TeamRuns[side]);
      r.Header.TeamErrors[side] = static_cast<std::uint8_t>(g.Counts.TeamErrors[side]);
      for (int inning = 1; inning <= 9; ++inning) {
        // The two tables take their indices in opposite order: the box header wants inning then
        // side, the live counters side then inning.
        r.Header.InningRuns(inning, side) = static_cast<std::uint8_t>(g.Counts.InningRuns(side, inning));
      }
    }
    // Side 2 is the home side. The winner is home slot 12 and the loser visitor slot 13, the same
    // two slots that get pitchers' first names further down.
    r.Header.WinningSide = 2;
    r.Header.WinningPitcherSlot = 12;
    r.Header.LosingPitcherSide = 1;
    r.Header.LosingPitcherSlot = 13;
    // Errors are stored under the side in the field, so this one by the visitors belongs to the
    // home half of the ninth.
    r.InningErrors(9, 1) = 1;
    // The recap depends on this marker: with 0 in it a printout says only that the recap is not
    // available.
    t.InningTablesMarker = 55;
    // Batters, hits and walks of each half inning, visitors then home.
    const int halves[2][9][3] = {
        {{3, 1, 0}, {5, 2, 0}, {3, 0, 0}, {6, 3, 1}, {3, 0, 0}, {4, 1, 0}, {5, 1, 0}, {3, 1, 0}, {4, 1, 0}},
        {{4, 1, 0}, {3, 0, 0}, {6, 2, 1}, {3, 1, 0}, {3, 0, 0}, {4, 1, 0}, {3, 0, 0}, {5, 2, 0}, {7, 2, 1}},
    };
    for (int side = 1; side <= 2; ++side) {
      for (int inning = 1; inning <= 9; ++inning) {
        // Sides and innings count from 1 but the table from 0. Side 2, inning 9 reads
        // halves[1][8], which is 7 batters, 2 hits and 1 walk.
        const int* half = halves[side - 1][inning - 1];
        t.InningBatters(inning, side) = static_cast<std::uint8_t>(half[0]);
        t.InningHits(inning, side) = static_cast<std::uint8_t>(half[1]);
        t.InningWalks(inning, side) = static_cast<std::uint8_t>(half[2]);
      }
    }
    // The last two arguments are the score that goes with the play, visitors first: 3 to 2 here,
    // and 4 to 5 for the home single in the ninth that ends the game.
    Note(1, 4, 1, 3, "homered", 2, 3, 2);
    Note(2, 9, 2, 4, "singled in two", 2, 4, 5);
    t.WinnerWins = 10;
    t.WinnerLosses = 6;
    t.LoserWins = 2;
    t.LoserLosses = 5;
    // These are the batters of the two notes, slots 3 and 4, and the two pitchers of the decision,
    // slots 12 and 13.
    for (const auto& [side, slot, first] : {std::tuple{1, 3, "Dale"}, std::tuple{2, 4, "Arden"},
                                            std::tuple{2, 12, "Wes"}, std::tuple{1, 13, "Ivo"}}) {
      Player(side, slot).FirstName = first;
    }
    // Upshaw went the distance; everyone with a line played.
    Player(2, 12).Pitching[3].GS = 1;
    Player(2, 12).Pitching[3].CG = 1;
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= 20; ++slot) {
        store::PlayerRecord& p = Player(side, slot);
        if (p.Batting(3, 1).AB + p.Batting(3, 2).AB + p.Batting(3, 2).BB > 0) p.BattingExtra[3].G = 1;
      }
    }
    static constexpr const char* kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th"};
    // Entry 0 of OrdinalTexts is left alone, so that inning 9 finds "9th" at index 9.
    for (int n = 1; n <= 9; ++n) narration::Names().OrdinalTexts[n] = kOrdinals[n - 1];
    store::Setup().BoxStyleChoice = 1;
  }

  // Writes one play into the parallel note arrays. All of them must be filled at the same index n,
  // which counts from 1, or the parts of different plays would mix.
  static void Note(int n, int inning, int side, int slot, const char* text, int kind, int visitors, int home) {
    postgame::BoxScoreText& t = postgame::Box().CurrentBoxScoreText;
    t.GameNoteInnings[n] = static_cast<std::uint8_t>(inning);
    t.GameNoteSides[n] = static_cast<std::uint8_t>(side);
    t.GameNoteSlots[n] = static_cast<std::uint8_t>(slot);
    t.GameNoteTexts[n] = text;
    t.GameNoteKinds[n] = static_cast<std::uint8_t>(kind);
    t.GameNoteSideValues(n, 1) = static_cast<std::uint8_t>(visitors);
    t.GameNoteSideValues(n, 2) = static_cast<std::uint8_t>(home);
  }

  // Every line gets a line feed, the last one too, so a golden text has to end with one. An empty
  // list gives an empty text.
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
  }
};

TEST_F(RecapGoldenTest, TheFileForm) {
  // Seeding comes directly before the rendering, because a draw in between would shift the later
  // ones and change the text.
  store::SeedRandom(2026);
  std::vector<std::string> lines;
  DisplayGameRecap(lines, true);
  EXPECT_EQ(Joined(lines), Golden("walk_off_recap_file.txt")) << Joined(lines);
}

TEST_F(RecapGoldenTest, ThePrintedForm) {
  // Plain text cannot show bold, so a bold line is marked with a leading asterisk: a bold "Game
  // Recap" is compared as "*Game Recap". Underlining is not recorded.
  struct Printer : PrintSink {
    std::vector<std::string> lines;
    void Print(const PrintedLine& line) override { lines.push_back((line.Bold ? "*" : "") + line.Text); }
  };
  store::SeedRandom(2026);
  Printer printer;
  PrintRecap(printer, false);
  EXPECT_EQ(Joined(printer.lines), Golden("walk_off_recap_print.txt")) << Joined(printer.lines);
}

// Each label as "left top width | caption", in twips rounded to whole numbers.
TEST_F(RecapGoldenTest, TheBoxPageForm) {
  store::SeedRandom(2026);
  BoxPage page;
  page.Width = 14000;
  page.BoxLabelHeight = 240;
  page.BoxRowStep = 260;
  page.ScratchTop = 1000;
  DisplayRecap(page);
  std::vector<std::string> lines;
  // ScratchVariant serves as the number of labels in use, and labels count from 1, so the last one
  // is included.
  for (int i = 1; i <= page.ScratchVariant; ++i) {
    const BoxLabel& label = page.Label(i);
    lines.push_back(std::to_string(std::lround(label.Left)) + " " + std::to_string(std::lround(label.Top)) + " " +
                    std::to_string(std::lround(label.Width)) + " | " + label.Caption);
  }
  EXPECT_EQ(Joined(lines), Golden("walk_off_recap_page.txt")) << Joined(lines);
}

// At the end of an exhibition between teams of two leagues' folders the page
// has no recap; between teams of one league it has.
TEST_F(RecapGoldenTest, AnExhibitionOfTwoLeaguesHasNoRecapOnThePage) {
  game::GameState& g = game::Game();
  g.GameInProgress = true;
  g.GameOver = true;
  g.GameType = game::GameKind::Exhibition;
  for (const bool crossLeague : {false, true}) {
    g.CrossLeagueExhibition = crossLeague;
    // A fresh page for each pass keeps the labels of the first pass from being counted in the
    // second.
    BoxPage page;
    page.Width = 14000;
    page.BoxLabelHeight = 240;
    page.BoxRowStep = 260;
    DisplayRecap(page);
    EXPECT_EQ(page.ScratchVariant > 0, !crossLeague) << crossLeague;
  }
  // The game state is global, so the exhibition settings are put back for whatever runs next in
  // the same process.
  g.CrossLeagueExhibition = false;
  g.GameType = game::GameKind::League;
  g.GameOver = false;
  g.GameInProgress = false;
}

}  // namespace
}  // namespace zephra::reports
