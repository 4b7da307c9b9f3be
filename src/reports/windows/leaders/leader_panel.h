#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/qt/controls/qt_control_array.h"
#include "reports/leader_boards/leader_photos.h"
#include "reports/leader_boards/ranked_list.h"
#include "reports/windows/leaders/leader_board_layout.h"

class QLabel;
class QTableView;
class QWidget;

namespace zephra::reports {

class LeaderGridModel;

// Twips of a panel as pixels of its current size.
struct PanelScale {
  double X;
  double Y;
};
PanelScale ScaleOf(const QWidget* panel);
void PlaceAt(QWidget* control, PanelScale s, double left, double top, double width, double height);
// The grid's fixed-pitch font at its design size, made smaller where this
// system's fonts would cut its rows.
void SetGridFont(QTableView* grid, PanelScale s);
// A leader grid: one text column under a heading, rows selected whole.
QTableView* NewLeaderGrid(QWidget* parent, const QString& name, LeaderGridModel*& model);
// A photo's caption font at the panel's scale.
void ScaleCaptionFont(QWidget* caption, PanelScale s);
// Puts a chosen photo and its caption into a photo element.
void ShowLeaderPhoto(QLabel* image, QLabel* label, const LeaderPhoto& photo);

// The names of a view panel's controls.
struct PanelNames {
  const char* Picture;
  const char* Grid;
  const char* Sub;
  int SubCount;
  const char* Image;
  const char* Label;
};

// A leader view's panel: its main grid, its category grids and the photos
// of their leaders, all placed in the panel's design twips.
class LeaderPanel {
 public:
  LeaderPanel(QWidget* window, const PanelNames& names, GridPlace (*subPlace)(int));

  // Shows `main` and `sub` (row 0 each grid's heading).
  void SetRows(const std::vector<std::string>& main, std::span<const std::vector<std::string>> sub);
  void HidePhotos(int from, int to);
  // The photos of the main list's first eight above the main grid, for view
  // `view`; the main grid moves under their captions.
  void ShowMainPhotos(const RankedList& leaders, int view);
  // The photo of each category's leader to the left of its grid: category k
  // has photo k + 1, counted on from the main photos when there are any.
  void ShowCategoryPhotos(std::span<const RankedList> lists, int view, bool afterMain);
  // Places everything for the panel's current size. `gridGap` twips are
  // left between the photos' captions and the main grid.
  void Layout(double gridGap = 0);
  // The top of the main grid's area under the photos, in design twips.
  double GridTop() const { return gridTop_; }

  QWidget* Picture = nullptr;
  QTableView* Grid = nullptr;
  platform::ControlArray<QTableView> Sub;
  platform::ControlArray<QLabel> Image;
  platform::ControlArray<QLabel> Label;

 private:
  struct PhotoPlace {
    double Left = 0;
    double Top = 0;
    double LabelHeight = kLeaderLabelHeight;
  };
  void ShowPhoto(int player, int view, int index);

  LeaderGridModel* gridModel_ = nullptr;
  std::vector<LeaderGridModel*> subModels_;
  std::vector<PhotoPlace> places_;
  GridPlace (*subPlace_)(int);
  double gridTop_ = 0.1 * kPanelHeight;
};

}  // namespace zephra::reports
