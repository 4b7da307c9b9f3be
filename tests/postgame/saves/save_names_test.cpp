#include "postgame/saves/save_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/state.h"
#include "store/files/file_layer.h"
#include "store/league/league_tables.h"
#include "store/files/league_image.h"
#include "support/fixtures/box_game_test.h"
#include "support/files/raw_file.h"

namespace zephra::postgame {
namespace {

class SaveNamesTest : public test::BoxGameTest {
 protected:
  // A save file whose record 1 names the game of these teams on that date.
  void WriteSaveOf(const std::string& name, int visitors, int home, int month, int day) {
    std::string record(30000, '\0');
    record[0] = static_cast<char>(visitors);
    record[1] = static_cast<char>(home);
    record[115] = static_cast<char>(day);
    record[116] = static_cast<char>(month);
    record[117] = static_cast<char>(2025 & 0xFF);
    record[118] = static_cast<char>(2025 >> 8);
    test::WriteRaw(folder_ / name, record);
  }
};

TEST_F(SaveNamesTest, APlayoffGameOfOctoberTwelfth) {
  game::Game().PlayoffGame = true;
  EXPECT_EQ(CurrentPlaySaveName(), "Oct-12-Playoff Rivertown at Lakeview  Current Play.hal");
  EXPECT_EQ(PreviousPlaySaveName(), "Oct-12-Playoff Rivertown at Lakeview  Previous Play.hal");
  EXPECT_EQ(GameFilmFileName(), "1012 Oct 12 Rivertown at Lakeview.flm");
}

// The snapshot at an inning's first pitch from the 2nd inning on.
TEST_F(SaveNamesTest, TheFirstPitchOfAnInningGetsItsOwnSave) {
  game::Game().PlayoffGame = true;
  game::Game().Counts.RunnerOnBase[2] = 0;
  EXPECT_EQ(AutosaveNameNow(), "Oct-12-Playoff Rivertown at Lakeview-4th.hal");
  EXPECT_EQ(game::Game().Saves.InningSaveSuffix, "-4th");
  struct Case {
    const char* what;
    void (*change)(game::GameCounts&);
  };
  for (const Case& k : {
           Case{"a ball", [](game::GameCounts& c) { c.Balls = 1; }},
           Case{"an out", [](game::GameCounts& c) { c.Outs = 1; }},
           Case{"a runner", [](game::GameCounts& c) { c.RunnerOnBase[1] = 3; }},
           Case{"a run", [](game::GameCounts& c) { c.InningRuns(1, 4) = 1; }},
           Case{"the home half", [](game::GameCounts& c) { c.BattingSide = 2; }},
           Case{"the first inning", [](game::GameCounts& c) { c.Inning = 1; }},
       }) {
    game::GameCounts saved = game::Game().Counts;
    k.change(game::Game().Counts);
    EXPECT_EQ(AutosaveNameNow(), "Oct-12-Playoff Rivertown at Lakeview  Current Play.hal") << k.what;
    game::Game().Counts = saved;
  }
}

TEST_F(SaveNamesTest, AnAprilFilmStartsWithItsDate) {
  game::Game().CurrentMonth = 4;
  game::Game().CurrentDay = 5;
  EXPECT_EQ(GameFilmFileName().substr(0, 11), "0405 Apr 5 ");
  EXPECT_EQ(CurrentPlaySaveName(), "Apr-5 Rivertown at Lakeview  Current Play.hal");
}

// A city is one plain name: no separator, no drive colon, no wildcard.
TEST_F(SaveNamesTest, CitiesAreCleanedToAPlainName) {
  store::Teams(kVisitors).City = "../St*Paul:";
  store::Teams(kHome).City = "..";
  const std::string name = CurrentPlaySaveName();
  EXPECT_EQ(name, "Oct-12 .. St Paul at   Current Play.hal");
  EXPECT_EQ(name.find_first_of("/\\:*?"), std::string::npos);
  EXPECT_EQ(GameFilmFileName(), "1012 Oct 12 .. St Paul at .flm");
}

// Another game's film by its own date, schedule entry and cities: the
// second game of a day carries "-2" whichever way the cities are joined.
TEST_F(SaveNamesTest, AFilmNamedForAGivenGame) {
  store::League().Schedule[7].GameOfDay = 2;
  store::League().Schedule[8].GameOfDay = 1;
  EXPECT_EQ(GameFilmFileName(5, 9, 7, "Rivertown      ", "Lake/view", " @ "), "0509 May 9 Rivertown @ Lake view-2.flm");
  EXPECT_EQ(GameFilmFileName(5, 9, 8, "Rivertown", "Lakeview"), "0509 May 9 Rivertown at Lakeview.flm");
  EXPECT_EQ(GameFilmFileName(11, 30, 0, "Rivertown", "Lakeview"), "1130 Nov 30 Rivertown at Lakeview.flm");
}

// The plain names stay unless a save under them is another game's; then
// the game takes the next free number, and keeps it.
TEST_F(SaveNamesTest, AnotherGamesSavesGiveTheGameANumber) {
  WriteSaveOf("Oct-12 Rivertown at Lakeview  Current Play.hal", kVisitors, kHome, 10, 12);
  EXPECT_EQ(GameSaveNameBase(), "Oct-12 Rivertown at Lakeview") << "this game's own save";

  game::Game().Saves = game::GameSaves{};
  WriteSaveOf("OCT-12 RIVERTOWN AT LAKEVIEW-3rd.hal", 2, kHome, 10, 12);
  WriteSaveOf("Oct-12 Rivertown at Lakeview (2)  Previous Play.hal", 3, kHome, 10, 12);
  EXPECT_EQ(GameSaveNameBase(), "Oct-12 Rivertown at Lakeview (3)");
  std::filesystem::remove(folder_ / "OCT-12 RIVERTOWN AT LAKEVIEW-3rd.hal");
  EXPECT_EQ(CurrentPlaySaveName(), "Oct-12 Rivertown at Lakeview (3)  Current Play.hal") << "one form per game";
}

// At the end the game deletes exactly what it wrote: its playoff saves,
// not another game's of the same day and teams.
TEST_F(SaveNamesTest, TheGameDeletesExactlyItsOwnSaves) {
  game::Game().PlayoffGame = true;
  const std::string mine[] = {CurrentPlaySaveName(), PreviousPlaySaveName(), AutosaveNameNow()};
  for (const std::string& name : mine) {
    WriteSaveOf(name, kVisitors, kHome, 10, 12);
    NoteWrittenSave(name);
  }
  const std::string other = "Oct-12 Rivertown at Lakeview  Current Play.hal";
  WriteSaveOf(other, kVisitors, kHome, 10, 12);
  DeleteWrittenSaves();
  for (const std::string& name : mine) EXPECT_FALSE(std::filesystem::exists(folder_ / name)) << name;
  EXPECT_TRUE(std::filesystem::exists(folder_ / other));
  EXPECT_TRUE(game::Game().Saves.WrittenSaveNames.empty());
}

// Saves are listed, read and deleted through the file layer, so a league
// image kept over a run of games never shows a deleted save.
TEST_F(SaveNamesTest, ADeletedSaveIsGoneFromTheLeagueImage) {
  const store::LeagueImageScope image;
  const std::string other = "Oct-12 Rivertown at Lakeview  Current Play.hal";
  WriteSaveOf(other, 2, kHome, 10, 12);
  EXPECT_EQ(GameSaveNameBase(), "Oct-12 Rivertown at Lakeview (2)");
  ASSERT_TRUE(store::Files().FileSize(folder_ / other));
  NoteWrittenSave(other);
  DeleteWrittenSaves();
  EXPECT_FALSE(store::Files().FileSize(folder_ / other));
  EXPECT_FALSE(std::filesystem::exists(folder_ / other));
}

}  // namespace
}  // namespace zephra::postgame
