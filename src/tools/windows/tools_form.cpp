/*
 * Builds a tabbed dialog from the tables of tabs, frames, labels and buttons, and acts on the
 * button clicked. The constructor makes the tab widget, has BuildTabs fill it, then adds the
 * labels that belong to no tab and the Alt-Z shortcut. Click either opens another window or runs
 * the row's function with this dialog installed as the progress target. Through the progress
 * overrides a running tool can lock the tabs, change texts, read a text box and let the window
 * repaint.
 */
#include "tools/windows/tools_form.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <map>
#include <string>

#include "exchange/windows/openers.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "season/schedule_builder/schedule_flags.h"
#include "season/windows/openers.h"
#include "season/windows/scheduling/scheduler_window.h"
#include "shell/database_load.h"
#include "shell/menus/media_entries.h"
#include "store/setup/folders_state.h"
#include "tools/data/kit/tool_run.h"
#include "tools/windows/negro_league_form.h"

namespace zephra::tools {

namespace {

constexpr int kButtonColumns = 3;

QString Text(std::string_view text) { return platform::ToQString(text); }

// A button whose long caption wraps inside its cell.
QPushButton* ToolCommand(const ToolButton& b, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(Text(b.Name));
  button->setText(Text(b.Caption));
  // A tooltip would show the mnemonic mark as a plain character: "Alt &Z Misc Check TOOL" becomes
  // "Alt Z Misc Check TOOL".
  button->setToolTip(Text(b.Caption).remove('&'));
  // The width hint is ignored so that a long caption cannot widen its column; the span from
  // ColumnsFor gives it room instead.
  button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  button->setMinimumHeight(34);
  return button;
}

QLabel* NoteLabel(const ToolLabel& l, QWidget* parent) {
  auto* label = new QLabel(Text(l.Text), parent);
  label->setObjectName(Text(l.Name));
  label->setWordWrap(true);
  return label;
}

// Columns a caption needs to be read whole: one for a short caption, two or
// three for the long ones.
int ColumnsFor(std::string_view caption) {
  // The limits are inclusive below: 46 characters still take one column and 90 still take two.
  // "Feed 2 Transactions", with 19, takes one. The result must not exceed kButtonColumns.
  if (caption.size() > 90) return 3;
  return caption.size() > 46 ? 2 : 1;
}

// Lays out the buttons in rows of kButtonColumns below the labels.
void FillGrid(QGridLayout* grid, int& row, int& column, QWidget* widget, int span) {
  // A widget that does not fit in the rest of the row moves to the next one. With column 2 and
  // span 2, 2 + 2 exceeds 3, so it starts at column 0 one row down and the cell it skipped stays
  // empty.
  if (column + span > kButtonColumns) {
    column = 0;
    ++row;
  }
  grid->addWidget(widget, row, column, 1, span);
  column += span;
  // A full row is left at once, so row and column name the next free cell when the next call
  // comes.
  if (column == kButtonColumns) {
    column = 0;
    ++row;
  }
}

// A frame's or a tab's own contents: its labels, then its buttons.
struct Area {
  // A null grid marks an area not yet made, which tabArea tests. Row and column are the next free
  // cell.
  QGridLayout* grid = nullptr;
  int row = 0;
  int column = 0;
};

}  // namespace

BbOrvelsToolForm::BbOrvelsToolForm(QWidget* parent) : QDialog(parent) {
  setObjectName("BbOrvelsToolForm");
  setWindowTitle("Orvel's Tools");
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  // Whole captions; the tab bar scrolls when they do not all fit.
  tabs_->setElideMode(Qt::ElideNone);
  tabs_->setUsesScrollButtons(true);
  layout->addWidget(tabs_, 1);
  BuildTabs();
  // Labels with tab 0 stand on the dialog below the tabs, so they are seen whichever tab is open;
  // BuildTabs skips them.
  for (const ToolLabel& l : ToolLabels()) {
    if (l.Tab == 0) layout->addWidget(NoteLabel(l, this));
  }
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("ExitCommand");
  connect(exit, &QPushButton::clicked, this, [this] { hide(); });
  layout->addWidget(exit, 0, Qt::AlignRight);
  // Tab numbers count from 1 and the widget's indexes from 0.
  tabs_->setCurrentIndex(kFrontTab - 1);
  // Alt-Z reaches its button from every tab, not only from its own.
  auto* altZ = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Z), this);
  // The name must match a row of the button table, since the result is used unchecked. A disabled
  // button ignores click(), so the shortcut does nothing while Busy has the tabs locked.
  const auto clickAltZ = [this] { findChild<QPushButton*>("AltZMiscCheckTool")->click(); };
  connect(altZ, &QShortcut::activated, this, clickAltZ);
  // When the button's own tab is open, its "&Z" mnemonic claims Alt-Z as well, and Qt then reports
  // the shortcut as ambiguous instead of activated. Both signals are needed to cover both cases.
  connect(altZ, &QShortcut::activatedAmbiguously, this, clickAltZ);
  resize(1000, 700);
}

