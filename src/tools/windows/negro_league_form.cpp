/*
 * Builds a dialog from a constexpr table of buttons and runs the data tool behind the one clicked.
 * A click hands the row's function to Run, which makes the dialog the progress target, calls the
 * tool with the league folder and a talk object, and then withdraws the dialog. Showing and hiding
 * the dialog keeps a flag in the store in step. A single instance is created on the first opening
 * and reused after that.
 */
#include "tools/windows/negro_league_form.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <string>

#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/setup/folders_state.h"
#include "store/state/window_flags.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/negro_league/negro_corrections.h"
#include "tools/data/negro_league/negro_schedule.h"
#include "tools/data/negro_league/negro_season.h"
#include "tools/data/negro_league/switch_hitters.h"

namespace zephra::tools {

namespace {

using Path = std::filesystem::path;
using Talk = platform::Talk;

constexpr std::string_view kCaption = "Import Negro League Data";

// An empty Caption means the text is built when the form is made, by LoadAllCaption. Name becomes
// the button's object name, by which Show finds it. Run takes the league folder and the talk; rows
// whose tool needs no folder wrap it in a lambda that drops it.
struct FormButton {
  std::string_view Name;
  std::string_view Caption;
  std::string_view Group;
  ToolRun Run;
};

// In the order they stand, by group.
constexpr std::array<FormButton, 6> kButtons{{
    {"LoadAllDataCommand", "", "Season", [](const Path&, Talk& talk) { data::LoadAllNegroLeagueData(talk); }},
    {"CorrectBatPitchSideAndGenericSplitasCommand", "CORRECT: Bat, Throw Side AND Generic Splits", "Corrections",
     data::CorrectNegroHandsAndSplits},
    {"CorrectPitching", "CORRECT: 1924 Pitching From The Newer Pitching File", "Corrections",
     [](const Path&, Talk& talk) { data::CorrectNegroPitching(talk); }},
    {"NegroLeagueScheduleOnlyCommand", "Schedule Only", "Schedule", data::ImportNegroScheduleOnly},
    {"Command1", "Correct Schedule IF NEEDED! Flips Home\\Road Teams.", "Schedule", data::FlipNegroSchedule},
    {"CreateSwitchHitterListCommand", "Create Switch Hitter TEXT List ", "Lists", [](const Path&, Talk& talk) { data::CreateSwitchHitterList(talk); }},
}};

QString Text(std::string_view text) { return platform::ToQString(text); }

// Built at run time because the folder name comes from a call, so it cannot stand in the constexpr
// table.
std::string LoadAllCaption() {
  return "Load All Data From \"" + std::string(data::InputFolderName(data::InputSet::NegroLeagueSets)) +
         "\" and Create Seasons";
}

}  // namespace

BbNegroLeagueDataForm::BbNegroLeagueDataForm(QWidget* parent) : QDialog(parent) {
  setObjectName("BbNegroLeagueDataForm");
  setWindowTitle(Text(kCaption));
  auto* layout = new QVBoxLayout(this);
  QGroupBox* group = nullptr;
  QVBoxLayout* groupLayout = nullptr;
  std::string_view groupName;
  // A new box starts whenever the group differs from the previous row's, so rows of one group must
  // stay adjacent. The present rows give four boxes: Season with one button, Corrections with two,
  // Schedule with two and Lists with one.
  for (const FormButton& b : kButtons) {
    if (group == nullptr || b.Group != groupName) {
      groupName = b.Group;
      group = new QGroupBox(Text(b.Group), this);
      group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
      groupLayout = new QVBoxLayout(group);
      layout->addWidget(group);
    }
    auto* button = new QPushButton(Text(b.Caption.empty() ? LoadAllCaption() : std::string(b.Caption)), group);
    button->setObjectName(Text(b.Name));
    button->setMinimumHeight(34);
    connect(button, &QPushButton::clicked, this, [this, run = b.Run] { Run(run); });
    groupLayout->addWidget(button);
  }
  // A taller window leaves its room below the buttons.
  layout->addStretch(1);
  auto* reminder =
      new QLabel("Reminder: compute the free agents with the Feed 2 frame of the tools form once the season is built.",
                 this);
  reminder->setObjectName("Label1");
  reminder->setWordWrap(true);
  layout->addWidget(reminder);
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("ExitCommand");
  connect(exit, &QPushButton::clicked, this, [this] { hide(); });
  layout->addWidget(exit, 0, Qt::AlignRight);
  resize(560, 480);
}

BbNegroLeagueDataForm::~BbNegroLeagueDataForm() = default;

// The league path is copied first, so the tool keeps the same folder even if the setting changes
// while it runs. The title is put back at the end because Show may have replaced it with progress
// text.
void BbNegroLeagueDataForm::Run(ToolRun tool) {
  data::InstallProgress(this);
  platform::DialogTalk boxes;
  data::ToolTalk talk(boxes);
  const std::filesystem::path league = store::Folders().LeagueFolder;
  data::RunTool(talk, [tool, &league, &talk] { tool(league, talk); });
  data::InstallProgress(nullptr);
  setWindowTitle(Text(kCaption));
}

// The override cursor is a stack in Qt, so a call with true needs exactly one later call with
// false. Exit is a push button too and is disabled with the rest.
void BbNegroLeagueDataForm::Busy(bool busy) {
  for (QPushButton* button : findChildren<QPushButton*>()) button->setEnabled(!busy);
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

// The form's own object name stands for the window title. Otherwise only push buttons are
// searched, so the name of a label or an unknown name changes nothing.
void BbNegroLeagueDataForm::Show(std::string_view control, std::string_view text) {
  if (Text(control) == objectName()) {
    setWindowTitle(Text(text));
    return;
  }
  if (auto* button = findChild<QPushButton*>(Text(control))) button->setText(Text(text));
}

// Lets the window repaint during a long tool while clicks and keys wait, so no second tool can
// start from inside the first.
void BbNegroLeagueDataForm::Yield() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void BbNegroLeagueDataForm::showEvent(QShowEvent* event) {
  store::SetNegroLeagueDataFormVisible(true);
  QDialog::showEvent(event);
}

void BbNegroLeagueDataForm::hideEvent(QHideEvent* event) {
  store::SetNegroLeagueDataFormVisible(false);
  QDialog::hideEvent(event);
}

// The first opener becomes the form's parent and owner, so it must live as long as this can be
// called; the opener of later calls is not used.
void OpenBbNegroLeagueDataForm(QWidget* opener) {
  static BbNegroLeagueDataForm* form = nullptr;
  if (form == nullptr) form = new BbNegroLeagueDataForm(opener);
  platform::RunModal(form);
}

}  // namespace zephra::tools
