/*
 * Builds the layout editor, a dialog that renames layouts and changes their columns, and runs it
 * modally. The handlers pass store::Setup() and currentLayout_ to the editing functions, then
 * DisplayKeyReport lists the columns again from the setup; "&Ok" writes the setup file.
 * currentLayout_ is the layout being edited and can differ from the entry shown in ReportList,
 * because FormActivate sets it without touching that box. filling_ is raised while code refills
 * ReportList, so that its index changes are not taken for a choice.
 */
#include "reports/windows/database/layout_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/text_helpers.h"
#include "reports/database/database_layouts.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::reports {

namespace {
QString Q(std::string_view text) { return platform::ToQString(text); }
}  // namespace

BBDATAPREFERENCES::BBDATAPREFERENCES(QWidget* parent) : QDialog(parent) {
  setObjectName("BBDATAPREFERENCES");
  setWindowTitle("Zephra Baseball Report Layout");
  // "&Ok" only hides the editor; its close box discards it, so the next
  // opening starts afresh with no column chosen.
  setAttribute(Qt::WA_DeleteOnClose);
  resize(760, 560);
  auto* top = new QHBoxLayout(this);
  auto* modify = new QGroupBox("Modify Report", this);
  auto* m = new QVBoxLayout(modify);
  ReportList = new QComboBox(modify);
  ReportList->setObjectName("ReportList");
  ReportText = new QLineEdit(modify);
  ReportText->setObjectName("ReportText");
  ReportText->setMaxLength(30);
  MayNotModifyLabel = new QLabel("This Report May Not Be Modified.", modify);
  MayNotModifyLabel->setObjectName("MayNotModifyLabel");
  MayNotModifyLabel->setStyleSheet("color: red;");
  auto* label12 = new QLabel("Column/Statistic", modify);
  label12->setObjectName("Label12");
  ColumnList = new QListWidget(modify);
  ColumnList->setObjectName("ColumnList");
  // The column numbers are right-aligned in three characters.
  ColumnList->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  DELETECommand2 = new QPushButton("Delete Column", modify);
  DELETECommand2->setObjectName("DELETECommand2");
  Command1 = new QPushButton("&Ok", modify);
  Command1->setObjectName("Command1");
  m->addWidget(ReportList);
  m->addWidget(ReportText);
  m->addWidget(MayNotModifyLabel);
  m->addWidget(label12);
  m->addWidget(ColumnList, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(DELETECommand2);
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  m->addLayout(buttons);
  top->addWidget(modify, 1);

  auto* frame = new QGroupBox("Available Columns", this);
  frame->setObjectName("Frame2");
  auto* f = new QGridLayout(frame);
  // The handlers below keep only the index i and look up lists_[i] when they run, so lists_ must
  // keep its size and order as long as the boxes exist.
  lists_ = StatisticLists();
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    const StatisticList& list = lists_[i];
    auto* combo = new QComboBox(frame);
    combo->setObjectName(list.Control);
    combo->setMinimumContentsLength(22);
    for (const std::string& name : list.Names) combo->addItem(Q(name));
    // "All Available Stats" starts with nothing chosen.
    combo->setCurrentIndex(i == 0 ? -1 : 0);
    f->addWidget(new QLabel(list.Label, frame), static_cast<int>(i), 0);
    f->addWidget(combo, static_cast<int>(i), 1);
    // The activated signal comes only from the user, and also when the same entry is picked again.
    // Filling the boxes above therefore edits no column, and one statistic can be picked for two
    // columns in a row.
    connect(combo, &QComboBox::activated, this, [this, i, combo](int) {
      PickStatistic(store::Setup(), currentLayout_, editColumn_, lists_[i], platform::FromQString(combo->currentText()));
      DisplayKeyReport();
    });
  }
  top->addWidget(frame);

  // Clearing the box reports index -1 and refilling it reports further changes; the two tests keep
  // both from switching the layout.
  connect(ReportList, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!filling_ && i >= 0) ChooseLayout(i);
  });
  // After "&Ok" the list keeps its old entry while the columns show the
  // database window's layout; picking that entry again must show it.
  connect(ReportList, &QComboBox::activated, this, [this](int i) {
    if (i >= 0 && i != currentLayout_) ChooseLayout(i);
  });
  connect(ReportText, &QLineEdit::editingFinished, this, [this] { Rename(); });
  connect(ColumnList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    editColumn_ = ChooseEditColumn(currentLayout_, ColumnList->row(item), editColumn_);
  });
  connect(DELETECommand2, &QPushButton::clicked, this, [this] {
    // Column 0 stands for no column chosen, the value editColumn_ starts with.
    if (editColumn_ == 0) return;
    DeleteColumn(store::Setup(), currentLayout_, editColumn_);
    DisplayKeyReport();
  });
  connect(Command1, &QPushButton::clicked, this, [this] {
    store::SaveSetupFile();
    hide();
  });

  // Enter in the name box renames only: it must not press "Delete Column"
  // or "&Ok".
  for (QPushButton* button : {DELETECommand2, Command1}) button->setAutoDefault(false);

  FillReportList();
  // With the index at -1 the next call is a real change even for layout 0, so the signal fires and
  // ChooseLayout fills the name, the notice and the columns. The clamp keeps a saved choice inside
  // the list: -2 becomes 0, and kDatabaseLayouts becomes the last entry.
  ReportList->setCurrentIndex(-1);
  ReportList->setCurrentIndex(std::clamp<int>(store::Setup().DatabaseReportChoice, 0, kDatabaseLayouts - 1));
}

