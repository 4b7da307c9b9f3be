/*
 * Runs three small modal windows opened from labels in the card header: home park, injury return
 * date and original team. A label click checks its conditions and calls ShowModal, which creates
 * the window on first use and keeps it. Since the same window comes back for other players, each
 * showEvent calls Form_Activate to load the shown player's values. Changes go out through setters
 * such as SetRealLeague and SetInjuryReturn, and the windows then hide, ready for the next use.
 */
#include "teams/windows/player_card/header_edit_windows.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "narration/vocabulary/word_lists.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "teams/card/card_cells.h"
#include "teams/card/card_display.h"

namespace zephra::teams {

namespace {

constexpr char kLeagueWarning[] = "Warning: Changing real life leagues can significantly impact results! Continue?";
constexpr char kYearWarning[] = "Warning: Changing real life home park years can significantly impact results! Continue?";
constexpr char kParkWarning[] = "Warning: Changing real life home parks can significantly impact results! Continue?";
constexpr char kNoInjury[] = "No Injury";

// These windows have no parent, so the icon is copied from whichever window is active at
// construction. With no active window the default icon stays.
void TakeMainIcon(QWidget* window) {
  if (QApplication::activeWindow() != nullptr) window->setWindowIcon(QApplication::activeWindow()->windowIcon());
}

QListWidget* NewList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  return list;
}

std::string ShownName() { return ShownPlayer().FirstName.Str() + " " + ShownPlayer().LastName.Str(); }

// Each Window type gets its own static pointer, so a window is built once and reused until the
// program ends. Its constructor may therefore set up only what does not depend on the player; the
// rest belongs in Form_Activate.
template <class Window>
void ShowModal() {
  static Window* window = nullptr;
  if (window == nullptr) window = new Window();
  platform::RunModal(window);
}

}  // namespace

BBChangePlayerHomePark::BBChangePlayerHomePark() : QWidget(nullptr, Qt::Dialog) {
  setObjectName("BBChangePlayerHomePark");
  setWindowTitle("Change Player Home Park");
  TakeMainIcon(this);
  auto* layout = new QGridLayout(this);
  label1_ = new QLabel(this);
  label1_->setObjectName("Label1");
  layout->addWidget(label1_, 0, 0, 1, 3);
  leagues_ = NewList(this, "LeagueList");
  years_ = NewList(this, "YearList");
  parks_ = NewList(this, "PARKList");
  layout->addWidget(leagues_, 1, 0);
  layout->addWidget(years_, 1, 1);
  layout->addWidget(parks_, 1, 2);
  layout->setColumnStretch(2, 1);
  auto* note = new QLabel("Double-click to change real life home park or year.", this);
  note->setObjectName("Label2");
  layout->addWidget(note, 2, 0, 1, 2);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  layout->addWidget(cancel, 2, 2, Qt::AlignRight);
  // Row n stands for kFirstParkYear + n, a mapping that Form_Activate and YearList_DblClick both
  // use. The years are the same for each player, so they are filled just once.
  for (int year = kFirstParkYear; year <= kLastParkYear; ++year) years_->addItem(QString::number(year));
  // A single click is enough here, while years and parks need a double click, so picking a league
  // brings up its warning at once.
  connect(leagues_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { LeagueList_Click(leagues_->row(item)); });
  connect(years_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { YearList_DblClick(years_->row(item)); });
  connect(parks_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { PARKList_DblClick(parks_->row(item)); });
  connect(cancel, &QPushButton::clicked, this, [this] { Command1_Click(); });
  resize(720, 420);
}

void BBChangePlayerHomePark::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

void BBChangePlayerHomePark::Form_Activate() {
  if (!PlayerShown()) return;
  // Makes the list handlers return early while the lists are refilled. It has to be cleared at the
  // end, or the user's own clicks would be ignored too.
  suppressListEvents_ = true;
  const store::PlayerRecord& p = ShownPlayer();
  // Row i of the park list shows entry i of parkTable_, and PARKList_DblClick uses the row as an
  // index, so table and list must be refilled together.
  parkTable_ = HomeParkList();
  label1_->setText(platform::ToQString("Change home park for " + p.ShortName.Str()));
  parks_->clear();
  // Stays -1 when the player's park is not in the table, which leaves no row selected. If several
  // entries carry the same park, the last one wins.
  int selected = -1;
  for (std::size_t i = 0; i < parkTable_.size(); ++i) {
    parks_->addItem(platform::ToQString(parkTable_[i].Name));
    if (parkTable_[i].Park == p.HomePark) selected = static_cast<int>(i);
  }
  leagues_->clear();
  for (const std::string& name : RealLeagueNames(p.Season)) leagues_->addItem(platform::ToQString(name));
  // Leagues count from 1 and rows from 0: league 2 selects row 1, and LeagueList_Click adds the 1
  // back.
  leagues_->setCurrentRow(p.League - 1);
  // A season outside the listed years matches no row, so none becomes current.
  years_->setCurrentRow(p.Season - kFirstParkYear);
  parks_->setCurrentRow(selected);
  suppressListEvents_ = false;
}

void BBChangePlayerHomePark::LeagueList_Click(int index) {
  if (suppressListEvents_) return;
  // A refusal changes nothing, but the window still closes, as it does in the other two list
  // handlers.
  if (platform::Ask(kLeagueWarning)) SetRealLeague(index + 1);
  hide();
}

