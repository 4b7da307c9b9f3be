#pragma once

#include <QString>
#include <QWidget>
#include <string_view>

// What the manager's decision windows share: named controls, the team's
// main colours on a control, and opening a window modally once made.
namespace zephra::manager {

// A control of `parent` with its object name (and text, where it has one).
template <class Control, class... Args>
Control* Named(QWidget* parent, const QString& name, Args&&... args) {
  auto* control = new Control(std::forward<Args>(args)..., parent);
  control->setObjectName(name);
  return control;
}

// The side's team's main colour pair as the control's text and background.
void PaintTeamColors(QWidget* control, int side);

// The window shown as its picture, scaled to the label's width.
void ShowPicture(class QLabel* label, const std::string& file);

}  // namespace zephra::manager
