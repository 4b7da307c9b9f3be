/*
 * Builds the item texts of drop-down lists, lays out a tab's frames in columns and breaks up
 * captions too long for a page. A Page is constructed on a tab widget, takes its frames through
 * Add and is closed by Finish.
 */
#include "season/windows/league_rules/league_rules_lists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

#include "platform/qt/controls/qt_bound_controls.h"

namespace zephra::season::rules_lists {

std::vector<std::string> Numbered(std::string_view first, int from, int to, std::string_view suffix,
                                  std::string_view prefix) {
  // A non-empty first takes row 0 and moves the numbers down one row, so with from = 1 the number
  // n stands at row n.
  std::vector<std::string> items;
  if (!first.empty()) items.emplace_back(first);
  for (int n = from; n <= to; ++n) items.push_back(std::string(prefix) + std::to_string(n) + std::string(suffix));
  return items;
}

void Fill(QComboBox* list, const std::vector<std::string>& items) { platform::FillList(list, items); }

namespace {

constexpr qsizetype kLongestLine = 60;  // characters

// `text` in lines of about even length, broken at blanks.
QString Balanced(const QString& text) {
  // Both divisions round up: 66 characters give 125 / 60 = 2 lines and a target of 67 / 2 = 33.
  // The text must not be empty, since 0 lines would make the next line divide by zero; the caller
  // passes only captions above the limit.
  const qsizetype lines = (text.size() + kLongestLine - 1) / kLongestLine;
  const qsizetype target = (text.size() + lines - 1) / lines;
  QStringList out;
  QString line;
  for (const QString& word : text.split(' ')) {
    // Once only the last line is left, it takes the remaining words even past the target.
    if (!line.isEmpty() && line.size() + 1 + word.size() > target && out.size() + 1 < lines) {
      out.push_back(line);
      line.clear();
    }
    line += line.isEmpty() ? word : ' ' + word;
  }
  out.push_back(line);
  return out.join('\n');
}

}  // namespace

void WrapLongCaptions(QWidget* page) {
  // A check box doesn't wrap its own text, so the breaks go into the caption itself.
  for (QCheckBox* check : page->findChildren<QCheckBox*>()) {
    if (check->text().size() > kLongestLine) check->setText(Balanced(check->text()));
  }
  for (QLabel* label : page->findChildren<QLabel*>()) {
    if (label->text().size() > kLongestLine) label->setWordWrap(true);
  }
}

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
  // The column counts from 0 and must be below the number given to the constructor; it isn't
  // checked.
  columns_[static_cast<std::size_t>(column)]->addWidget(frame);
}

void Page::AddWide(QWidget* widget) { outer_->addWidget(widget); }

void Page::Finish() {
  // Comes after the last Add, as a frame added later would land below the stretch.
  for (QVBoxLayout* column : columns_) column->addStretch(1);
}

}  // namespace zephra::season::rules_lists
