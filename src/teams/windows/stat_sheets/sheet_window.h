#pragma once

#include <QWidget>

#include "teams/stat_sheets/sheet_grid.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QVBoxLayout;

// What the team statistics sheets share: the caption label `Label1`, the
// grid `EDITGrid` over the listed players, the box `Text1` laid over the
// current cell to type into, the save button and the "&Tools" menu.
namespace zephra::teams {

class SheetModel;

struct SheetControls {
  const char* Name;         // the window's name
  const char* Caption;
  const char* Label;        // `Label1`'s text; null for none
  const char* SaveName;     // the save button's name and caption
  const char* SaveCaption;
  bool ToolsMenu;
};

class SheetWindow : public QWidget {
 public:
  explicit SheetWindow(const SheetControls& controls);
  ~SheetWindow() override;

  // Fills the grid from the records.
  virtual void DisplayRoster() = 0;
  // Writes the grid back into the records.
  virtual void SaveStats() = 0;

  const SheetGrid& Grid() const { return grid_; }

 protected:
  // Where Enter in `Text1` goes from `at`.
  virtual CellPosition NextCell(CellPosition at) const;
  virtual int FirstEntryColumn() const { return 1; }

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  // Shows `grid` in place of the grid shown; `Text1` stays where it is.
  void ShowGrid(SheetGrid grid);
  void HideText1();
  // Empties columns first..last after the two questions of "Clear Spreadsheet".
  void ClearSpreadsheet(int first, int last, bool beepFirst);
  QAction* ToolsEntry(const char* caption, const char* name);
  // The column under the label, above the grid, for a window's own controls.
  QVBoxLayout* Column() const { return column_; }
  QLabel* Label1() const { return label1_; }
  QMenu* Tools() const { return tools_; }
  QPushButton* SaveButton() const { return save_; }
  // The listed players: the roster screen's current listing.
  static std::span<const int> ListedSlots();
  static int Side();

 private:
  void FitColumns();
  void PlaceText1();
  void Text1Enter();
  void SizeToScreen();

  SheetGrid grid_;
  SheetModel* model_ = nullptr;
  QVBoxLayout* column_ = nullptr;
  QLabel* label1_ = nullptr;
  QTableView* view_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QPushButton* save_ = nullptr;
  QMenu* tools_ = nullptr;
  bool sized_ = false;
};

}  // namespace zephra::teams
