#include <algorithm>

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QTableView>

#include "platform/qt/qt_color_chooser.h"
#include "platform/qt/qt_fixed_font.h"
#include "platform/qt/qt_scaled_canvas.h"
#include "platform/qt/qt_text.h"
#include "reports/leader_boards/batting_grids.h"
#include "reports/leader_boards/leader_photos.h"
#include "reports/windows/leader_board_layout.h"
#include "reports/windows/leader_board_window.h"
#include "reports/windows/leader_grid_model.h"

// The batting views: the grids filled from the board's lists, the photos
// chosen for their leaders, and everything placed in the panel's twips.
namespace zephra::reports {

namespace {

constexpr int kMainPhotos = 8;
constexpr double kGridPoints = 7;
constexpr double kCaptionPoints = 7;

struct Scale {
  double X;
  double Y;
};

Scale PanelScale(const QWidget* panel) {
  return {panel->width() / static_cast<double>(kPanelWidth), panel->height() / static_cast<double>(kPanelHeight)};
}

void Place(QWidget* control, Scale s, double left, double top, double width, double height) {
  control->setGeometry(qRound(left * s.X), qRound(top * s.Y), qRound(width * s.X), qRound(height * s.Y));
}

// Points at the design size, grown and shrunk with the panel.
double ScaledPoints(double points, Scale s) {
  return std::max(1.0, points * std::min(s.X, s.Y) * platform::kTwipsPerPixel);
}

void ScaleFont(QWidget* control, double points, Scale s) {
  QFont font = control->font();
  font.setPointSizeF(ScaledPoints(points, s));
  control->setFont(font);
}

// The widest of the grid's heading and rows in this font.
int WidestText(const QTableView* grid, const QFontMetrics& metrics) {
  const QAbstractItemModel* model = grid->model();
  if (model == nullptr) return 0;
  int widest = metrics.horizontalAdvance(model->headerData(0, Qt::Horizontal).toString());
  for (int r = 0; r < model->rowCount(); ++r) {
    widest = std::max(widest, metrics.horizontalAdvance(model->index(r, 0).data().toString()));
  }
  return widest;
}

// The design's point size, made smaller where this system's fonts would
// cut the rows' last column.
void SetGridFont(QTableView* grid, Scale s) {
  QFont font = platform::FixedPitchFont(kGridPoints);
  font.setPointSizeF(ScaledPoints(kGridPoints, s));
  constexpr int kCellMargins = 8;
  const int rows = grid->model() == nullptr ? 0 : grid->model()->rowCount() + 1;
  const bool scrolls = rows * (QFontMetrics(font).height() + 1) > grid->height();
  const int room = grid->width() - 2 * grid->frameWidth() - kCellMargins -
                   (scrolls ? grid->verticalScrollBar()->sizeHint().width() : 0);
  for (int tries = 0; tries < 3; ++tries) {
    const int widest = WidestText(grid, QFontMetrics(font));
    if (widest <= room || room <= 0 || font.pointSizeF() <= 1.0) break;
    font.setPointSizeF(std::max(1.0, font.pointSizeF() * room / widest));
  }
  grid->setFont(font);
  grid->horizontalHeader()->setFont(font);
  const int row = QFontMetrics(font).height() + 1;
  grid->verticalHeader()->setDefaultSectionSize(row);
  grid->horizontalHeader()->setFixedHeight(row + 2);
}

}  // namespace

void BBleaderboard::ShowBattingView(bool battingPlus) {
  LeaderBoardState& board = Board();
  BattingPicture->show();
  if (!battingPlus) BattingGrid->show();
  for (int k = battingPlus ? 12 : 0; k <= (battingPlus ? 35 : 11); ++k) BatSubGrid(k)->show();
  BattingGrids(board.BatterCandidates);
  battingModel_->SetRows(board.BattingGridRows);
  for (int k = 0; k < kBattingCategories; ++k) {
    subModels_[static_cast<std::size_t>(k)]->SetRows(board.BatSubGridRows[static_cast<std::size_t>(k)]);
  }
  batterPhotoIndex_ = 0;
  if (board.Tab == kBattingView) {
    const double gap = (kBattingGridWidth - kMainPhotos * kPhotoWidth) / (kMainPhotos - 1);
    const double top = 0.01 * kPanelHeight;
    for (int k = 0; k < kMainPhotos; ++k) {
      BatterLeaderImage(k)->hide();
      const int player = board.LeaderPlayers.Player(k + 1);
      if (player != 0) {
        batterPhotoIndex_ = k;
        ShowPhoto(player, k);
      }
      PlacePhoto(k, kBattingGridLeft + k * kPhotoWidth + k * gap, top, photoPlaces_[static_cast<std::size_t>(k)].LabelHeight);
    }
    const PhotoPlace& first = photoPlaces_[1];
    battingGridTop_ = first.Top + kPhotoHeight + 0.05 * first.LabelHeight + 1.05 * first.LabelHeight;
    batterPhotoIndex_ = kMainPhotos;
  }
  for (int k = 0; k < kBattingCategories; ++k) {
    const int leader = board.BatSubLeaders[static_cast<std::size_t>(k)].Player(1);
    if (leader <= 0) continue;
    const int index = ++batterPhotoIndex_;
    if (index > kLastBatterPhoto) continue;
    BatterLeaderImage(index)->hide();
    ShowPhoto(leader, index);
    const GridPlace grid = CategoryGridPlace(k);
    PlacePhoto(index, grid.Left - 1.01 * kPhotoWidth, grid.Top, photoPlaces_[static_cast<std::size_t>(index)].LabelHeight);
  }
  if (battingPlus) HideBatterPhotos(0, 12);
  PlacePanelContents();
}

void BBleaderboard::ShowPhoto(int player, int index) {
  if (!isVisible()) return;
  const LeaderPhoto photo = ChooseLeaderPhoto(player, Board().Tab, index);
  QLabel* image = BatterLeaderImage(index);
  QLabel* label = BatterLeaderLabel(index);
  QPixmap picture;
  if (!photo.File || !picture.load(QString::fromStdString(photo.File->string()))) {
    picture.load(QString::fromStdString(gamescreen::GenericPictureFile(photo.Drawing)));
  }
  image->setPixmap(picture);
  QString caption = platform::ToQString(photo.Caption);
  caption.replace('\r', '\n');
  label->setText(caption);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, platform::ToQColor(photo.BackColor));
  palette.setColor(QPalette::WindowText, platform::ToQColor(photo.ForeColor));
  label->setPalette(palette);
  photoPlaces_[static_cast<std::size_t>(index)].LabelHeight = photo.HeightShare * kLeaderLabelHeight;
  image->setVisible(photo.Shown);
  label->setVisible(photo.Shown);
}

