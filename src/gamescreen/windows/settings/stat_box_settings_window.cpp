/*
 * Edits how the batter and pitcher stat boxes look on the two field layouts and which statistic
 * each of their 15 columns shows. The constructor loads sizes, fonts and check boxes from the
 * setup record, and Save writes those back and stores the file. Columns take another path: a press
 * on a label reaches eventFilter, ColumnClicked moves that row's list under it, and a pick goes
 * through ChooseBoxColumn at once. During a game closeEvent and reject hold the window open until
 * Save hides it.
 */
#include "gamescreen/windows/settings/stat_box_settings_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "gamescreen/preferences/preference_windows.h"
#include "gamescreen/statbox/stat_box_settings.h"
#include "narration/state.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/state/game_facts.h"
#include "store/records/league/setup_record.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

// Columns count from 1 to 15 in the labels and in the setup record's headings, while the grid
// counts from 0.
constexpr int kBoxColumns = 15;
constexpr const char* kNoColumn = "-----";
constexpr const char* kFullScreenSizes[] = {"Extra Small", "Small", "Medium", "Large", "Extra Large"};

QComboBox* List(QWidget* parent, const QString& name, std::initializer_list<const char*> items) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  for (const char* item : items) list->addItem(item);
  return list;
}

QLabel* Caption(QWidget* parent, const QString& name, const char* text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// A stored number that has no row gives -1, which leaves the list without a selection. For the
// four font sizes of the 3/4 layout a stored 3 selects "Extra Large" and a stored 4 gives -1.
int Index(int stored, const QComboBox* list) { return stored >= 0 && stored < list->count() ? stored : -1; }

}  // namespace

BBBatterPitcherDisplay::BBBatterPitcherDisplay(QWidget* parent) : QDialog(parent) {
  setObjectName("BBBatterPitcherDisplay");
  setWindowTitle("Batter/Pitcher Display");
  auto* layout = new QVBoxLayout(this);

  auto* layouts = new QHBoxLayout;
  auto* threeQuarter = new QGroupBox("3/4 Field Display", this);
  auto* threeQuarterGrid = new QGridLayout(threeQuarter);
  threeQuarterGrid->addWidget(Caption(threeQuarter, platform::ControlName("Label3", 0), "Font Size"), 0, 0);
  // Index 0 of fontSizes_ and insetPhotos_ belongs to the 3/4 layout and index 1 to the full
  // screen. This list has no "Extra Small", so a stored 0 means "Small" here but "Extra Small" in
  // the full screen list. Reordering either list would change the meaning of stored settings.
  threeQuarterGrid->addWidget(
      fontSizes_.Add(0, List(threeQuarter, {}, {"Small", "Medium", "Large", "Extra Large"})), 0, 1);
  insetPhotos_.Add(0, new QCheckBox("Display Batter/Pitcher Inset Photo", threeQuarter));
  threeQuarterGrid->addWidget(insetPhotos_(0), 1, 0, 1, 2);
  layouts->addWidget(threeQuarter);

  auto* fullScreen = new QGroupBox("Full Screen Field Display", this);
  auto* fullScreenGrid = new QGridLayout(fullScreen);
  fullScreenGrid->addWidget(Caption(fullScreen, platform::ControlName("LabelDummy", 4), "Pitcher/Batter Stat Box Size"),
                            0, 0);
  boxSize_ = new QComboBox(fullScreen);
  boxSize_->setObjectName("BatterPitcherStatBoxSize");
  for (const char* size : kFullScreenSizes) boxSize_->addItem(size);
  fullScreenGrid->addWidget(boxSize_, 0, 1);
  fullScreenGrid->addWidget(Caption(fullScreen, platform::ControlName("Label3", 1), "Font Size"), 1, 0);
  auto* fullFont = fontSizes_.Add(1, new QComboBox(fullScreen));
  for (const char* size : kFullScreenSizes) fullFont->addItem(size);
  fullScreenGrid->addWidget(fullFont, 1, 1);
  insetPhotos_.Add(1, new QCheckBox("Display Batter/Pitcher Inset Photo", fullScreen));
  fullScreenGrid->addWidget(insetPhotos_(1), 2, 0, 1, 2);
  layouts->addWidget(fullScreen);
  layout->addLayout(layouts);

  layout->addWidget(BuildColumns(batter_, "Batter Stat Line", "BatterColList", BoxKind::Batter));
  layout->addWidget(BuildColumns(pitcher_, "Pitcher Stat Line", "PitcherColList", BoxKind::Pitcher));
  layout->addStretch(1);
  layout->addWidget(Caption(this, "Label2", "Click column box to change stat display."));
  layout->addWidget(Caption(this, "Label1", "Note: Actual stat display is limited to available screen space."));
  auto* ok = new QPushButton("Save", this);
  ok->setObjectName("OkCommand");
  connect(ok, &QPushButton::clicked, this, &BBBatterPitcherDisplay::Save);
  layout->addWidget(ok);

  // These values are read once, when the window is built, while the column headings are read again
  // at every show.
  const store::SetupRecord& prefs = store::Setup();
  boxSize_->setCurrentIndex(Index(prefs.StatBoxSizeChoice, boxSize_));
  fontSizes_(0)->setCurrentIndex(Index(prefs.StatBoxFontSizeChoice0, fontSizes_(0)));
  fontSizes_(1)->setCurrentIndex(Index(prefs.StatBoxFontSize, fontSizes_(1)));
  insetPhotos_(0)->setChecked(prefs.StatBoxDisplayBatterPitcherInsetPhoto == 1);
  insetPhotos_(1)->setChecked(prefs.StatBoxDisplayInsetPhoto2 == 1);
}

