#include "reports/windows/leaders/leader_panel.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QTableView>

#include "platform/qt/services/qt_color_chooser.h"
#include "platform/qt/controls/qt_fixed_font.h"
#include "platform/qt/qt_scaled_canvas.h"
#include "platform/qt/qt_text.h"
#include "reports/leader_boards/board_state.h"
#include "reports/windows/leaders/leader_grid_model.h"

namespace zephra::reports {

namespace {

constexpr int kMainPhotos = 8;
constexpr double kGridPoints = 7;
constexpr double kCaptionPoints = 7;

// Points at the design size, grown and shrunk with the panel.
double ScaledPoints(double points, PanelScale s) {
  return std::max(1.0, points * std::min(s.X, s.Y) * platform::kTwipsPerPixel);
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

}  // namespace

PanelScale ScaleOf(const QWidget* panel) {
  return {panel->width() / static_cast<double>(kPanelWidth), panel->height() / static_cast<double>(kPanelHeight)};
}

void PlaceAt(QWidget* control, PanelScale s, double left, double top, double width, double height) {
  control->setGeometry(qRound(left * s.X), qRound(top * s.Y), qRound(width * s.X), qRound(height * s.Y));
}

void SetGridFont(QTableView* grid, PanelScale s) {
  QFont font = platform::FixedPitchFont(kGridPoints);
  font.setPointSizeF(ScaledPoints(kGridPoints, s));
  // The rows keep the height of a line of the design's font at the panel's
  // scale, with two pixels above and below it, so a grid shows as many rows
  // however wide its names are.
  constexpr int kRowMargins = 4;
  const int row = QFontMetrics(font).height() + kRowMargins;
  constexpr int kCellMargins = 8;
  // A grid that may scroll keeps room for its scroll bar.
  const bool scrolls = grid->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
  const int room = grid->width() - 2 * grid->frameWidth() - kCellMargins -
                   (scrolls ? grid->verticalScrollBar()->sizeHint().width() : 0);
  // Font sizes come in steps, so each try aims a little below the room.
  for (int tries = 0; tries < 6; ++tries) {
    const int widest = WidestText(grid, QFontMetrics(font));
    if (widest <= room || room <= 0 || font.pointSizeF() <= 1.0) break;
    font.setPointSizeF(std::max(1.0, font.pointSizeF() * 0.97 * room / widest));
  }
  grid->setFont(font);
  grid->horizontalHeader()->setFont(font);
  grid->verticalHeader()->setDefaultSectionSize(row);
  // The heading holds a line of the font it is written in.
  constexpr int kHeadingMargins = 3;
  grid->horizontalHeader()->setFixedHeight(QFontMetrics(font).height() + kHeadingMargins);
}

void ScaleCaptionFont(QWidget* caption, PanelScale s) {
  QFont font = caption->font();
  font.setPointSizeF(ScaledPoints(kCaptionPoints, s));
  caption->setFont(font);
}

QTableView* NewLeaderGrid(QWidget* parent, const QString& name, LeaderGridModel*& model) {
  auto* grid = new QTableView(parent);
  grid->setObjectName(name);
  model = new LeaderGridModel(grid);
  grid->setModel(model);
  grid->verticalHeader()->hide();
  // The hidden row header would hold every row to its own font's height, and
  // the grids' colours, applied at each opening, give it a font of its own:
  // the rows follow the grid's font instead.
  grid->verticalHeader()->setMinimumSectionSize(0);
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid->setShowGrid(false);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setWordWrap(false);
  grid->hide();
  return grid;
}

void ShowLeaderPhoto(QLabel* image, QLabel* label, const LeaderPhoto& photo) {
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
  image->setVisible(photo.Shown);
  label->setVisible(photo.Shown);
}

LeaderPanel::LeaderPanel(QWidget* window, const PanelNames& names, GridPlace (*subPlace)(int))
    : Sub(names.Sub), Image(names.Image), Label(names.Label), subPlace_(subPlace) {
  Picture = new QWidget(window);
  Picture->setObjectName(names.Picture);
  Picture->setAutoFillBackground(true);
  Picture->hide();
  Grid = NewLeaderGrid(Picture, names.Grid, gridModel_);
  subModels_.resize(static_cast<std::size_t>(names.SubCount));
  for (int k = 0; k < names.SubCount; ++k) {
    QTableView* grid = NewLeaderGrid(Picture, platform::ControlName(names.Sub, k), subModels_[static_cast<std::size_t>(k)]);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Sub.Add(k, grid);
  }
  places_.resize(kLastBatterPhoto + 1);
  for (int i = 0; i <= kLastBatterPhoto; ++i) {
    auto* image = Image.Add(i, new QLabel(Picture));
    image->setScaledContents(true);
    image->hide();
    auto* label = Label.Add(i, new QLabel(Picture));
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    label->hide();
  }
}

void LeaderPanel::SetRows(const std::vector<std::string>& main, std::span<const std::vector<std::string>> sub) {
  gridModel_->SetRows(main);
  for (std::size_t k = 0; k < subModels_.size() && k < sub.size(); ++k) subModels_[k]->SetRows(sub[k]);
}

void LeaderPanel::HidePhotos(int from, int to) {
  for (int i = from; i <= to; ++i) {
    Image(i)->hide();
    Label(i)->hide();
  }
}

void LeaderPanel::ShowPhoto(int player, int view, int index) {
  // Photos load only for a person looking at the board.
  if (Board().PrintingFlag || !Picture->window()->isVisible()) return;
  const LeaderPhoto photo = ChooseLeaderPhoto(player, view, index);
  ShowLeaderPhoto(Image(index), Label(index), photo);
  places_[static_cast<std::size_t>(index)].LabelHeight = photo.HeightShare * kLeaderLabelHeight;
}

void LeaderPanel::ShowMainPhotos(const RankedList& leaders, int view) {
  const double gap = (kBattingGridWidth - kMainPhotos * kPhotoWidth) / (kMainPhotos - 1);
  const double top = 0.01 * kPanelHeight;
  for (int k = 0; k < kMainPhotos; ++k) {
    Image(k)->hide();
    const int player = leaders.Player(k + 1);
    if (player != 0) ShowPhoto(player, view, k);
    PhotoPlace& place = places_[static_cast<std::size_t>(k)];
    place.Left = kBattingGridLeft + k * kPhotoWidth + k * gap;
    place.Top = top;
  }
  const PhotoPlace& first = places_[1];
  gridTop_ = first.Top + kPhotoHeight + 0.05 * first.LabelHeight + 1.05 * first.LabelHeight;
}

void LeaderPanel::ShowCategoryPhotos(std::span<const RankedList> lists, int view, bool afterMain) {
  // Each category keeps the photo of its own number, whether or not the
  // categories before it have a leader: numbered on past empty lists, a
  // photo would fall into the range of another view's lists, onto a list
  // this view hides or off one it shows.
  const int first = afterMain ? kMainPhotos + 1 : 1;
  for (std::size_t k = 0; k < lists.size(); ++k) {
    const int leader = lists[k].Player(1);
    const int index = first + static_cast<int>(k);
    if (leader <= 0 || index > kLastBatterPhoto) continue;
    Image(index)->hide();
    ShowPhoto(leader, view, index);
    const GridPlace grid = subPlace_(static_cast<int>(k));
    PhotoPlace& place = places_[static_cast<std::size_t>(index)];
    place.Left = grid.Left - 1.01 * kPhotoWidth;
    place.Top = grid.Top;
  }
}

void LeaderPanel::Layout(double gridGap) {
  const PanelScale s = ScaleOf(Picture);
  const double top = gridTop_ + gridGap;
  PlaceAt(Grid, s, kBattingGridLeft, top, kBattingGridWidth, kPanelHeight - top - 0.015 * kPanelHeight);
  SetGridFont(Grid, s);
  for (const auto& [k, grid] : Sub) {
    const GridPlace place = subPlace_(k);
    PlaceAt(grid, s, place.Left, place.Top, kCategoryGridWidth, kCategoryGridHeight);
    SetGridFont(grid, s);
  }
  for (int i = 0; i <= kLastBatterPhoto; ++i) {
    const PhotoPlace& p = places_[static_cast<std::size_t>(i)];
    PlaceAt(Image(i), s, p.Left, p.Top, kPhotoWidth, kPhotoHeight);
    PlaceAt(Label(i), s, p.Left, p.Top + kPhotoHeight + 0.05 * p.LabelHeight, kPhotoWidth, p.LabelHeight);
    ScaleCaptionFont(Label(i), s);
  }
}

}  // namespace zephra::reports
