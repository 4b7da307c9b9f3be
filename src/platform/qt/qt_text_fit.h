#pragma once

#include <QFont>
#include <QStringList>

class QCheckBox;
class QLabel;

// Text fitted to a control too narrow for it at its own size: a smaller
// size of the same font, half a point at a time.
namespace zephra::platform {

// The widest of `lines` in `font`, in pixels.
int WidestLine(const QFont& font, const QStringList& lines);

// `font` at the largest size from its own down to `smallestPoints` in which
// every line of `lines` is at most `room` pixels wide; at `smallestPoints`
// when none is.
QFont FontFitting(QFont font, const QStringList& lines, int room, double smallestPoints);

// `label` shows `text` in `font` at the largest size down to
// `smallestPoints` in which each line fits `room` pixels; a line still too
// wide loses its end to an ellipsis, and then the whole text is the tool
// tip (which is cleared when the text shows whole).
void ShowFitted(QLabel& label, const QString& text, const QFont& font, int room, double smallestPoints);

// The same for a check box's `caption` in the room beside its box.
void ShowFitted(QCheckBox& check, const QString& caption, const QFont& font, double smallestPoints);

}  // namespace zephra::platform
