/*
 * A ScaledCanvas is given a window, its design size in twips and a table of design places by
 * object name. The tests resize the window and check the pixel places that follow. The children
 * must have their object names before the canvas is made, since it throws for a name it cannot
 * find.
 */
#include "platform/qt/qt_scaled_canvas.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace zephra::platform {
namespace {

// Left, top, width and height in twips: 150, 300, 3000, 450 become 10, 20, 200, 30 pixels at 15
// twips a pixel.
constexpr DesignRect kRects[] = {
    {"TitleLabel", 150, 300, 3000, 450},
    {"Command(1)", 1500, 1500, 1500, 600},
};

TEST(ScaledCanvasTest, ControlsKeepTheirDesignPlaceAtEverySize) {
  QWidget window;
  auto* title = new QLabel("Title", &window);
  title->setObjectName("TitleLabel");
  QFont font = title->font();
  font.setPointSizeF(10);
  title->setFont(font);
  auto* button = new QPushButton("Go", &window);
  button->setObjectName("Command(1)");
  window.resize(300, 200);  // 4500 x 3000 twips at 15 twips a pixel
  ScaledCanvas canvas(&window, 4500, 3000, kRects);
  EXPECT_EQ(title->geometry(), QRect(10, 20, 200, 30));
  EXPECT_EQ(button->geometry(), QRect(100, 100, 100, 40));
  EXPECT_DOUBLE_EQ(title->font().pointSizeF(), 10);

  window.resize(600, 300);  // twice as wide, half as tall again
  QApplication::processEvents();
  // The window was never shown, and Qt holds back the resize event of a hidden widget, so the
  // canvas is arranged by hand.
  canvas.Arrange();
  EXPECT_EQ(title->geometry(), QRect(20, 30, 400, 45));
  EXPECT_EQ(button->geometry(), QRect(200, 150, 200, 60));
  // The font grows by the 1.5 of the height and not by the 2 of the width: 10 points become 15.
  EXPECT_DOUBLE_EQ(title->font().pointSizeF(), 15);
}

TEST(ScaledCanvasTest, ResizingTheWindowArrangesIt) {
  QWidget window;
  auto* title = new QLabel(&window);
  title->setObjectName("TitleLabel");
  auto* button = new QPushButton(&window);
  button->setObjectName("Command(1)");
  window.resize(300, 200);
  ScaledCanvas canvas(&window, 4500, 3000, kRects);
  window.show();
  window.resize(150, 100);
  QApplication::processEvents();
  EXPECT_EQ(button->geometry(), QRect(50, 50, 50, 20));
}

TEST(ScaledCanvasTest, EveryDesignedControlMustExist) {
  QWidget window;
  EXPECT_THROW(ScaledCanvas(&window, 4500, 3000, kRects), std::invalid_argument);
}

}  // namespace
}  // namespace zephra::platform
