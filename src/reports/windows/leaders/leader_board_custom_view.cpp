/*
 * Lets the user compose a custom leader report by picking a key statistic and clicking it into a
 * grid. The current report and the selected statistic live in CustomBoard; the handlers change
 * that state or the report, and ShowCustomView redraws the grid, captions and enabled controls
 * from it. While code fills the controls, syncing_ is set so that their change signals do not run
 * the handlers as if a person had made the choice. BuildCustomPanel must run before the rest, and
 * FillCustomLists supplies the list entries it leaves out.
 */
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

#include "platform/dialogs.h"
#include "platform/qt/qt_text.h"
#include "platform/text_helpers.h"
#include "reports/leader_boards/board_choices.h"
#include "reports/leader_boards/custom/custom_reports.h"
#include "reports/windows/leaders/leader_board_window.h"
#include "store/records/league/setup_record.h"
#include "store/setup/setup_state.h"

// The "Custom" tab: the custom leader reports' grid, its key-statistic
// lists and the report built from it.
namespace zephra::reports {

namespace {

// The order is binding: position k names keyLists_[k], and the same k is cast to KeyStatisticList
// when entries are fetched or looked up.
constexpr const char* kKeyListNames[] = {"BatColumnList", "PitchColumnList", "FieldingColumnList", "AllColumnList"};

// Returns the control with its own type, so creating, naming and assigning fit in one expression.
template <class W>
W* Named(W* control, const char* name) {
  control->setObjectName(name);
  return control;
}

}  // namespace

void BBleaderboard::BuildCustomPanel() {
  Frame2 = Named(new QGroupBox("Custom Leader Grid", this), "Frame2");
  auto* grid = new QGridLayout(Frame2);
  ReportList = Named(new QListWidget(Frame2), "ReportList");
  ReportText = Named(new QLineEdit(Frame2), "ReportText");
  ReportText->setMaxLength(20);
  customGrid_ = Named(new QTableWidget(kCustomSections, kCustomColumns, Frame2), "LeaderGrid");
  customGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  customGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
  // A table's mouse presses arrive at its viewport, not at the table widget, so the filter has to
  // sit there.
  customGrid_->viewport()->installEventFilter(this);
  customGrid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  auto* frame3 = Named(new QGroupBox("Key Statistic", Frame2), "Frame3");
  auto* keys = new QGridLayout(frame3);
  for (std::size_t k = 0; k < keyLists_.size(); ++k) {
    keyLists_[k] = Named(new QListWidget(frame3), kKeyListNames[k]);
    // Two lists to a row: list 3 goes to row 1, column 1. The label below takes row 2 across both
    // columns.
    keys->addWidget(keyLists_[k], static_cast<int>(k / 2), static_cast<int>(k % 2));
    // This signal also follows keyboard moves and changes made by code; syncing_ shuts out the
    // latter.
    connect(keyLists_[k], &QListWidget::currentTextChanged, this, [this, k](const QString& text) {
      if (!syncing_) KeyListClick(static_cast<int>(k), text);
    });
    // The entry already selected (each list's first at the start) takes a click too.
    connect(keyLists_[k], &QListWidget::itemClicked, this,
            [this, k](const QListWidgetItem* item) { KeyListClick(static_cast<int>(k), item->text()); });
  }
  KEYCOLLabel = Named(new QLabel("Key Statistic:", frame3), "KEYCOLLabel");
  keys->addWidget(KEYCOLLabel, 2, 0, 1, 2);
  Command1 = Named(new QPushButton("&Clear Grid", Frame2), "Command1");
  ViewCustomCommand = Named(new QPushButton("View Custom Leader Boards", Frame2), "ViewCustomCommand");
  auto* hint = Named(new QLabel("Click grid to enter key statistic onto the leader board.", Frame2), "HintLabel");
  NoEditLabel = Named(new QLabel("This Report May Not Be Edited", Frame2), "NoEditLabel");
  NoEditLabel->setStyleSheet("color: #c00000; font-weight: bold;");
  grid->addWidget(ReportList, 0, 0, 2, 1);
  grid->addWidget(ReportText, 2, 0);
  grid->addWidget(customGrid_, 0, 1, 3, 1);
  grid->addWidget(frame3, 0, 2);
  grid->addWidget(Command1, 3, 0);
  grid->addWidget(hint, 3, 1);
  grid->addWidget(NoEditLabel, 4, 1);
  grid->addWidget(ViewCustomCommand, 3, 2);
  grid->setColumnStretch(1, 3);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 2);
  connect(ReportList, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!syncing_) ReportListClick(row);
  });
  // Qt sends this on Enter as well as on loss of focus, so one edit can arrive twice.
  connect(ReportText, &QLineEdit::editingFinished, this, [this] {
    if (!syncing_) ReportTextLostFocus();
  });
  connect(Command1, &QPushButton::clicked, this, [this] { ClearGridClick(); });
  connect(ViewCustomCommand, &QPushButton::clicked, this, [] {
    // Override cursors stack, so this one needs its matching restore after the report returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ViewCustomLeaderBoards(CustomBoard().CurrentCustomReport, GridStatSet());
    QApplication::restoreOverrideCursor();
  });
  Frame2->hide();
}

void BBleaderboard::FillReportList() {
  // Clearing a list with a current entry signals row -1, which ReportListClick would turn into
  // report 0, losing the current choice before it is selected again below.
  syncing_ = true;
  ReportList->clear();
  for (int r = 0; r < kCustomReports; ++r) {
    ReportList->addItem(platform::ToQString(platform::RightTrimmedText(store::Setup().LeaderReportNames[r].Raw())));
  }
  ReportList->setCurrentRow(CustomBoard().CurrentCustomReport);
  syncing_ = false;
}

