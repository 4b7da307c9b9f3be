#pragma once

#include <QPixmap>

// The pictures that stand in for a player with no photo: a pitcher or a
// batter, left- or right-handed, drawn rather than read from a file.
namespace zephra::platform {

enum class GenericPhoto { LeftPitcher, RightPitcher, LeftBatter, RightBatter };

QPixmap GenericPhotoPicture(GenericPhoto kind, QSize size);

}  // namespace zephra::platform
