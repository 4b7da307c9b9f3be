/*
 * Lets the user pick manager settings in one reusable modal window and starts their generation for
 * one club or for all teams. The constructor builds the widgets once; each showing runs
 * Form_Activate, which reads the scope and refills the lists through ShowChoices. The generate
 * button asks for confirmation, gathers the widgets' state through Choices and passes it to the
 * generator for the scope. A list's row index is itself the value passed on, so the order of its
 * items is part of the meaning.
 */
#include "manager/windows/default_managers_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cctype>
#include <cstdint>
#include <exception>

#include "manager/profiles/default_managers.h"
#include "manager/profiles/manager_editor.h"
#include "platform/dialogs.h"
#include "platform/qt/controls/qt_list_width.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

// The parent owns the list. Its width is fitted after the items are in, and more than seven items
// scroll.
QComboBox* NewList(QWidget* parent, const QString& name, const std::vector<std::string>& items) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setMaxVisibleItems(7);
  for (const std::string& item : items) list->addItem(platform::ToQString(item));
  platform::FitListToWidth(list, 12);
  return list;
}

// Row index and run count agree: index 0 is "No Change", index 4 is "4 runs", index 10 is "10
// runs", and "Clear Setting" follows at 11. An item inserted earlier would shift the numbers that
// Choices hands on.
std::vector<std::string> PullItems() {
  std::vector<std::string> items{"No Change", "1 run"};
  for (int runs = 2; runs <= 10; ++runs) items.push_back(std::to_string(runs) + " runs");
  items.emplace_back("Clear Setting");
  return items;
}

// The lowest byte is red and comes first in the text, so 0xFF8000 gives "#0080ff". Padding to two
// digits keeps a small component such as 0 from shortening the colour name.
QString Colour(std::int32_t bgr) {
  return QString("#%1%2%3")
      .arg(bgr & 0xFF, 2, 16, QChar('0'))
      .arg((bgr >> 8) & 0xFF, 2, 16, QChar('0'))
      .arg((bgr >> 16) & 0xFF, 2, 16, QChar('0'));
}

}  // namespace