// Builds one row of 15 labels with its hidden list. The row has to be a member of the dialog,
// because the handler below keeps a reference to it after this method returns.
QWidget* BBBatterPitcherDisplay::BuildColumns(ColumnRow& row, const char* title, const char* listName, BoxKind kind) {
  auto* frame = new QGroupBox(title, this);
  auto* grid = new QGridLayout(frame);
  grid->setHorizontalSpacing(2);
  for (int column = 1; column <= kBoxColumns; ++column) {
    QLabel* label = row.labels.Add(column, new QLabel(kNoColumn, frame));
    label->setFrameShape(QFrame::Box);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Each label keeps room for a heading such as "WHIP" with a blank on both sides, so short
    // headings don't make a column too narrow to press.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(" WHIP "));
    // A QLabel has no click signal, so the dialog watches the label's events and finds the presses
    // in eventFilter.
    label->installEventFilter(this);
    grid->addWidget(label, 0, column - 1);
  }
  row.list = new QComboBox(frame);
  row.list->setObjectName(listName);
  row.list->addItem(kNoColumn);
  const narration::NameTables& names = narration::Names();
  const auto offer = [&](const auto& choices) {
    for (const std::string& name : choices) {
      // Empty titles are left out so that the list offers no blank row.
      if (!name.empty()) row.list->addItem(platform::ToQString(name));
    }
  };
  if (kind == BoxKind::Batter) {
    offer(names.BatterBoxColumnTitles);
  } else {
    offer(names.PitcherBoxColumnTitles);
  }
  // The list appears only after a press on a label, since until then there is no column for it to
  // change.
  row.list->hide();
  grid->addWidget(row.list, 1, 0, 1, 3);
  connect(row.list, &QComboBox::activated, this, [&row, kind](int index) {
    // row.clicked is read when the pick is made, so one handler serves all the columns of the row.
    // The label gets the text that ChooseBoxColumn returns, which need not be the text picked.
    const std::string shown = ChooseBoxColumn(kind, row.clicked, platform::FromQString(row.list->itemText(index)));
    if (QLabel* label = row.labels(row.clicked)) label->setText(platform::ToQString(shown));
  });
  return frame;
}

