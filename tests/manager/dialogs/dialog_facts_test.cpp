#include "manager/dialogs/dialog_facts.h"

#include <gtest/gtest.h>

#include <fstream>

#include "game/state.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/relief_test.h"
#include "support/files/temp_folder.h"

namespace zephra::manager::dialogs {
namespace {

class PlayerPictureTest : public test::ReliefTest {
 protected:
  void SetUp() override {
    ReliefTest::SetUp();
    store::Folders().PhotoFolder = photos.Path();
    std::ofstream(photos / "smith.jpg") << std::string(64, 'x');
    std::ofstream(photos.Path().parent_path() / "outside.jpg") << std::string(64, 'x');
  }
  test::TempFolder photos;
};

// A photo name is a name in the photo folder, never a path out of it.
TEST_F(PlayerPictureTest, OnlyAPlainNameInThePhotoFolderIsLoaded) {
  const std::filesystem::path generic = gamescreen::GenericPictureFile(gamescreen::GenericPicture::PitcherRight);
  const struct {
    const char* stored;
    bool photo;
  } cases[] = {{"smith.jpg", true}, {"..\\outside.jpg", false}, {"../outside.jpg", false},
               {"missing.jpg", false}, {"smith_.jpg", false}};
  for (const auto& k : cases) {
    store::Sides().SidePlayers(kSide, 1).PhotoFile = k.stored;
    const std::filesystem::path shown = PlayerPicture(kSide, 1, gamescreen::GenericPicture::PitcherRight);
    EXPECT_EQ(shown != generic, k.photo) << k.stored;
  }
}

using PitcherSpotTest = test::ReliefTest;

// The remote takes the side's pitcher's spot from its batting order when a
// decision window opens; the host and a game at one machine keep theirs.
TEST_F(PitcherSpotTest, TheRemoteTakesThePitchersSpotFromTheBattingOrder) {
  game::GameState& g = game::Game();
  const struct {
    const char* name;
    bool remote;
    int pitcherRow;  // the spot holding position 1, 0 for none
    bool designatedHitter;
    int before;
    int after;
  } cases[] = {
      {"remote, pitcher bats sixth", true, 6, false, 9, 6},
      {"remote, designated hitter, spot unknown", true, 0, true, 0, 10},
      {"remote, designated hitter, spot kept", true, 0, true, 10, 10},
      {"remote, no designated hitter, no spot", true, 0, false, 0, 0},
      {"host", false, 6, false, 9, 9},
      {"host, designated hitter, spot unknown", false, 0, true, 0, 0},
  };
  for (const auto& k : cases) {
    g.IsInternetClient = k.remote;
    g.Rules.SideUsesDH[kSide] = k.designatedHitter;
    for (int row = 1; row <= 9; ++row) g.Counts.BattingOrderPosition(kSide, row) = row == k.pitcherRow ? 1 : 0;
    g.Lineup.DesignatedHitterSpot[kSide] = k.before;
    RemotePitcherBattingSpot(kSide);
    EXPECT_EQ(g.Lineup.DesignatedHitterSpot[kSide], k.after) << k.name;
  }
}

}  // namespace
}  // namespace zephra::manager::dialogs
