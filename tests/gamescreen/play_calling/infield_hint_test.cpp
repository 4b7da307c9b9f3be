/*
 * Checks that the infield depth hint appears a single time, first within one run and then after
 * the setup has been read from disk again, with a marker in the setup record deciding.
 */
#include "gamescreen/play_calling/infield_hint.h"

#include <gtest/gtest.h>

#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"

namespace zephra::gamescreen {
namespace {

class InfieldHintTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    store::LoadSetupFile();
  }
};

TEST_F(InfieldHintTest, HintIsToldOnceEverAndTheSetupFileRemembers) {
  ShowInfieldHintOnce();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Did you know you can also press 'I' to change infield depth?");
  EXPECT_EQ(dialogs_.shown[0].title, dialogs_.shown[0].text);
  ShowInfieldHintOnce();
  EXPECT_EQ(dialogs_.shown.size(), 1u);

  // The mark is in the file: a later start tells nothing either.
  store::Setup().InfieldLabelMarker = 0;
  // The field was zeroed just before, so the '{' checked next must come from the file and not from
  // memory.
  store::LoadSetupFile();
  EXPECT_EQ(store::Setup().InfieldLabelMarker, '{');
  ShowInfieldHintOnce();
  EXPECT_EQ(dialogs_.shown.size(), 1u);
}

}  // namespace
}  // namespace zephra::gamescreen