void BBChangePlayerHomePark::YearList_DblClick(int index) {
  if (suppressListEvents_) return;
  if (platform::Ask(kYearWarning)) SetRealSeason(kFirstParkYear + index);
  hide();
}

void BBChangePlayerHomePark::PARKList_DblClick(int index) {
  if (suppressListEvents_) return;
  // The row is tested before it is used, because the cast to size_t would turn -1 into a huge
  // index.
  const bool known = index >= 0 && index < static_cast<int>(parkTable_.size());
  if (platform::Ask(kParkWarning) && known) SetRealHomePark(parkTable_[static_cast<std::size_t>(index)].Park);
  hide();
}

void BBChangePlayerHomePark::Command1_Click() { hide(); }

BBEditInjuryStatus::BBEditInjuryStatus() : QWidget(nullptr, Qt::Dialog) {
  setObjectName("BBEditInjuryStatus");
  setWindowTitle("Edit Injury Status");
  TakeMainIcon(this);
  auto* layout = new QGridLayout(this);
  auto* label = new QLabel("Select injury return date and click OK.", this);
  label->setObjectName("Label1");
  layout->addWidget(label, 0, 0, 1, 2);
  months_ = new QComboBox(this);
  months_->setObjectName("ReturnMonthList");
  days_ = new QComboBox(this);
  days_->setObjectName("ReturnDayList");
  // With "No Injury" at index 0 in both lists, the index of a month or day is its own number: the
  // third month is 3 and day 17 is 17. Loading and saving rely on this and convert nothing.
  months_->addItem(kNoInjury);
  for (const std::string_view month : narration::kMonthNames) months_->addItem(platform::ToQString(std::string(month)));
  days_->addItem(kNoInjury);
  for (int day = 1; day <= 31; ++day) days_->addItem(QString::number(day));
  layout->addWidget(months_, 1, 0);
  layout->addWidget(days_, 1, 1);
  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("Command1");
  connect(ok, &QPushButton::clicked, this, [this] { Command1_Click(); });
  layout->addWidget(ok, 2, 1, Qt::AlignRight);
}

void BBEditInjuryStatus::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

void BBEditInjuryStatus::Form_Activate() {
  if (!PlayerShown()) return;
  const store::PlayerRecord& p = ShownPlayer();
  setWindowTitle(platform::ToQString("Edit Injury Status For " + ShownName()));
  // A stored number past the end of its list falls back to "No Injury". The day list has 32
  // entries, so 31 is kept and 32 becomes 0.
  months_->setCurrentIndex(p.ReturnMonth < months_->count() ? p.ReturnMonth : 0);
  days_->setCurrentIndex(p.ReturnDay < days_->count() ? p.ReturnDay : 0);
}

void BBEditInjuryStatus::Command1_Click() {
  // Hiding keeps the choices in both lists, so they can still be read on the next line.
  hide();
  if (PlayerShown()) SetInjuryReturn(months_->currentIndex(), days_->currentIndex());
}

BbChangeOriginalTeamForm::BbChangeOriginalTeamForm() : QWidget(nullptr, Qt::Dialog) {
  setObjectName("BbChangeOriginalTeamForm");
  setWindowTitle("Change Original Team");
  TakeMainIcon(this);
  auto* layout = new QGridLayout(this);
  text1_ = new QLineEdit(this);
  text1_->setObjectName("Text1");
  layout->addWidget(text1_, 0, 0, 1, 2);
  auto* save = new QPushButton("Save", this);
  save->setObjectName("SaveCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");
  connect(save, &QPushButton::clicked, this, [this] { SaveCommand_Click(); });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
  layout->addWidget(save, 1, 0);
  layout->addWidget(cancel, 1, 1);
}

void BbChangeOriginalTeamForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

void BbChangeOriginalTeamForm::Form_Activate() {
  if (!PlayerShown()) return;
  setWindowTitle(platform::ToQString("Change Original Team For " + ShownName()));
  text1_->setText(platform::ToQString(ShownPlayer().OriginalTeam.Str()));
}

void BbChangeOriginalTeamForm::SaveCommand_Click() {
  // The text goes out as typed, an empty line included. Without a shown player it is dropped and
  // the window just closes.
  if (PlayerShown()) SetOriginalTeam(platform::FromQString(text1_->text()));
  hide();
}

void PARKlabelClick() {
  if (HeaderEditsAllowed() && PlayerShown()) ShowModal<BBChangePlayerHomePark>();
}

void InjuryOutLabelClick() {
  if (!HeaderEditsAllowed() || !PlayerShown()) return;
  // The text picks the path: an empty one opens the injury window, while any other is put to the
  // user, and a yes clears the rest day.
  const std::string question = RestDayQuestion();
  if (question.empty()) {
    ShowModal<BBEditInjuryStatus>();
    // Follows the modal run so that the card is drawn from the edited record; it happens even if
    // the window was closed without "Ok".
    DisplayPlayer();
  } else if (platform::Ask(question)) {
    ClearRestDay();
  }
}

// This label depends only on a player being shown; HeaderEditsAllowed plays no part here.
void OriginalTeamLabelClick() {
  if (PlayerShown()) ShowModal<BbChangeOriginalTeamForm>();
}

}  // namespace zephra::teams
