/*
 * These tests run real dialogs through RunModal and close them from code, so none waits for a
 * person. ActOnNextModal comes before RunModal, since the hook is kept for the next modal,
 * receives its window and is then used up. The callback given to RunModal stands for the opener's
 * activation, and the tests count its calls.
 */
#include "platform/qt/qt_modal.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/qt/qt_unattended.h"

namespace zephra::platform {
namespace {

TEST(ModalTest, TheHookActsOnTheModalAndTheOpenerActivatesOnce) {
  QDialog modal;
  auto* ok = new QPushButton("Ok", &modal);
  ok->setObjectName("Command1");
  QObject::connect(ok, &QPushButton::clicked, &modal, &QWidget::hide);
  bool sawItShown = false;
  ActOnNextModal([&](QWidget* window) {
    sawItShown = window == &modal && window->isVisible() && window->isModal();
    // The click hides the dialog through the connection made above, and that ends RunModal.
    window->findChild<QPushButton*>("Command1")->click();
  });
  int activations = 0;
  RunModal(&modal, [&] { ++activations; });
  EXPECT_TRUE(sawItShown);
  EXPECT_FALSE(modal.isVisible());
  EXPECT_EQ(activations, 1);
  // An activation still waiting in the event queue would arrive here and raise the count to 2.
  QApplication::processEvents();
  EXPECT_EQ(activations, 1);
}

TEST(ModalTest, AHookActsOnlyOnTheNextModal) {
  QDialog modal;
  int hooks = 0;
  ActOnNextModal([&](QWidget* window) {
    ++hooks;
    QTimer::singleShot(0, window, [window] { window->hide(); });
  });
  RunModal(&modal);
  EXPECT_EQ(hooks, 1);
  // The hook was used up: the next modal runs without it.
  QTimer::singleShot(0, &modal, [&modal] { modal.hide(); });
  RunModal(&modal);
  EXPECT_EQ(hooks, 1);
}

TEST(ModalTest, UnattendedAModalNoHookActsOnIsNotShown) {
  SetModalsUnattended(true);
  QDialog modal;
  int activations = 0;
  // No hook is waiting, so RunModal comes back by itself and still activates the opener.
  RunModal(&modal, [&] { ++activations; });
  EXPECT_FALSE(modal.isVisible());
  EXPECT_EQ(activations, 1);
  bool shown = false;
  ActOnNextModal([&](QWidget* window) {
    shown = window->isVisible();
    window->hide();
  });
  RunModal(&modal);
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace zephra::platform
