#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/text_helpers.h"
#include "reports/box_page/box_labels.h"

// The box score page read as a user reads it: its rows of labels, each
// table's totals row by its column headings, its tab buttons.
namespace zephra::test {

inline std::string TrimmedCaption(const std::string& text) { return std::string(platform::Trimmed(text)); }

// The page's rows, top to bottom, each its labels left to right; of the
// visitors' half (left of the middle, `half` 1), the home half (2) or the
// whole page (0).
using BoxRow = std::vector<const reports::BoxLabel*>;
inline std::map<double, BoxRow> BoxRows(const reports::BoxPage& page, int half) {
  std::map<double, BoxRow> rows;
  for (int i = 1; i <= page.ScratchVariant; ++i) {
    const reports::BoxLabel& label = page.Labels[static_cast<std::size_t>(i)];
    if (half != 0 && (label.Left < page.Width / 2) != (half == 1)) continue;
    rows[label.Top].push_back(&label);
  }
  for (auto& [top, row] : rows) {
    std::ranges::sort(row, [](const reports::BoxLabel* a, const reports::BoxLabel* b) { return a->Left < b->Left; });
  }
  return rows;
}

// Each table whose heading row holds `heading`: its rows under the heading
// up to and with its totals row (the first whose name is blank), each its
// values by their column's heading; the name under "".
using BoxTable = std::vector<std::map<std::string, std::string>>;
inline std::vector<BoxTable> BoxTables(const reports::BoxPage& page, const std::string& heading, int half) {
  std::vector<BoxTable> tables;
  std::map<double, std::string> columns;  // heading by left
  for (const auto& [top, row] : BoxRows(page, half)) {
    const bool headingRow =
        std::ranges::any_of(row, [&](const reports::BoxLabel* l) { return TrimmedCaption(l->Caption) == heading; });
    if (headingRow) {
      columns.clear();
      for (const reports::BoxLabel* label : row) columns[label->Left] = TrimmedCaption(label->Caption);
      tables.emplace_back();
      continue;
    }
    if (columns.empty()) continue;
    std::map<std::string, std::string>& values = tables.back().emplace_back();
    values[""] = TrimmedCaption(row.front()->Caption);
    for (const reports::BoxLabel* label : row) {
      if (label != row.front() && columns.contains(label->Left)) values[columns[label->Left]] = TrimmedCaption(label->Caption);
    }
    if (values[""].empty()) columns.clear();
  }
  return tables;
}

// Each table's totals row under the heading row that holds `heading`.
inline std::vector<std::map<std::string, std::string>> BoxTotalsRows(const reports::BoxPage& page,
                                                                     const std::string& heading, int half) {
  std::vector<std::map<std::string, std::string>> totals;
  for (const BoxTable& table : BoxTables(page, heading, half)) {
    if (!table.empty() && table.back().at("").empty()) totals.push_back(table.back());
  }
  return totals;
}

// Outs from an innings text: "8.2" is 26.
inline int OutsOfInnings(const std::string& innings) {
  const std::size_t point = innings.find('.');
  return std::stoi(innings.substr(0, point)) * 3 + std::stoi(innings.substr(point + 1));
}

inline bool BoxPageShows(const reports::BoxPage& page, const std::string& caption) {
  for (int i = 1; i <= page.ScratchVariant; ++i) {
    if (TrimmedCaption(page.Labels[static_cast<std::size_t>(i)].Caption) == caption) return true;
  }
  return false;
}

inline QLabel* BoxTabButton(QWidget& window, int tab) {
  return window.findChild<QLabel*>(QString("BoxButton(%1)").arg(tab));
}

}  // namespace zephra::test
