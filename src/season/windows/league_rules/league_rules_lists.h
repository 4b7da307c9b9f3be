#pragma once

#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class QGroupBox;
class QVBoxLayout;
class QWidget;

// The rules window's fixed list contents and page layout helpers.
namespace zephra::season::rules_lists {

// `first` (when not empty), then `prefix` + n + `suffix` for n = from..to.
std::vector<std::string> Numbered(std::string_view first, int from, int to, std::string_view suffix = {},
                                  std::string_view prefix = {});

void Fill(QComboBox* list, const std::vector<std::string>& items);

// Long check box captions are broken into lines of about even length at
// blanks and long labels wrap, so a page fits a window about 1000 pixels wide.
void WrapLongCaptions(QWidget* page);

// A tab page holding frames in columns, top to bottom.
class Page {
 public:
  explicit Page(QWidget* page, int columns);
  void Add(QGroupBox* frame, int column);
  void AddWide(QWidget* widget);
  // Closes every column with a stretch, so frames keep to the top.
  void Finish();

 private:
  QWidget* page_;
  std::vector<QVBoxLayout*> columns_;
  QVBoxLayout* outer_;
};

}  // namespace zephra::season::rules_lists
