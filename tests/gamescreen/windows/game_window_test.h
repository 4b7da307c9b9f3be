#pragma once

#include <QApplication>

#include "gamescreen/windows/game_window.h"
#include "support/data_tree_test.h"

namespace zephra::gamescreen {

// A game window over the game a test set up: shown at a fixed size, and
// deleted after each test so the next one loads its own.
class GameWindowTest : public test::DataTreeTest {
 protected:
  void TearDown() override {
    delete BBPLAYGAME::Instance();
    DataTreeTest::TearDown();
  }

  // The window loaded and shown, its events handled, not yet refreshed.
  static BBPLAYGAME& Shown() {
    BBPLAYGAME& window = BBPLAYGAME::Load();
    window.resize(1200, 800);
    window.show();
    QApplication::processEvents();
    return window;
  }

  static BBPLAYGAME& Drawn() {
    BBPLAYGAME& window = Shown();
    window.RefreshGameScreen();
    return window;
  }
};

}  // namespace zephra::gamescreen
