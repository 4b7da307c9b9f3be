#pragma once

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// With ZEPHRA_SHOT naming a folder, a window as the test left it is saved
// there at its own size and again resized to 1024x768, so a person can look
// at it; without it nothing happens. The window is given its own size back.
namespace zephra::test {

inline void SaveWindowShots(QWidget& window, const std::string& label = "") {
  const char* folder = std::getenv("ZEPHRA_SHOT");
  if (folder == nullptr) return;
  // Outside a test (a driver program) the label alone names the file.
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(folder) + "/" + (test != nullptr ? test->name() : "");
  if (!label.empty()) name += (test != nullptr ? "_" : "") + label;
  QApplication::processEvents();
  window.grab().save(QString::fromStdString(name + ".png"));
  const QSize own = window.size();
  window.resize(1024, 768);
  QApplication::processEvents();
  window.grab().save(QString::fromStdString(name + "_1024.png"));
  window.resize(own);
  QApplication::processEvents();
}

}  // namespace zephra::test
