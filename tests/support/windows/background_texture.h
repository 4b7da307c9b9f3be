#pragma once

#include <gtest/gtest.h>

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QString>
#include <QWidget>

#include "store/setup/background_picture.h"
#include "store/setup/folders_state.h"

namespace zephra::test {

// An 8 by 8 texture, red 120, where the windows look for the program's
// background picture.
inline void PlaceBackgroundTexture() {
  QImage texture(8, 8, QImage::Format_RGB32);
  texture.fill(QColor(120, 80, 40));
  ASSERT_TRUE(texture.save(QString::fromStdString((store::Folders().ProgramFolder / store::kBackgroundPicture).string())));
}

// `window` wears that texture behind its controls.
inline void ExpectBackgroundTexture(const QWidget* window) {
  EXPECT_TRUE(window->autoFillBackground());
  const QBrush brush = window->palette().brush(QPalette::Window);
  ASSERT_FALSE(brush.texture().isNull());
  EXPECT_EQ(brush.texture().size(), QSize(8, 8));
  EXPECT_NEAR(brush.texture().toImage().pixelColor(0, 0).red(), 120, 4) << "the texture's colour, as the file keeps it";
}

}  // namespace zephra::test