// Builds the whole window without a parent, as it is shown on its own and kept. The list and label
// pointers have no initial value in the class, so each must be assigned here before the first
// showing runs Form_Activate.
BBDEFAULTMANAGERS::BBDEFAULTMANAGERS() : QWidget(nullptr, Qt::Dialog) {
  setObjectName("BBDEFAULTMANAGERS");
  setWindowTitle("Default Manager");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);

  auto* left = new QVBoxLayout;
  auto* categories = new QGroupBox("Select Categories To Generate", this);
  categories->setObjectName("CategoriesFrame");
  auto* boxes = new QVBoxLayout(categories);
  // boxes_ keeps the order of kManagerStepBoxes, and Choices uses the same position to find a
  // box's step. The table may not have more rows than boxes_ has places.
  for (std::size_t i = 0; i < kManagerStepBoxes.size(); ++i) {
    auto* box = new QCheckBox(kManagerStepBoxes[i].Caption, categories);
    box->setObjectName(kManagerStepBoxes[i].Name);
    boxes->addWidget(box);
    boxes_[i] = box;
  }
  left->addWidget(categories);
  applies_ = new QLabel(this);
  applies_->setObjectName("SettingsApplyLabel");
  applies_->setAutoFillBackground(true);
  applies_->setMargin(4);
  left->addWidget(applies_);
  generate_ = new QPushButton("Generate Manager(s)", this);
  generate_->setObjectName("Command1");
  connect(generate_, &QPushButton::clicked, this, [this] { Command1_Click(); });
  left->addWidget(generate_);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelCommand");
  connect(cancel, &QPushButton::clicked, this, [this] { CancelCommand_Click(); });
  left->addWidget(cancel);
  left->addStretch();
  layout->addLayout(left);

  // The tendencies above the roster and pitcher settings, so the window
  // fits a screen of 1024 by 768.
  auto* right = new QVBoxLayout;
  auto* tendencies = new QHBoxLayout;
  // Elements 1 to 10 are offense and 11 to 20 defense; place 0 of tendencies_ stays empty.
  // Subtracting the first element gives the grid row, so element 13 lands on row 2 of the defense
  // frame.
  for (const auto& [caption, first] : {std::pair{"Offense", 1}, std::pair{"Defense", 11}}) {
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(first == 1 ? "OffenseFrame" : "DefenseFrame");
    auto* grid = new QGridLayout(frame);
    for (int element = first; element < first + 10; ++element) {
      QComboBox* list = NewList(frame, QString("OffenseList(%1)").arg(element), TendencyItems(element));
      tendencies_[static_cast<std::size_t>(element)] = list;
      grid->addWidget(new QLabel(kTendencyRows[static_cast<std::size_t>(element)].Label, frame), element - first, 0);
      grid->addWidget(list, element - first, 1);
      // The list of element 10 is hidden but still made, because ShowChoices and Choices go
      // through all of 1 to 20 and would otherwise meet a null pointer. Its value passes from one
      // to the other unseen.
      list->setVisible(element != 10);
    }
    grid->setRowStretch(10, 1);
    tendencies->addWidget(frame);
  }
  right->addLayout(tendencies);
  auto* settings = new QHBoxLayout;
  auto* rosterFrame = new QGroupBox("Roster Setup Preferences", this);
  rosterFrame->setObjectName("RosterFrame");
  auto* rosterGrid = new QGridLayout(rosterFrame);
  rosterGrid->addWidget(new QLabel("Roster composition settings when managed by the computer.", rosterFrame), 0, 0, 1, 2);
  // Elements count from 1 while the table of rows counts from 0. Grid row 0 holds the note, so the
  // element serves as grid row too. With "No Preference" at index 0, index k stands for the number
  // k, up to the row's largest.
  for (int element = 1; element <= 5; ++element) {
    const RosterPreferenceRow& row = kRosterPreferenceRows[static_cast<std::size_t>(element - 1)];
    std::vector<std::string> items{"No Preference"};
    for (int k = 1; k <= row.Largest; ++k) items.push_back(std::to_string(k));
    QComboBox* list = NewList(rosterFrame, QString("RosterPrefList(%1)").arg(element), items);
    roster_[static_cast<std::size_t>(element)] = list;
    rosterGrid->addWidget(new QLabel(row.Label, rosterFrame), element, 0);
    rosterGrid->addWidget(list, element, 1);
  }
  settings->addWidget(rosterFrame, 0, Qt::AlignTop);
  auto* pitcherFrame = new QGroupBox("Global Pitcher Settings", this);
  pitcherFrame->setObjectName("GlobalPitcherFrame");
  auto* pitcherGrid = new QGridLayout(pitcherFrame);
  pitcherGrid->addWidget(new QLabel("One time settings for all players..", pitcherFrame), 0, 0, 1, 2);
  pullStarter_ = NewList(pitcherFrame, "PullStarterList", PullItems());
  pullReliever_ = NewList(pitcherFrame, "PullRelieverList", PullItems());
  pullWhenTired_ = NewList(pitcherFrame, "PullWhenTiredList", {HyphenRow(53), "Always Pull When Tired"});
  starterEpc_ = NewList(pitcherFrame, "StarterEpcList", EpcItems(true));
  relieverEpc_ = NewList(pitcherFrame, "RelieverEpcList", EpcItems(false));
  const std::pair<const char*, QComboBox*> rows[] = {{"Pull Starter After Allowing", pullStarter_},
                                                     {"Pull Reliever After Allowing", pullReliever_},
                                                     {"Pull When Tired", pullWhenTired_},
                                                     {"Permanent EPC - Starters", starterEpc_},
                                                     {"Permanent EPC - Relievers", relieverEpc_}};
  // Row 0 is taken by the note above. The row number advances only after the list is placed, so
  // label and list share a row.
  int at = 1;
  for (const auto& [label, list] : rows) {
    pitcherGrid->addWidget(new QLabel(label, pitcherFrame), at, 0);
    pitcherGrid->addWidget(list, at++, 1);
  }
  settings->addWidget(pitcherFrame, 0, Qt::AlignTop);
  right->addLayout(settings);
  right->addStretch();
  layout->addLayout(right);
}

// The refill happens on showing and not in the constructor, since the scope, the club and its
// settings may differ each time the kept window opens.
void BBDEFAULTMANAGERS::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

