#pragma once

#include "gamescreen/field/drawing_state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "store/setup/setup_file.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"

namespace zephra::test {

// A fresh screen to draw on: settings loaded, the screen and drawing state
// and the control table cleared, teams 3 and 4 as the visitors and the home
// side.
class DrawingTest : public DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    store::LoadSetupFile();
    gamescreen::ResetScreenState();
    gamescreen::ResetDrawingState();
    gamescreen::GameScreen().Clear();
    store::Sides().SideTeam[1] = 3;
    store::Sides().SideTeam[2] = 4;
  }
};

}  // namespace zephra::test
