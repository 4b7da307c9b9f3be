#include "engine/saves/highlights.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/state.h"
#include "support/fixtures/box_game_test.h"
#include "support/files/raw_file.h"
#include "support/recording/recording_dialogs.h"

namespace zephra::engine {
namespace {

class HighlightsTest : public test::BoxGameTest {
 protected:
  std::string File() const { return test::ReadRaw(folder_ / "Highlights"); }
};

// The situation before the play: the 7th inning, runners on first and
// third, one out.
TEST_F(HighlightsTest, AHighlightKeepsTheSituationBeforeThePlay) {
  game::HighlightHeader& h = game::Game().Records.CurrentHighlight;
  h.Inning = 7;
  h.Outs = 1;
  h.Bases = "1st & 3rd";
  h.Runs[1] = 3;
  h.Runs[2] = 4;
  h.Teams[1] = 1;
  h.Teams[2] = 41;
  h.Month = 10;
  h.Day = 12;
  game::Game().Records.HighlightWorthy = true;
  SaveHighlight();
  const std::string file = File();
  // The record's 1518 bytes, then zeros to the end of its slot.
  ASSERT_EQ(file.size(), 1700u);
  EXPECT_EQ(file.substr(1518), std::string(1700 - 1518, '\0'));
  EXPECT_EQ(file[1500], 7);
  EXPECT_EQ(file[1501], 3);
  EXPECT_EQ(file[1502], 4);
  EXPECT_EQ(file.substr(1503, 10), "1st & 3rd ");
  EXPECT_EQ(file[1513], 1);
  EXPECT_EQ(file[1514], 1);
  EXPECT_EQ(file[1515], 41);
  EXPECT_EQ(file[1516], 10);
  EXPECT_EQ(file[1517], 12);
  EXPECT_FALSE(game::Game().Records.HighlightWorthy);
}

// A 31-line play keeps its first 30 lines, each cut to 50 characters.
TEST_F(HighlightsTest, APlayKeepsThirtyLinesOfFifty) {
  game::CurrentPlay& play = game::Game().Play;
  play.PlayLineCount = 31;
  for (int k = 1; k <= 31; ++k) play.PlayLines[k] = std::string(49, 'a') + std::to_string(k % 10) + "overflow";
  SaveHighlight();
  const std::string file = File();
  for (int k = 1; k <= 30; ++k) {
    EXPECT_EQ(file.substr(static_cast<std::size_t>(k - 1) * 50, 50), std::string(49, 'a') + std::to_string(k % 10));
  }
  EXPECT_EQ(file.find("overflow"), std::string::npos);
}

// Records are appended, each filling its slot; a last record an older save
// left short counts as a record from 0.1 of its length on.
TEST_F(HighlightsTest, HighlightsAreAppended) {
  SaveHighlight();
  SaveHighlight();
  EXPECT_EQ(File().size(), 2u * 1700u);
  test::WriteRaw(folder_ / "Highlights", std::string(1700 + 169, 'x'));
  SaveHighlight();
  EXPECT_EQ(File().size(), 2u * 1700u) << "169 bytes are less than 0.1 of a record";
  EXPECT_EQ(File().substr(0, 1700), std::string(1700, 'x'));
  test::WriteRaw(folder_ / "Highlights", std::string(1700 + 170, 'x'));
  SaveHighlight();
  EXPECT_EQ(File().size(), 3u * 1700u);
  EXPECT_EQ(File().substr(0, 1870), std::string(1870, 'x'));
}

// A highlight that cannot be written is told once; the game goes on.
TEST_F(HighlightsTest, AFailedHighlightIsToldAndTheGameGoesOn) {
  test::RecordingDialogs dialogs;
  std::filesystem::create_directory(folder_ / "Highlights");
  game::Game().Records.HighlightWorthy = true;
  SaveHighlight();
  SaveHighlight();
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_FALSE(game::Game().Records.HighlightWorthy);
}

}  // namespace
}  // namespace zephra::engine
