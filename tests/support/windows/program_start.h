#pragma once

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "shell/main_window.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "support/fixtures/store_test.h"
#include "support/windows/shown_boxes.h"

namespace zephra::test {

// What a test does in the started program: its main window, and the boxes
// shown so far.
using InStartedProgram = std::function<void(shell::BBMAIN&, const ShownBoxes&)>;

// The program run as main() runs it, from a fresh process's state: the
// start-up, its window shown at 1024x768 and brought to the front, then
// thenDo on it. The boxes it shows are real ones, read as they show and
// closed with their first button; they are returned in order.
inline std::vector<ShownBoxes::Box> StartAsMainDoes(const InStartedProgram& thenDo = {}) {
  ResetProgramState();
  shell::ResetShellState();
  ShownBoxes boxes;
  shell::BBMAIN window;
  window.SetProgramEnd([] {});
  shell::RunStartup();
  window.resize(1024, 768);
  window.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  shell::ActivateBBMAIN();
  QTest::qWait(30);
  if (thenDo) thenDo(window, boxes);
  window.hide();
  return boxes.shown;
}

}  // namespace zephra::test