void BBleaderboard::FillCustomLists() {
  FillReportList();
  // Set again because FillReportList ends by clearing it.
  syncing_ = true;
  for (std::size_t k = 0; k < keyLists_.size(); ++k) {
    keyLists_[k]->clear();
    for (const std::string& name : KeyStatisticEntries(static_cast<KeyStatisticList>(k))) {
      keyLists_[k]->addItem(platform::ToQString(name));
    }
    // Selected without a signal, so SelectedKeyStatistic does not change until the user picks an
    // entry; clicking this first one counts through itemClicked.
    keyLists_[k]->setCurrentRow(0);
  }
  syncing_ = false;
}

// Redraws the whole panel from the current report. In view.Cells row 0 holds the column headings
// and column 0 the section names, so the body starts at 1,1.
void BBleaderboard::ShowCustomView() {
  const int report = CustomBoard().CurrentCustomReport;
  const CustomReportView view = DisplayKeyReport(report);
  // Disabling the name box while it has the focus can make it report a finished edit, which must
  // not run as a rename.
  syncing_ = true;
  customGrid_->clearContents();
  QStringList columns;
  for (int c = 1; c <= kCustomColumns; ++c) columns << platform::ToQString(view.Cells[0][static_cast<std::size_t>(c)]);
  customGrid_->setHorizontalHeaderLabels(columns);
  QStringList sections;
  for (int s = 1; s <= kCustomSections; ++s) {
    const auto row = static_cast<std::size_t>(s);
    sections << platform::ToQString(view.Cells[row][0]);
    for (int c = 1; c <= kCustomColumns; ++c) {
      // The table owns its items and deletes the one replaced. Cells[2][3] lands in grid row 1,
      // column 2.
      customGrid_->setItem(s - 1, c - 1, new QTableWidgetItem(platform::ToQString(view.Cells[row][static_cast<std::size_t>(c)])));
    }
  }
  customGrid_->setVerticalHeaderLabels(sections);
  Frame2->setTitle(platform::ToQString(view.Caption));
  ReportText->setText(platform::ToQString(view.Name));
  // A standard report locks the grid, its name, the clear button and the key lists; ReportList
  // stays enabled so that another report can be chosen.
  const bool editable = !IsStandardReport(report);
  for (QWidget* control : std::initializer_list<QWidget*>{Command1, customGrid_, ReportText}) control->setEnabled(editable);
  for (QListWidget* list : keyLists_) list->setEnabled(editable);
  NoEditLabel->setVisible(!editable);
  syncing_ = false;
  Frame2->show();
  // The frame shares the window with the other views' panels and has to lie above them.
  Frame2->raise();
}

void BBleaderboard::ReportListClick(int row) {
  // Qt gives -1 when no row is current; that counts as report 0.
  CustomBoard().CurrentCustomReport = std::max(row, 0);
  SetUpLeaderScreen();
  ShowLists();
  // The setup keeps the choice in a single byte, so report numbers must fit 0 to 255.
  store::Setup().LeadersLastReport = static_cast<std::uint8_t>(CustomBoard().CurrentCustomReport);
  ShowCustomView();
}

// Row and column count from 1, as in the report's cells, where 0 is the heading.
void BBleaderboard::LeaderGridMouseDown(int row, int column, Qt::MouseButton button) {
  const int report = CustomBoard().CurrentCustomReport;
  if (IsStandardReport(report)) {
    platform::Tell(kStandardReportMessage);
    return;
  }
  if (button != Qt::LeftButton && button != Qt::RightButton) return;
  // The left button enters the selected statistic and the right one enters 0. The cell is changed
  // in the report only; the redraw below brings it to the grid.
  SetReportCell(report, row, column, button == Qt::LeftButton ? CustomBoard().SelectedKeyStatistic : 0);
  ShowCustomView();
}

bool BBleaderboard::eventFilter(QObject* watched, QEvent* event) {
  // The null test covers events that arrive before the panel is built.
  if (customGrid_ != nullptr && watched == customGrid_->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex index = customGrid_->indexAt(mouse->position().toPoint());
    // Qt counts body cells from 0, so the top left cell is passed on as 1,1. A press outside the
    // cells changes nothing.
    if (index.isValid()) LeaderGridMouseDown(index.row() + 1, index.column() + 1, mouse->button());
    // Presses on the grid end here, so the table does not start its own mouse selection.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void BBleaderboard::ReportTextLostFocus() {
  const int report = CustomBoard().CurrentCustomReport;
  // When the rename returns false, the list and the grid are left as they are.
  if (!RenameReport(report, platform::FromQString(ReportText->text()))) return;
  // The key-statistic lists keep the entries chosen in them.
  FillReportList();
  // Called directly because FillReportList selects the row with signals held back.
  ReportListClick(report);
}

void BBleaderboard::ClearGridClick() {
  // Refusing leaves both the report and the grid untouched.
  if (!platform::Ask("Clear this leader report?")) return;
  ClearReport(CustomBoard().CurrentCustomReport);
  ShowCustomView();
  // ShowCustomView has just written headings and section names; they are blanked here along with
  // the cells and return with the next redraw.
  customGrid_->clearContents();
  customGrid_->setHorizontalHeaderLabels(QStringList(kCustomColumns, QString()));
  customGrid_->setVerticalHeaderLabels(QStringList(kCustomSections, QString()));
}

void BBleaderboard::KeyListClick(int list, const QString& text) {
  const int code = KeyStatisticCode(static_cast<KeyStatisticList>(list), platform::FromQString(text));
  // Code 0 means the text names no statistic, so the earlier selection and its label stay.
  if (code == 0) return;
  CustomBoard().SelectedKeyStatistic = code;
  KEYCOLLabel->setText(platform::ToQString("Key Statistic:" + StatName(code)));
}

}  // namespace zephra::reports
