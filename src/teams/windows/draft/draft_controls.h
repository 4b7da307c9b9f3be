/*
 * Makes Qt controls that carry an object name, by which they can be found, and belong to their
 * parent, which deletes them. The functions are inline so that several source files can include
 * them.
 */
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstdint>

// Makers of the draft window's named controls, shared by its files.
namespace zephra::teams::draft_controls {

inline constexpr int kOpeningDraftScreen = 5;  // the setup's start-up choice of the draft

inline QComboBox* List(const char* name, const QStringList& items, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->addItems(items);
  return list;
}

// Numbers(10, 30, 10, "None") gives None, 10, 20, 30. The step must be positive, or the loop does
// not end.
inline QStringList Numbers(int from, int to, int step, const char* first = nullptr) {
  QStringList items;
  if (first != nullptr) items << first;
  for (int n = from; n <= to; n += step) items << QString::number(n);
  return items;
}

inline QCheckBox* Check(const char* name, const char* caption, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

inline QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

inline QLabel* Label(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}

// Changes the palette only; the back colour shows on a label that fills its own background.
inline void Paint(QLabel* label, const QColor& fore, const QColor& back) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, fore);
  palette.setColor(QPalette::Window, back);
  label->setPalette(palette);
}

// An empty choice is index -1 in Qt and becomes 0, the same as the first item.
inline std::uint8_t Index(const QComboBox* list) { return static_cast<std::uint8_t>(std::max(0, list->currentIndex())); }

}  // namespace zephra::teams::draft_controls
