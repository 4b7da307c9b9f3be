/*
 * Supplies item texts for the rules lists and lays out a page as equal columns of frames with wide
 * widgets below them.
 */
#include "season/windows/league_rules_lists.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/qt_bound_controls.h"

namespace zephra::season::rules_lists {

// Both ends count: from 1 to 3 with suffix " Days" gives "1 Days", "2 Days", "3 Days". With from
// above to, only a non-empty first remains.
std::vector<std::string> Numbered(std::string_view first, int from, int to, std::string_view suffix,
                                  std::string_view prefix) {
  std::vector<std::string> items;
  if (!first.empty()) items.emplace_back(first);
  for (int n = from; n <= to; ++n) items.push_back(std::string(prefix) + std::to_string(n) + std::string(suffix));
  return items;
}

void Fill(QComboBox* list, const std::vector<std::string>& items) { platform::FillList(list, items); }

Page::Page(QWidget* page, int columns) : page_(page), outer_(new QVBoxLayout(page)) {
  auto* row = new QHBoxLayout();
  for (int i = 0; i < columns; ++i) {
    auto* column = new QVBoxLayout();
    row->addLayout(column, 1);
    columns_.push_back(column);
  }
  outer_->addLayout(row, 1);
}

void Page::Add(QGroupBox* frame, int column) {
  columns_[static_cast<std::size_t>(column)]->addWidget(frame);
}

void Page::AddWide(QWidget* widget) { outer_->addWidget(widget); }

// Call this after the last Add, since the stretch must follow the frames to push them to the top.
void Page::Finish() {
  for (QVBoxLayout* column : columns_) column->addStretch(1);
}

}  // namespace zephra::season::rules_lists