void BBleaderboard::PlacePhoto(int index, double left, double top, double labelHeight) {
  photoPlaces_[static_cast<std::size_t>(index)] = {left, top, labelHeight > 0 ? labelHeight : kLeaderLabelHeight};
}

void BBleaderboard::PlacePanelContents() {
  const Scale s = PanelScale(BattingPicture);
  if (battingGridTop_ <= 0) battingGridTop_ = 0.1 * kPanelHeight;
  Place(BattingGrid, s, kBattingGridLeft, battingGridTop_, kBattingGridWidth,
        kPanelHeight - battingGridTop_ - 0.015 * kPanelHeight);
  SetGridFont(BattingGrid, s);
  for (int k = 0; k < kBattingCategories; ++k) {
    const GridPlace place = CategoryGridPlace(k);
    Place(BatSubGrid(k), s, place.Left, place.Top, kCategoryGridWidth, kCategoryGridHeight);
    SetGridFont(BatSubGrid(k), s);
  }
  for (int i = 0; i <= kLastBatterPhoto; ++i) {
    const PhotoPlace& p = photoPlaces_[static_cast<std::size_t>(i)];
    Place(BatterLeaderImage(i), s, p.Left, p.Top, kPhotoWidth, kPhotoHeight);
    Place(BatterLeaderLabel(i), s, p.Left, p.Top + kPhotoHeight + 0.05 * p.LabelHeight, kPhotoWidth, p.LabelHeight);
    ScaleFont(BatterLeaderLabel(i), kCaptionPoints, s);
  }
}

}  // namespace zephra::reports
