/*
 * Builds the card's manager and usage pages and fills the manager page from the usage state. The
 * build functions create controls under object names and connect them to the usage functions,
 * which receive the control's name or the new value. ShowManagerPage goes the other way: it finds
 * the controls by those names and sets them from UsageTab() and PlayerCard().Usage. The names are
 * thus the one link between building, clicking and showing, and a control whose name does not
 * match is passed over without a message. Build the pages first, then show.
 */
#include "teams/windows/player_card/card_manager_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>

#include "platform/qt/controls/qt_list_width.h"
#include "platform/qt/qt_text.h"
#include "teams/card/card_state.h"
#include "teams/card/usage_tab.h"
#include "teams/windows/player_card/card_grid_view.h"

namespace zephra::teams {

namespace {

// The name is what lets ShowManagerPage retitle or disable the frame later; the caption given here
// stands until then.
QGroupBox* Frame(QWidget* page, const char* name, const char* caption) {
  auto* frame = new QGroupBox(caption, page);
  frame->setObjectName(name);
  return frame;
}

// Listens to clicked, which Qt sends for the user's action but not for setChecked, so showing the
// state does not report it back as a change. The name is copied into the handler and does not
// depend on the table it came from.
void AddCheck(QWidget* frame, QLayout* layout, const UsageCheck& check) {
  auto* box = new QCheckBox(check.Caption, frame);
  box->setObjectName(check.Name);
  QObject::connect(box, &QCheckBox::clicked, box, [name = std::string(check.Name)](bool ticked) {
    UsageCheckClick(name, ticked);
  });
  layout->addWidget(box);
}

// The list starts empty and gets its items from ShowManagerPage. Qt sends activated for a choice
// by the user, even of the item already chosen, and not for setCurrentIndex. The index passed on
// counts from 0.
QComboBox* AddList(QWidget* frame, const std::string& control) {
  auto* list = new QComboBox(frame);
  list->setObjectName(platform::ToQString(control));
  list->setMaxVisibleItems(12);
  QObject::connect(list, &QComboBox::activated, list, [control](int index) { UsageListClick(control, index); });
  return list;
}

// An unknown name gives the first list, so the table must not be empty and a new name must be in
// it before a page asks for it.
const UsageList& ListNamed(std::string_view name) {
  for (const UsageList& list : UsageLists()) {
    if (name == list.Name) return list;
  }
  return UsageLists().front();
}

// A caption above one list or a row of a list array.
void AddListRow(QWidget* frame, QGridLayout* grid, int row, const char* caption, std::string_view name,
                const std::vector<const char*>& elementCaptions = {}) {
  grid->addWidget(new QLabel(caption, frame), row, 0);
  const UsageList& list = ListNamed(name);
  // A Count of 0 marks a single list: it stands beside the caption and its control has the plain
  // name, without an element number.
  if (list.Count == 0) {
    grid->addWidget(AddList(frame, list.Name), row, 1);
    return;
  }
  // Elements count from 1 and go below the caption, so an array with its caption at row 0 and two
  // elements takes rows 0 to 2. The captions count from 0; an element beyond the last caption gets
  // its list without a label.
  for (int element = 1; element <= list.Count; ++element) {
    const std::size_t at = static_cast<std::size_t>(element - 1);
    if (at < elementCaptions.size()) grid->addWidget(new QLabel(elementCaptions[at], frame), row + element, 0);
    grid->addWidget(AddList(frame, UsageListControl(list, element)), row + element, 1);
  }
}

QGroupBox* Availability(QWidget* page) {
  QGroupBox* frame = Frame(page, "AvailabilityFrame", "Roster Availability");
  auto* layout = new QGridLayout(frame);
  auto* active = new QCheckBox("Active Roster", frame);
  active->setObjectName("ActiveCheck");
  QObject::connect(active, &QCheckBox::clicked, active, [](bool ticked) { UsageCheckClick("ActiveCheck", ticked); });
  layout->addWidget(active, 0, 0);
  auto* demotion = new QLabel(frame);
  demotion->setObjectName("DemotionLabel");
  layout->addWidget(demotion, 0, 1);
  int row = 1;
  for (const UsageCheck& check : AvailabilityChecks()) {
    // AddCheck adds through the plain QLayout interface, which cannot name a grid cell or a span.
    // Each check therefore gets a line of its own, and that line is placed across both columns.
    auto* line = new QHBoxLayout;
    AddCheck(frame, line, check);
    layout->addLayout(line, row++, 0, 1, 2);
  }
  // These two checks are in the extended table, which also serves the Batting, Pitching and
  // Offense frames, so they are picked by name. They follow the table's order, not the order of
  // the test.
  for (const UsageCheck& check : ExtendedUsageChecks()) {
    if (std::string_view(check.Name) != "DoNotAllowComputerGMToActivateCheck" &&
        std::string_view(check.Name) != "InjuryExemptCheck") {
      continue;
    }
    auto* line = new QHBoxLayout;
    AddCheck(frame, line, check);
    layout->addLayout(line, row++, 0, 1, 2);
  }
  // The row count has moved on with the checks above, so the dates come right after them however
  // many there are.
  layout->addWidget(new QLabel("From", frame), row, 0);
  auto* from = new QHBoxLayout;
  from->addWidget(AddList(frame, "StartMonthList"));
  from->addWidget(AddList(frame, "StartDayList"));
  layout->addLayout(from, row++, 1);
  layout->addWidget(new QLabel("To", frame), row, 0);
  auto* to = new QHBoxLayout;
  to->addWidget(AddList(frame, "EndMonthList"));
  to->addWidget(AddList(frame, "EndDayList"));
  layout->addLayout(to, row, 1);
  return frame;
}

QGroupBox* InactivePeriods(QWidget* page) {
  QGroupBox* frame = Frame(page, "InactivePeriodsFrame", "Additional Inactive Periods");
  auto* layout = new QGridLayout(frame);
  layout->addWidget(new QLabel("Start", frame), 0, 0, 1, 2);
  layout->addWidget(new QLabel("Stop", frame), 0, 2, 1, 2);
  constexpr std::array<const char*, 4> kArrays{"InactiveStartMonth", "InactiveStartDay", "InactiveStopMonth",
                                               "InactiveStopDay"};
  for (int period = 1; period <= 5; ++period) {
    for (std::size_t column = 0; column < kArrays.size(); ++column) {
      // Gives names such as "InactiveStartMonth(1)". They must equal what UsageListControl returns
      // for the same list and element, or ShowManagerPage will not find the lists to fill.
      const std::string name = std::string(kArrays[column]) + "(" + std::to_string(period) + ")";
      layout->addWidget(AddList(frame, name), period, static_cast<int>(column));
    }
  }
  auto* clear = new QPushButton("Clear Inactive Dates", frame);
  clear->setObjectName("Command10");
  QObject::connect(clear, &QPushButton::clicked, clear, [page] {
    ClearInactiveDates();
    // Clearing changes the state, not the lists on screen, so the page is shown again. The window
    // is asked for at the click, when the page has its final place.
    ShowManagerPage(page->window());
  });
  layout->addWidget(clear, 6, 0, 1, 4);
  return frame;
}

QGroupBox* Targets(QWidget* page, const char* name, const char* caption,
                   std::initializer_list<std::pair<const char*, const char*>> boxes, const char* deactivate) {
  QGroupBox* frame = Frame(page, name, caption);
  auto* layout = new QGridLayout(frame);
  int row = 0;
  for (const auto& [box, label] : boxes) {
    layout->addWidget(new QLabel(label, frame), row, 0);
    auto* text = new QLineEdit(frame);
    text->setObjectName(box);
    text->setMaximumWidth(70);
    // Qt sends editingFinished on Enter or when the box loses the focus, so a half-typed number is
    // not passed on. Setting the text from ShowManagerPage does not send it.
    QObject::connect(text, &QLineEdit::editingFinished, text, [text, box = std::string(box)] {
      UsageTargetLostFocus(box, platform::FromQString(text->text()));
    });
    layout->addWidget(text, row++, 1);
  }
  for (const UsageCheck& check : ExtendedUsageChecks()) {
    // One side is a string_view, so this compares the text and not two addresses. The check goes
    // in the row after the last box.
    if (std::string_view(check.Name) != deactivate) continue;
    auto* line = new QHBoxLayout;
    AddCheck(frame, line, check);
    layout->addLayout(line, row, 0, 1, 2);
  }
  return frame;
}

// The manager frames' check boxes, in the table's order from `first` to
// `last` (names), into one frame.
void AddChecks(QWidget* frame, QLayout* layout, std::string_view first, std::string_view last) {
  // Both ends are included: with checks A, B, C, D, a range from B to C adds B and C. The result
  // depends on the table's order: if the first name is missing or comes after the last, nothing is
  // added; if the last is missing, the rest of the table is.
  bool on = false;
  for (const UsageCheck& check : ManagerFrameChecks()) {
    if (check.Name == first) on = true;
    if (on) AddCheck(frame, layout, check);
    if (check.Name == last) break;
  }
}

QGroupBox* Offense(QWidget* page) {
  QGroupBox* frame = Frame(page, "OffenseManagerFrame", "Offense Manager");
  auto* layout = new QVBoxLayout(frame);
  // This check is in the extended table, where AddChecks does not look, so it is added on its own
  // ahead of the range.
  for (const UsageCheck& check : ExtendedUsageChecks()) {
    if (std::string_view(check.Name) == "CnservativeBaseRunningCheck") AddCheck(frame, layout, check);
  }
  AddChecks(frame, layout, "NeverHitVsLeftyCheck", "NeverPullForPinchHitterCheck");
  auto* spots = new QGridLayout;
  AddListRow(frame, spots, 0, "Preferred Batting Positions", "BatSpot", {"vs LHP", "vs RHP"});
  layout->addLayout(spots);
  layout->addStretch();
  return frame;
}

QGroupBox* Defense(QWidget* page) {
  QGroupBox* frame = Frame(page, "DefenseManagerFrame", "Defense Manager");
  auto* layout = new QVBoxLayout(frame);
  AddChecks(frame, layout, "PullForLateInningDefCheck", "DontPullForLateInningDefensiveSubCheck");
  layout->addStretch();
  return frame;
}

// The lists share one grid with fixed row numbers, so the rows a list array takes must be counted
// by hand when one is added or grows.
QGroupBox* Pitching(QWidget* page) {
  QGroupBox* frame = Frame(page, "PitchingManagerFrame", "Pitching Manager");
  auto* layout = new QHBoxLayout(frame);
  auto* checks = new QVBoxLayout;
  AddChecks(frame, checks, "LimitPitchingAgainstLHBCheck", "PullForCloserCheck");
  checks->addStretch();
  layout->addLayout(checks);
  auto* lists = new QGridLayout;
  lists->addWidget(new QLabel("Pull Starter After", frame), 0, 0);
  lists->addWidget(AddList(frame, "PullStarterList"), 0, 1);
  lists->addWidget(new QLabel("or", frame), 1, 0);
  lists->addWidget(AddList(frame, "PullStarterOpener"), 1, 1);
  AddListRow(frame, lists, 2, "Pull Reliever After Allowing", "PullRelieverList");
  lists->addWidget(new QLabel("Relief Preferences - Don't Pitch", frame), 3, 0, 1, 2);
  // Rows 4 and 5 follow each other directly, which leaves room for single lists but not for
  // arrays.
  AddListRow(frame, lists, 4, "Until", "DontPitchUntil");
  AddListRow(frame, lists, 5, "Past", "DontPitchPast");
  constexpr std::array<const char*, 4> kStarter{"Leading By 3+", "Leading By 1-2", "Tied", "Trailing"};
  // The caption is at row 6 and four elements fill rows 7 to 10, which is why the next caption
  // starts at 11. That one's four elements fill 12 to 15, and the last field follows at 16.
  AddListRow(frame, lists, 6, "Starter Preferences - Don't Pitch Past", "StarterDontPitchPast",
             {kStarter.begin(), kStarter.end()});
  constexpr std::array<const char*, 4> kPinch{"When Leading By 3+", "When Leading By 1-2", "When Tied", "When Trailing"};
  AddListRow(frame, lists, 11, "Pinch Hit For When", "PullForPH", {kPinch.begin(), kPinch.end()});
  lists->addWidget(new QLabel("Permanent EPC", frame), 16, 0);
  auto* epc = new QLineEdit(frame);
  epc->setObjectName("PermanentEPCText");
  epc->setMaximumWidth(70);
  // Unlike the target boxes, this passes on the text at each keystroke, so the handler can receive
  // unfinished input. Qt does not send textEdited when the program sets the text.
  QObject::connect(epc, &QLineEdit::textEdited, epc,
                   [](const QString& text) { PermanentEPCTextChange(platform::FromQString(text)); });
  lists->addWidget(epc, 16, 1);
  layout->addLayout(lists);
  return frame;
}

// Does nothing when the window has no check box of that name, so the state may hold names that the
// page does not show.
void SetCheck(QWidget* window, const std::string& name, bool ticked) {
  if (auto* box = window->findChild<QCheckBox*>(platform::ToQString(name))) {
    const QSignalBlocker block(box);
    box->setChecked(ticked);
  }
}

void FillList(QComboBox* list, const std::vector<std::string>& items, int selected) {
  const QSignalBlocker block(list);
  // Refills when the number of items differs and otherwise just moves the selection. The texts of
  // a list must therefore stay the same as long as its length does.
  if (list->count() != static_cast<int>(items.size())) {
    list->clear();
    for (const std::string& item : items) list->addItem(platform::ToQString(item));
    platform::FitListToWidth(list, 5);
  }
  // Set after the filling, since clear and addItem change the current item. An index outside the
  // list leaves it with no selection, as Qt defines it.
  list->setCurrentIndex(selected);
}

}  // namespace

// Adds the controls to the page but no state; the lists stay empty until ShowManagerPage runs on
// the window.
void BuildManagerPage(QWidget* page, QVBoxLayout* column) {
  auto* top = new QHBoxLayout;
  top->addWidget(Availability(page));
  top->addWidget(InactivePeriods(page));
  auto* targets = new QVBoxLayout;
  targets->addWidget(Targets(page, "BattingFrame", "Batting", {{"ABText", "Target At Bats"}},
                             "InactiveWhenExceedTargetABCheck"));
  targets->addWidget(Targets(page, "PitchingFrame", "Pitching",
                             {{"IPText", "Target Innings"}, {"GText", "Target Games"}, {"GSText", "Target Starts"}},
                             "InactiveWhenExceedTargetIPCheck"));
  top->addLayout(targets);
  column->addLayout(top);
  auto* bottom = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(Offense(page));
  left->addWidget(Defense(page));
  bottom->addLayout(left);
  // The stretch of 1 gives the spare width to the pitching frame, which has checks and lists side
  // by side.
  bottom->addWidget(Pitching(page), 1);
  column->addLayout(bottom);
  auto* generate = new QPushButton("Generate Computer Usage", page);
  generate->setObjectName("Command2");
  QObject::connect(generate, &QPushButton::clicked, generate, [page] {
    GenerateComputerUsage();
    // The generated usage reaches the controls through this call; without it they would go on
    // showing the old values.
    ShowManagerPage(page->window());
  });
  column->addWidget(generate, 0, Qt::AlignLeft);
}

// Makes the two empty grids and their warning labels under their names. ShowManagerPage does not
// touch them, so their contents have to be set separately.
void BuildUsagePage(QWidget* page, QVBoxLayout* column) {
  auto* grids = new QHBoxLayout;
  for (const auto& [grid, warning] : {std::pair{"BattingUsageGrid", "BattingUsageWarningLabel"},
                                      std::pair{"PitchingUsageGrid", "PitchingUsageWarningLabel"}}) {
    auto* side = new QVBoxLayout;
    side->addWidget(NewCardGrid(page, grid));
    auto* label = new QLabel(page);
    label->setObjectName(warning);
    label->setStyleSheet("color: red; font-weight: bold;");
    side->addWidget(label);
    side->addStretch();
    grids->addLayout(side);
  }
  grids->addStretch();
  column->addLayout(grids);
}

// Can be called again at any time after the build, as it sets the controls from the state and
// calls no click handler. It searches the whole window, so the controls may lie on any page inside
// it.
void ShowManagerPage(QWidget* window) {
  const UsageTabState& tab = UsageTab();
  for (const auto& [frame, caption] : tab.FrameCaptions) {
    if (auto* box = window->findChild<QGroupBox*>(platform::ToQString(frame))) box->setTitle(platform::ToQString(caption));
  }
  for (const auto& [name, ticked] : tab.Checks) SetCheck(window, name, ticked);
  const CardUsageChecks& usage = PlayerCard().Usage;
  // These five are held in the card's usage fields and not in the tab's checks. They are set
  // second, so these values win if a name is in both.
  const std::pair<const char*, bool> extended[] = {
      {"DoNotAllowComputerGMToActivateCheck", usage.NoComputerGMActivate},
      {"InjuryExemptCheck", usage.InjuryExempt},
      {"InactiveWhenExceedTargetABCheck", usage.DeactivateOverTargetAB},
      {"InactiveWhenExceedTargetIPCheck", usage.DeactivateOverTargetIP},
      {"CnservativeBaseRunningCheck", usage.ConservativeBaseRunning},
  };
  for (const auto& [name, ticked] : extended) SetCheck(window, name, ticked);
  // The check lies inside AvailabilityFrame. Qt keeps it disabled while that frame is disabled,
  // and a check disabled here stays so when the frame is enabled.
  if (auto* exempt = window->findChild<QCheckBox*>("InjuryExemptCheck")) exempt->setEnabled(usage.InjuryExemptEnabled);
  for (const UsageList& list : UsageLists()) {
    const auto items = tab.Items.find(list.Name);
    // Without items in the state, the list keeps what it last showed.
    if (items == tab.Items.end()) continue;
    // A single list has Count 0, so the loop runs once with element 0; an array of two runs with 1
    // and 2.
    for (int element = list.Count == 0 ? 0 : 1; element <= list.Count; ++element) {
      const std::string control = UsageListControl(list, element);
      auto* box = window->findChild<QComboBox*>(platform::ToQString(control));
      const auto selected = tab.Selected.find(control);
      // The elements of an array share one set of items but each has its own selection. Where none
      // is stored, the first item is chosen.
      if (box != nullptr) FillList(box, items->second, selected == tab.Selected.end() ? 0 : selected->second);
    }
  }
  for (const char* name : kTargetBoxes) {
    auto* box = window->findChild<QLineEdit*>(name);
    if (box == nullptr) continue;
    const auto text = tab.Targets.find(name);
    // A target with no stored text is emptied, so a value from the player shown before does not
    // stay behind.
    box->setText(text == tab.Targets.end() ? QString() : platform::ToQString(text->second));
    box->setVisible(!usage.TargetBoxesHidden);
  }
  if (auto* epc = window->findChild<QLineEdit*>("PermanentEPCText")) {
    const QSignalBlocker block(epc);
    // The text is replaced only if it differs, because setText moves the cursor to the end and
    // would disturb someone typing in the box.
    if (epc->text() != platform::ToQString(tab.PermanentEPCText)) epc->setText(platform::ToQString(tab.PermanentEPCText));
    epc->setEnabled(tab.PermanentEPCEnabled);
  }
  if (auto* demotion = window->findChild<QLabel*>("DemotionLabel")) demotion->setText(platform::ToQString(tab.DemotionLabel));
  for (const char* frame : {"AvailabilityFrame", "InactivePeriodsFrame"}) {
    // Disabling a frame disables what is inside it, so this covers the checks, the date lists and
    // the "Clear Inactive Dates" button together.
    if (auto* box = window->findChild<QGroupBox*>(frame)) box->setEnabled(tab.DatesEnabled);
  }
}

}  // namespace zephra::teams
