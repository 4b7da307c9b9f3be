/*
 * Runs quick zooms from a game already in its 3rd inning and checks where they stop, what they
 * tell the user and which save files they leave behind. The fixture plays the opening innings
 * pitch by pitch with a fixed seed, then gives side 2 to a person. Each zoom then works on the
 * shared game state and reports how it ended through its return value. Two smaller tests check the
 * table of targets and the ticker rule without playing a game.
 */
#include "engine/turns/quick_zoom.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "narration/startup_tables.h"
#include "postgame/saves/save_names.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::engine {
namespace {

class QuickZoomTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Computer);
    store::SeedRandom(5);
    game::GameState& g = game::Game();
    while (!g.GameOver && g.Counts.Inning < 3) PlayNextPitch();
    // The change comes after the opening innings, which two computer managers play without waiting
    // for a call. With different managers on the two sides, a zoom that forgot to restore them
    // would be noticed.
    g.SideManagerType[2] = game::ManagerType::Human;
  }
};

TEST(ZoomTargetTest, EachEntryHasItsTarget) {
  struct Case {
    int entry;
    const char* target;
  };
  // Entries 1 to 8 are their own target and 9 gives "N", which plays to the end. Entries 14 to 22
  // become 101 to 109 (entry plus 87) and 23 to 31 become 201 to 209 (entry plus 178); the pairs
  // check both ends of each range.
  for (const Case& k : {Case{1, "1"}, Case{8, "8"}, Case{9, "N"}, Case{10, "301"}, Case{11, "302"}, Case{12, "401"},
                        Case{13, "402"}, Case{14, "101"}, Case{22, "109"}, Case{23, "201"}, Case{31, "209"}}) {
    EXPECT_EQ(ZoomTargetFor(k.entry), k.target) << k.entry;
  }
}

// "End of 5th Inning" from the 3rd: the zoom stops at the 6th inning's first
// pitch, hands the sides back and says so; the league game's snapshot of
// that inning is saved under this game's name.
TEST_F(QuickZoomTest, TheEndOfTheFifthStopsAtTheSixthsFirstPitch) {
  game::GameState& g = game::Game();
  g.GameWindowVisible = true;
  g.GameUnderWay = true;
  g.PlayWithoutScreen = false;
  g.LineupEditedInGame = false;
  EXPECT_EQ(QuickZoom(5), ZoomEnd::Stopped);
  const game::GameCounts& c = g.Counts;
  EXPECT_EQ(c.Inning, 6);
  EXPECT_EQ(c.BattingSide, 1);
  EXPECT_EQ(c.Outs, 0);
  EXPECT_EQ(c.Balls + c.Strikes, 0);
  EXPECT_EQ(g.ZoomTarget.View(), "N");
  // The zoom must give back exactly the managers it found, not one kind for both sides.
  EXPECT_EQ(g.SideManagerType[1], game::ManagerType::Computer);
  EXPECT_EQ(g.SideManagerType[2], game::ManagerType::Human);
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown.back().text, "Zoom Complete!");
  EXPECT_EQ(dialogs_.shown.back().title, "Zoom Complete!");
  const std::filesystem::path folder = store::Folders().LeagueFolder;
  // The file is looked for by its ending alone, because the first part of its name depends on the
  // game.
  bool snapshot = false;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    snapshot = snapshot || entry.path().filename().string().ends_with("-6th.hal");
  }
  EXPECT_TRUE(snapshot) << "the 6th inning's snapshot";
  EXPECT_TRUE(std::filesystem::exists(folder / postgame::CurrentPlaySaveName()));
}

// The saves before, during and after a zoom keep the game's one name: none
// takes the " (2)" of a name that belongs to another game.
TEST_F(QuickZoomTest, SavesAroundAZoomKeepTheGamesName) {
  game::GameState& g = game::Game();
  g.GameWindowVisible = true;
  g.GameUnderWay = true;
  g.PlayWithoutScreen = false;
  g.LineupEditedInGame = false;
  // The name is taken before any further pitch, so it can be compared with every later save and
  // with the name worked out at the end.
  const std::string base = postgame::GameSaveNameBase();
  // Pitches before and between the zooms make ordinary saves too, so the files come from both ways
  // of playing.
  for (int pitches = 0; pitches < 30 && !g.GameOver; ++pitches) PlayNextPitch();
  EXPECT_EQ(QuickZoom(5), ZoomEnd::Stopped);
  for (int pitches = 0; pitches < 10 && !g.GameOver; ++pitches) PlayNextPitch();
  EXPECT_EQ(QuickZoom(8), ZoomEnd::Stopped);
  int saves = 0;
  for (const auto& entry : std::filesystem::directory_iterator(store::Folders().LeagueFolder)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(".hal")) continue;
    ++saves;
    // The game's name must be followed directly by a dash or by two spaces. A name with " (2)" has
    // one space and a bracket there and fails both tests.
    EXPECT_TRUE(name.starts_with(base + "-") || name.starts_with(base + "  ")) << name;
  }
  // Without this minimum, an empty folder would pass the loop above with nothing checked.
  EXPECT_GE(saves, 3) << "the current play, the previous play and the innings' snapshots";
  EXPECT_EQ(postgame::GameSaveNameBase(), base);
}

TEST_F(QuickZoomTest, AZoomToTheEndOfTheGameSaysNothing) {
  EXPECT_EQ(QuickZoom(9), ZoomEnd::GameOver);
  EXPECT_TRUE(game::Game().GameOver);
  // Other messages may appear during the rest of the game; only the notice of a completed zoom is
  // ruled out.
  for (const auto& shown : dialogs_.shown) EXPECT_NE(shown.text, "Zoom Complete!");
}

// The out-of-town scoreboard is filled again only after a zoom that stopped
// in a league game of a league keeping the ticker.
class ZoomTickerTest : public test::StoreTest {};

TEST_F(ZoomTickerTest, OnlyAStoppedLeagueZoomWithTheTickerOnFillsIt) {
  struct Case {
    bool over;
    bool remote;
    game::GameKind kind;
    int ticker;
    bool fills;
  };
  // The first row meets every condition, and each later row changes just one: the ticker, the kind
  // of game, the game being over, or the remote side. Each condition is thus shown to be enough to
  // prevent the filling.
  const Case cases[] = {
      {false, false, game::GameKind::League, 1, true},  {false, false, game::GameKind::League, 0, false},
      {false, false, game::GameKind::Exhibition, 1, false}, {true, false, game::GameKind::League, 1, false},
      {false, true, game::GameKind::League, 1, false},
  };
  for (const Case& k : cases) {
    game::GameState& g = game::Game();
    g.GameOver = k.over;
    g.IsInternetClient = k.remote;
    g.GameType = k.kind;
    store::League().LeagueRules.TenMinuteTicker = static_cast<std::uint8_t>(k.ticker);
    EXPECT_EQ(ZoomFillsTicker(), k.fills) << k.over << k.remote << " " << k.ticker;
  }
}

TEST_F(QuickZoomTest, TheInternetRemoteMayNotZoom) {
  game::Game().IsInternetClient = true;
  // The inning is kept to show that the refusal comes before play moves on.
  const int inning = game::Game().Counts.Inning;
  EXPECT_EQ(QuickZoom(5), ZoomEnd::Refused);
  EXPECT_EQ(game::Game().Counts.Inning, inning);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Zoom is not available as remote player!");
  EXPECT_EQ(dialogs_.shown[0].title, "Invalid Choice!");
}

}  // namespace
}  // namespace zephra::engine