// A press on one of the column labels is used up here, whichever mouse button it was. Other events
// go on to QDialog.
bool BBBatterPitcherDisplay::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (ColumnRow* row : {&batter_, &pitcher_}) {
      for (const auto& [column, label] : row->labels) {
        if (label == watched) {
          ColumnClicked(*row, column);
          return true;
        }
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// The list moves under the clicked column.
void BBBatterPitcherDisplay::ColumnClicked(ColumnRow& row, int column) {
  // The column is noted before the list shows, because the pick handler uses it to know which
  // column to change.
  row.clicked = column;
  auto* grid = static_cast<QGridLayout*>(row.list->parentWidget()->layout());
  // The list leaves its old cell first, so that the grid doesn't hold it in two places.
  grid->removeWidget(row.list);
  // The list is three cells wide, so its first cell stops at 12 to stay within the 15 columns.
  // Column 5 puts it at cell 4, while column 15 would give 14 and is held at 12, covering cells 12
  // to 14.
  grid->addWidget(row.list, 1, std::min(column - 1, kBoxColumns - 3), 1, 3);
  row.list->show();
}

void BBBatterPitcherDisplay::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The trimming comes before the headings are read, so the labels show what it leaves.
  TrimBoxColumns();
  const store::SetupRecord& prefs = store::Setup();
  for (int column = 1; column <= kBoxColumns; ++column) {
    batter_.labels(column)->setText(platform::ToQString(" " + prefs.BatterBoxHeadings[column].Str()));
    pitcher_.labels(column)->setText(platform::ToQString(" " + prefs.PitcherBoxHeadings[column].Str()));
  }
}

void BBBatterPitcherDisplay::Save() {
  store::SetupRecord& prefs = store::Setup();
  // A list without a selection reports -1, which as an unsigned byte would be 255. It is stored as
  // 0, the first row.
  const auto chosen = [](const QComboBox* list) { return static_cast<std::uint8_t>(std::max(0, list->currentIndex())); };
  prefs.StatBoxSizeChoice = chosen(boxSize_);
  prefs.StatBoxFontSizeChoice0 = chosen(fontSizes_(0));
  prefs.StatBoxFontSize = chosen(fontSizes_(1));
  prefs.StatBoxDisplayBatterPitcherInsetPhoto = insetPhotos_(0)->isChecked() ? 1 : 0;
  prefs.StatBoxDisplayInsetPhoto2 = insetPhotos_(1)->isChecked() ? 1 : 0;
  // The lists are put away so that a later show starts with no column open.
  batter_.list->hide();
  pitcher_.list->hide();
  if (FirstBoxSettingsSaveThisEdition()) {
    // The file is written before the message, so the settings are already stored while the message
    // waits for the user.
    store::SaveSetupFile();
    platform::CurrentDialogs().ShowMessage("This screen is accessible via the game setup screen.", "Did You Know?");
  }
  store::SaveSetupFile();
  // hide sends no close event and doesn't call reject, so the checks for a running game don't
  // stand in the way of "Save".
  hide();
}

// During a game the window is left only through "Save".
void BBBatterPitcherDisplay::closeEvent(QCloseEvent* event) {
  if (store::CurrentGameFacts().GameInProgress) {
    QApplication::beep();
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// Escape arrives here without a close event, so the check in closeEvent alone wouldn't hold the
// window open.
void BBBatterPitcherDisplay::reject() {
  if (store::CurrentGameFacts().GameInProgress) return QApplication::beep();
  QDialog::reject();
}

// Each call builds a new window, so sizes and fonts come fresh from the setup record.
void ShowBBBatterPitcherDisplay() {
  BBBatterPitcherDisplay window;
  platform::RunModal(&window);
}

}  // namespace zephra::gamescreen
