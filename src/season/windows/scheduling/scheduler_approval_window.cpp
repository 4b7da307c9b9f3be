/*
 * Shows a built season as a table of game counts per team and per opponent, and records whether
 * the user approves it. SetSeason only stores pointers; each showing, and each change of the view
 * list, runs DISPLAYgrid, which analyses the season again, fills the labels, resets the model and
 * then sizes rows and columns. The model reads the analysis and the teams through pointers it
 * doesn't own, so both must outlive its use. The answer leaves through the shared ScheduleApproved
 * flag, not through a dialog result.
 */
#include "season/windows/scheduling/scheduler_approval_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "season/schedule_builder/schedule_flags.h"

namespace zephra::season {

namespace {

constexpr int kRows = 241;
// Opponent 240 falls in column 244, so column 245 never holds an opponent; it can only be the gap
// after team 240.
constexpr int kColumns = 246;
constexpr const char* kCountHeadings[] = {"", "Tot", " Rd", " Hm", " Div"};

QString Cell(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<int>(text.size())); }

// Sizes in twips, shown at 15 twips to the pixel.
int Twips(int twips) { return (twips + 7) / 15; }
// In pixels these come to 100, 32, 37, 17 and 13: for 560, (560 + 7) / 15 is 37 in whole numbers.
constexpr int kCityWidth = 1500;
constexpr int kCountWidth = 480;
constexpr int kOpponentWidth = 560;
constexpr int kColumnGap = 250;
constexpr int kRowGap = 200;

}  // namespace

void ScheduleAnalysisModel::Reset(const ScheduleAnalysis* analysis, const SchedulingTeams* teams, bool roadHome) {
  // The reset makes an attached view ask for its data again, which is needed even when the
  // pointers are unchanged, since the analysis behind them has been replaced.
  beginResetModel();
  analysis_ = analysis;
  teams_ = teams;
  roadHome_ = roadHome;
  endResetModel();
}

int ScheduleAnalysisModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kRows; }
int ScheduleAnalysisModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant ScheduleAnalysisModel::data(const QModelIndex& index, int role) const {
  const bool fixed = index.row() == 0 || index.column() == 0;
  if (fixed && role == Qt::BackgroundRole) return QBrush(Qt::black);
  if (fixed && role == Qt::ForegroundRole) return QBrush(Qt::white);
  if (role != Qt::DisplayRole) return {};
  return Text(index.row(), index.column());
}

QVariant ScheduleAnalysisModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // The headers borrow the text of the fixed cells: column section 7 shows the abbreviation of
  // team 3, row section 7 the city of team 7.
  return orientation == Qt::Horizontal ? Text(0, section) : Text(section, 0);
}

QVariant ScheduleAnalysisModel::Text(int row, int column) const {
  if (analysis_ == nullptr || teams_ == nullptr) return {};
  // Tests the range before indexing: column 245 would ask for team 241.
  const auto inLeague = [this](int t) { return t >= 1 && t <= 240 && (*teams_)[t].InLeague; };
  if (row == 0) {
    if (column >= 1 && column <= 4) return kCountHeadings[column];
    if (column >= 5 && inLeague(column - 4)) {
      std::string abbreviation = (*teams_)[column - 4].Abbreviation;
      if (abbreviation.size() < 3) abbreviation += "  ";
      return Cell(abbreviation);
    }
    return {};
  }
  // Rows of teams outside the league stay empty; DISPLAYgrid shrinks them to a gap or to nothing.
  if (!inLeague(row)) return {};
  const ScheduleAnalysis::TeamLine& line = analysis_->Teams[row];
  switch (column) {
    case 0: return Cell((*teams_)[row].City);
    case 1: return line.Total;
    case 2: return line.Road;
    case 3: return line.Home;
    case 4: return line.Division;
    default: break;
  }
  if (!inLeague(column - 4)) return {};
  return Cell(analysis_->MatrixCell(row, column - 4, roadHome_));
}

