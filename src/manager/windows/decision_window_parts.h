#pragma once

#include <QString>
#include <QTableWidgetItem>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

class QTableWidget;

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

// The side's team's main colour pair as the control's text and background,
// or the other way round when `swapped`.
void PaintTeamColors(QWidget* control, int side, bool swapped = false);

// The window shown as its picture, scaled to the label's width.
void ShowPicture(class QLabel* label, const std::string& file);

// A cell that sorts numbers as numbers and other text as text.
class GenericItem : public QTableWidgetItem {
 public:
  using QTableWidgetItem::QTableWidgetItem;
  bool operator<(const QTableWidgetItem& other) const override;
};

// A read-only grid of whole rows, one selected at a time.
QTableWidget* Grid(QWidget* parent, const QString& name);
// Row `row` of the grid holds `cells`, left to right.
void SetCells(QTableWidget* grid, int row, const std::vector<std::string>& cells);
// A click on a heading sorts the grid on that column: the left button
// ascending, the right button descending.
void SortOnHeadings(QTableWidget* grid);

// Shows a decision window modally unless it is open already: a question
// asked again while one is on screen is not stacked on it. False then.
bool RunDecisionModal(QWidget* window);

}  // namespace zephra::manager
