#pragma once

#include <QFont>
#include <QStringList>

// Text fitted to a control too narrow for it at its own size: a smaller
// size of the same font, half a point at a time.
namespace zephra::platform {

// The widest of `lines` in `font`, in pixels.
int WidestLine(const QFont& font, const QStringList& lines);

// `font` at the largest size from its own down to `smallestPoints` in which
// every line of `lines` is at most `room` pixels wide; at `smallestPoints`
// when none is.
QFont FontFitting(QFont font, const QStringList& lines, int room, double smallestPoints);

}  // namespace zephra::platform