// The pitcher lists go back to their first row on each activation, while tendencies and roster
// preferences start from the choices for the scope. The category ticks are not touched, so they
// carry over from the last time the window was open.
void BBDEFAULTMANAGERS::Form_Activate() {
  const ManagerScope scope = DefaultManagerScope();
  generate_->setText(platform::ToQString(DefaultManagersButton(scope)));
  for (QComboBox* list : {pullStarter_, pullReliever_, pullWhenTired_, starterEpc_, relieverEpc_}) {
    list->setCurrentIndex(0);
  }
  if (scope == ManagerScope::All) {
    applies_->setText("Settings apply to ALL teams.");
    applies_->setStyleSheet("color: black; background: white;");
    ShowChoices(AllTeamsStartingChoices());
    return;
  }
  const store::TeamRecord& club = store::Teams(store::Cursor().CurrentTeam);
  std::string city = club.City.Str();
  // toupper is defined only for values of unsigned char and EOF; a byte such as 0xE9 would be
  // negative where char is signed, hence the cast.
  for (char& c : city) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  applies_->setText(platform::ToQString("Settings apply to " + city));
  applies_->setStyleSheet(QString("color: %1; background: %2;").arg(Colour(club.HomeForeColor), Colour(club.HomeBackColor)));
  ShowChoices(ClubStartingChoices());
}

// The counterpart of Choices for the tendencies and roster preferences. Both arrays count from 1,
// as the widget arrays do, and hold row indexes.
void BBDEFAULTMANAGERS::ShowChoices(const DefaultManagerChoices& choices) {
  for (int element = 1; element <= 20; ++element) {
    tendencies_[static_cast<std::size_t>(element)]->setCurrentIndex(choices.Tendencies[static_cast<std::size_t>(element)]);
  }
  for (int element = 1; element <= 5; ++element) {
    roster_[static_cast<std::size_t>(element)]->setCurrentIndex(choices.RosterPreferences[static_cast<std::size_t>(element)]);
  }
}

DefaultManagerChoices BBDEFAULTMANAGERS::Choices() const {
  DefaultManagerChoices choices;
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    // Ticks are filed under the step's own number, not the box's place in the window, so the boxes
    // can be reordered in the table without changing what is generated.
    choices.Ticked[static_cast<std::size_t>(kManagerStepBoxes[i].Step)] = boxes_[i]->isChecked();
  }
  for (int element = 1; element <= 20; ++element) {
    choices.Tendencies[static_cast<std::size_t>(element)] = tendencies_[static_cast<std::size_t>(element)]->currentIndex();
  }
  for (int element = 1; element <= 5; ++element) {
    choices.RosterPreferences[static_cast<std::size_t>(element)] = roster_[static_cast<std::size_t>(element)]->currentIndex();
  }
  choices.PullStarter = pullStarter_->currentIndex();
  choices.PullReliever = pullReliever_->currentIndex();
  choices.StarterEpc = starterEpc_->currentIndex();
  choices.RelieverEpc = relieverEpc_->currentIndex();
  return choices;
}

// Declining the warning leaves the window open with its choices intact. The scope is read once, so
// the question asked and the generator called agree.
void BBDEFAULTMANAGERS::Command1_Click() {
  const ManagerScope scope = DefaultManagerScope();
  if (!platform::CurrentDialogs().AskYesNoWith(platform::DialogIcon::Critical, DefaultManagersQuestion(scope),
                                               "Warning: All changes are permanent!")) return;
  // Override cursors stack, so this one needs exactly one restore on either way out. On failure it
  // is restored before the message appears, and the window stays open for another try.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    if (scope == ManagerScope::All) {
      GenerateAllManagers(Choices());
    } else {
      GenerateClubManager(Choices());
    }
  } catch (const std::exception& error) {
    QApplication::restoreOverrideCursor();
    platform::CurrentDialogs().ShowMessage(error.what(), "Default Manager");
    return;
  }
  QApplication::restoreOverrideCursor();
  hide();
}

// Generates nothing. Changed lists are refilled at the next showing.
void BBDEFAULTMANAGERS::CancelCommand_Click() { hide(); }

// The window is made on the first call and then reused, which is why the buttons hide it and do
// not delete it.
void ShowBBDEFAULTMANAGERS() {
  static BBDEFAULTMANAGERS* window = nullptr;
  if (window == nullptr) window = new BBDEFAULTMANAGERS();
  platform::RunModal(window);
}

}  // namespace zephra::manager