BBSchedulerApproval::BBSchedulerApproval(QWidget* parent) : QDialog(parent) {
  setObjectName("BBSchedulerApproval");
  setWindowTitle("Schedule Analysis");
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("List View", this));
  RoadHomeList = new QComboBox(this);
  RoadHomeList->setObjectName("RoadHomeList");
  RoadHomeList->addItems({"Total vs Opponent", "Road - Home"});
  top->addWidget(RoadHomeList);
  ScheduleNoteLabel = new QLabel(this);
  ScheduleNoteLabel->setObjectName("ScheduleNoteLabel");
  top->addWidget(ScheduleNoteLabel);
  GameCtLabel = new QLabel(this);
  GameCtLabel->setObjectName("GameCtLabel");
  // A label doesn't fill its own background by default; without this the red or white set in
  // DISPLAYgrid would not show.
  GameCtLabel->setAutoFillBackground(true);
  top->addWidget(GameCtLabel);
  top->addStretch();
  layout->addLayout(top);
  Grid = new QTableView(this);
  Grid->setObjectName("Grid");
  Grid->setModel(&model_);
  // The fixed row and column stay in view while the matrix scrolls.
  Grid->setStyleSheet(
      "QHeaderView::section { background-color: black; color: white; border: none; padding-left: 2px; }"
      "QTableCornerButton::section { background-color: black; border: none; }");
  Grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Grid->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Grid->horizontalHeader()->setMinimumSectionSize(0);
  Grid->verticalHeader()->setMinimumSectionSize(0);
  Grid->verticalHeader()->setFixedWidth(Twips(kCityWidth));
  layout->addWidget(Grid, 1);
  auto* buttons = new QHBoxLayout;
  SaveCommand = new QPushButton("Approve", this);
  SaveCommand->setObjectName("SaveCommand");
  CancelCommand = new QPushButton("Cancel", this);
  CancelCommand->setObjectName("CancelCommand");
  buttons->addStretch();
  buttons->addWidget(SaveCommand);
  buttons->addWidget(CancelCommand);
  layout->addLayout(buttons);
  resize(1000, 700);

  // Connected after the items are added, so filling the list doesn't trigger a display.
  connect(RoadHomeList, &QComboBox::currentIndexChanged, this, [this] { DISPLAYgrid(); });
  connect(SaveCommand, &QPushButton::clicked, this, [this] {
    // Cancel leaves the flag alone, so the caller has to clear it before showing the window.
    ScheduleFlags().ScheduleApproved = 1;
    hide();
  });
  connect(CancelCommand, &QPushButton::clicked, this, [this] { hide(); });
}

void BBSchedulerApproval::SetSeason(const SchedulerState* state, const SchedulingTeams* teams, int seasonLength) {
  state_ = state;
  teams_ = teams;
  seasonLength_ = seasonLength;
}

void BBSchedulerApproval::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  DISPLAYgrid();
}

void BBSchedulerApproval::DISPLAYgrid() {
  if (state_ == nullptr || teams_ == nullptr) return;
  analysis_ = AnalyzeSeason(*state_, seasonLength_);
  ScheduleNoteLabel->setText(Cell(analysis_.WeeksText()));
  GameCtLabel->setText(Cell(analysis_.CountText()));
  QPalette palette = GameCtLabel->palette();
  palette.setColor(QPalette::Window, analysis_.Short() ? Qt::red : Qt::white);
  palette.setColor(QPalette::WindowText, analysis_.Short() ? Qt::white : Qt::black);
  GameCtLabel->setPalette(palette);
  GameCtLabel->show();
  // Hiding and sizing come after this call, because a reset can make the headers rebuild their
  // sections.
  model_.Reset(&analysis_, teams_, RoadHomeList->currentIndex() == 1);

  // Row 0 and column 0 show as the headers; the model keeps them for the
  // numbering of teams.
  Grid->setRowHidden(0, true);
  Grid->setColumnHidden(0, true);
  const auto inLeague = [this](int t) { return t >= 1 && t <= 240 && (*teams_)[t].InLeague; };
  const int baseHeight = Grid->verticalHeader()->defaultSectionSize();
  for (int t = 1; t <= 240; ++t) {
    if (inLeague(t)) {
      Grid->setRowHeight(t, baseHeight);
    } else {
      // The first unused row after a league team becomes a 13-pixel gap and further ones vanish:
      // with teams 1 to 6 and 9 to 14 in the league, row 7 is the gap and row 8 has no height.
      // Rows 239 and 240 never become gaps.
      Grid->setRowHeight(t, t > 1 && t <= 238 && inLeague(t - 1) ? Twips(kRowGap) : 0);
    }
  }
  for (int c = 1; c <= 4; ++c) Grid->setColumnWidth(c, Twips(kCountWidth));
  for (int c = 5; c < kColumns; ++c) {
    const int t = c - 4;
    // The same rule for columns, but without the upper limit: the last column stands for number
    // 241 and is a gap when team 240 is in the league.
    Grid->setColumnWidth(c, inLeague(t) ? Twips(kOpponentWidth) : (t > 1 && inLeague(t - 1) ? Twips(kColumnGap) : 0));
  }
}

}  // namespace zephra::season
