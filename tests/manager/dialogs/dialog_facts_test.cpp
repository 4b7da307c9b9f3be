#include "manager/dialogs/dialog_facts.h"

#include <gtest/gtest.h>

#include <fstream>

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

}  // namespace
}  // namespace zephra::manager::dialogs