BbOrvelsToolForm::~BbOrvelsToolForm() = default;

void BbOrvelsToolForm::BuildTabs() {
  std::map<std::string, Area> areas;  // by frame name, and by "tab N" for a tab's own
  // One slot more than there are tabs, so that a tab number indexes it directly; slot 0 stays
  // null.
  std::array<QVBoxLayout*, kToolTabs + 1> pages{};
  const auto tabArea = [&](int tab) -> Area& {
    Area& area = areas["tab " + std::to_string(tab)];
    if (area.grid == nullptr) {
      area.grid = new QGridLayout;
      // Inserted at the top, so a tab's own controls stand above its frames although the frames
      // were added earlier.
      pages[static_cast<std::size_t>(tab)]->insertLayout(0, area.grid);
    }
    return area;
  };
  // The order of these loops matters: frames need their pages, and labels and buttons need their
  // frames, because areas.at throws for a frame name not yet entered.
  for (int tab = 1; tab <= kToolTabs; ++tab) {
    auto* page = new QWidget(tabs_);
    pages[static_cast<std::size_t>(tab)] = new QVBoxLayout(page);
    tabs_->addTab(page, Text(ToolTabCaptions()[static_cast<std::size_t>(tab) - 1]));
  }
  for (const ToolFrame& f : ToolFrames()) {
    QWidget* page = tabs_->widget(f.Tab - 1);
    auto* frame = new QGroupBox(Text(f.Caption), page);
    frame->setObjectName(Text(f.Name));
    Area& area = areas[std::string(f.Name)];
    area.grid = new QGridLayout(frame);
    pages[static_cast<std::size_t>(f.Tab)]->addWidget(frame);
  }
  // Labels go in before the buttons, which puts them at the top of their area, one full row each.
  for (const ToolLabel& l : ToolLabels()) {
    if (l.Tab == 0) continue;
    Area& area = l.Frame.empty() ? tabArea(l.Tab) : areas.at(std::string(l.Frame));
    if (area.column != 0) {
      area.column = 0;
      ++area.row;
    }
    area.grid->addWidget(NoteLabel(l, area.grid->parentWidget()), area.row++, 0, 1, kButtonColumns);
  }
  for (const ToolButton& b : ToolButtons()) {
    Area& area = b.Frame.empty() ? tabArea(b.Tab) : areas.at(std::string(b.Frame));
    QWidget* owner = tabs_->widget(b.Tab - 1);
    QPushButton* button = ToolCommand(b, owner);
    // The handler keeps a reference to the row, which is valid because the button table lives for
    // the whole program.
    connect(button, &QPushButton::clicked, this, [this, &b] { Click(b); });
    FillGrid(area.grid, area.row, area.column, button, ColumnsFor(b.Caption));
  }
  // The first year of a classic decade, kept between showings.
  Area& decades = areas.at("Frame2");
  auto* yearLabel = new QLabel("First Year", tabs_->widget(6));
  classicYear_ = new QLineEdit("1949", tabs_->widget(6));
  classicYear_->setObjectName("ClassicYearText");
  // Not expanding, so the frame's button keeps its whole caption.
  classicYear_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // Placed one row below the cell where the next button would go, so it clears the frame's last
  // button even when that button's row is not full.
  decades.grid->addWidget(yearLabel, decades.row + 1, 0);
  decades.grid->addWidget(classicYear_, decades.row + 1, 1);
  // The box-score files the player-id correction walks; never shown.
  auto* boxList = new QListWidget(tabs_->widget(7));
  boxList->setObjectName("HiddenBoxList");
  boxList->hide();
  // The stretch comes last on each page, so spare height gathers below the controls.
  for (int tab = 1; tab <= kToolTabs; ++tab) pages[static_cast<std::size_t>(tab)]->addStretch(1);
}

