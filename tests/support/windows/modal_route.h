#pragma once

#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

#include "platform/qt/qt_modal.h"

// Windows reached the way a person reaches them: a control found by its
// name, and the modal window a click or menu entry opens.
namespace zephra::test {

template <class T>
T* Find(QWidget* window, const char* name) {
  T* control = window->findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name;
  return control;
}

// Opens the window that `open` leads to, checks its name and acts on it;
// a window the act leaves shown is hidden.
inline void ExpectWindow(const char* window, const std::function<void()>& open,
                         const std::function<void(QWidget*)>& act) {
  bool opened = false;
  platform::ActOnNextModal([&](QWidget* shown) {
    opened = true;
    EXPECT_EQ(shown->objectName(), window);
    act(shown);
    if (shown->isVisible()) shown->hide();
  });
  open();
  platform::ActOnNextModal({});
  EXPECT_TRUE(opened) << window;
}

}  // namespace zephra::test