void BBDATAPREFERENCES::FillReportList() {
  filling_ = true;
  // Read before clear(), which drops the index to -1.
  const int kept = ReportList->currentIndex();
  ReportList->clear();
  for (const std::string& entry : LayoutListEntries(store::Setup())) ReportList->addItem(Q(entry));
  ReportList->setCurrentIndex(kept);
  filling_ = false;
}

// Sets currentLayout_ first, because DisplayKeyReport reads it. Putting the name into ReportText
// does not emit editingFinished, so showing a layout never renames it.
void BBDATAPREFERENCES::ChooseLayout(int index) {
  currentLayout_ = index;
  ReportText->setText(Q(platform::RightTrimmedText(store::Setup().ReportLayoutNames[index].Raw())));
  MayNotModifyLabel->setVisible(index <= kLastBuiltInLayout);
  DisplayKeyReport();
}

// Rebuilds the list from the setup and puts the highlight back on the same row. Setting the row in
// code emits no itemClicked, so editColumn_ stays as it was.
void BBDATAPREFERENCES::DisplayKeyReport() {
  const int row = ColumnList->currentRow();
  ColumnList->clear();
  for (const std::string& line : LayoutColumnRows(store::Setup(), std::max(currentLayout_, 0)))
    ColumnList->addItem(Q(line));
  if (row >= 0) ColumnList->setCurrentRow(row);
}

// The entries of ReportList are built from the setup, so a new name means refilling the whole box.
void BBDATAPREFERENCES::Rename() {
  const int kept = ReportList->currentIndex();
  RenameLayout(store::Setup(), currentLayout_, platform::FromQString(ReportText->text()));
  FillReportList();
  // FillReportList has lowered the flag again, so it is raised once more around this index change;
  // ChooseLayout then runs once, by the direct call below.
  filling_ = true;
  ReportList->setCurrentIndex(kept);
  filling_ = false;
  if (kept >= 0) ChooseLayout(kept);
}

void BBDATAPREFERENCES::FormActivate(int layout) {
  currentLayout_ = layout;
  DisplayKeyReport();
}

// One window is kept between calls. The QPointer turns null when the close box or the end of its
// parent deletes it, and the next call builds another with that call's opener as parent.
// FormActivate comes after the constructor, so `layout` replaces the saved choice the constructor
// started on.
void ShowBBDATAPREFERENCES(int layout, QWidget* opener) {
  static QPointer<BBDATAPREFERENCES> loaded;
  if (loaded == nullptr) loaded = new BBDATAPREFERENCES(opener);
  loaded->FormActivate(layout);
  platform::RunModal(loaded);
}

}  // namespace zephra::reports