// Cases that open a window or do nothing return early, so a row without a function never reaches
// the call below. Tool and ToolThenSchedules leave the switch and run the row's function.
void BbOrvelsToolForm::Click(const ToolButton& button) {
  switch (button.Action) {
    case ToolAction::None:
      return;
    case ToolAction::ImportSpreadsheet:
      exchange::OpenBbImportPlayerSpreadsheet();
      return;
    case ToolAction::NegroLeagueForm:
      OpenBbNegroLeagueDataForm(this);
      hide();
      shell::LoadDataBase();
      return;
    case ToolAction::AltZ:
      if (shell::DeveloperModeAvailable()) ShowScheduler();
      return;
    case ToolAction::SchedulerPresets:
      // Raised before the scheduler is shown, so the flag is already set when the window opens.
      season::ScheduleFlags().SchedulerDefaultsPending = 1;
      ShowScheduler();
      return;
    default:
      break;
  }
  data::InstallProgress(this);
  platform::DialogTalk boxes;
  data::ToolTalk talk(boxes);
  const std::filesystem::path league = store::Folders().LeagueFolder;
  const bool ran = data::RunTool(talk, [&button, &league, &talk] { button.Run(league, talk); });
  data::InstallProgress(nullptr);
  // The editor follows only when RunTool returned true, and only for rows marked for it; the
  // reload below happens either way.
  if (ran && button.Action == ToolAction::ToolThenSchedules) season::ShowScheduleEditor(this);
  // The player database shows the league as the tool left it.
  shell::LoadDataBase();
}

void BbOrvelsToolForm::ShowScheduler() {
  static season::VAVuvozadir2019* scheduler = nullptr;
  if (scheduler == nullptr) scheduler = new season::VAVuvozadir2019(this);
  platform::RunModal(scheduler);
}

// Locking the tab widget disables the controls on all its tabs at once. Calls must come in pairs,
// because each true pushes a cursor that one false pops.
void BbOrvelsToolForm::Busy(bool busy) {
  tabs_->setEnabled(!busy);
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

// The form's own name sets the title; otherwise a label or a push button of that name gets the
// text. Another kind of widget, or none, is left alone.
void BbOrvelsToolForm::Show(std::string_view control, std::string_view text) {
  if (Text(control) == objectName()) {
    setWindowTitle(Text(text));
    return;
  }
  QWidget* widget = findChild<QWidget*>(Text(control));
  if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(Text(text));
  if (auto* button = qobject_cast<QPushButton*>(widget)) button->setText(Text(text));
}

// A missing box and an empty one both give an empty string. "ClassicYearText" gives "1949" until
// the user edits it.
std::string BbOrvelsToolForm::BoxText(std::string_view control) const {
  const auto* box = findChild<QLineEdit*>(platform::ToQString(control));
  return box != nullptr ? platform::FromQString(box->text()) : std::string();
}

void BbOrvelsToolForm::Yield() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void OpenBbOrvelsToolForm() {
  static BbOrvelsToolForm* form = nullptr;
  if (form == nullptr) form = new BbOrvelsToolForm();
  platform::RunModal(form);
}

}  // namespace zephra::tools
