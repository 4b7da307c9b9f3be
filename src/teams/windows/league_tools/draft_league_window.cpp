/*
 * Builds the form for a new draft league, turns its widgets into a DraftLeagueChoices and hands
 * that to CreateDraftLeague. Each show event clears the folder name and reads the season folders
 * again into both import lists. Choices are read from list rows and radio buttons when the create
 * button is clicked, so the rows must stay in step with the values they stand for. After success
 * the new league is opened, SaveBlankLeagueRules runs and the window hides; after a refusal or a
 * file error the window stays open with its entries.
 */
#include "teams/windows/league_tools/draft_league_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "shell/opening/season_switch.h"
#include "store/files/file_error.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "teams/league_folders.h"
#include "teams/league_tools/draft_league.h"
#include "teams/windows/league_tools/layout_lists.h"
#include "teams/windows/openers.h"

namespace zephra::teams {

namespace {

// The year list holds 171 entries, and a row becomes a year by adding kFirstYear: row 0 is 1880
// and row 170 is 2050. The constructor and CreateCommand_Click both count from this constant.
constexpr int kFirstYear = 1880;
constexpr int kLastYear = 2050;
// A line of 99 dashes fills row 0 of both folder lists. ChosenFolder knows it by its row, not by
// its text.
const QString kNoFolder(99, '-');

// Adding the control to the box's layout makes the box its parent, replacing the parent it was
// built with. The object name goes to the label, not to the box.
QWidget* Labelled(const char* name, const char* caption, QWidget* control, QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(caption, box);
  label->setObjectName(name);
  layout->addWidget(label);
  layout->addWidget(control);
  return box;
}

QRadioButton* Option(const QString& name, const char* caption, QButtonGroup* group, QWidget* parent) {
  auto* option = new QRadioButton(caption, parent);
  option->setObjectName(name);
  group->addButton(option);
  return option;
}

// The folder chosen in a list; empty for the "none chosen" entry.
std::string ChosenFolder(const QListWidget* list) {
  // Qt gives row -1 when no entry is current, and row 0 is the dashed entry. Testing for both
  // first means currentItem() is not null below.
  if (list->currentRow() <= 0) return {};
  return platform::FromQString(list->currentItem()->text());
}

}  // namespace

BBCreateNewDraftLeague::BBCreateNewDraftLeague() {
  setObjectName("BBCreateNewDraftLeague");
  setWindowTitle("Create New Draft League");
  auto* layout = new QVBoxLayout(this);

  auto* league = new QGroupBox("League Folder", this);
  auto* l = new QHBoxLayout(league);
  folder_ = new QLineEdit(league);
  folder_->setObjectName("LeagueFolderLabel");
  year_ = ChoiceList("YearList", YearItems(kFirstYear, kLastYear), store::EditionYear - kFirstYear, league);
  year_->setMaximumHeight(90);
  l->addWidget(Labelled("Label1", "New Folder Name", folder_, league), 3);
  l->addWidget(Labelled("Label2", "Year", year_, league), 1);
  layout->addWidget(league);

  auto* teamFrame = new QGroupBox("Teams Names", this);
  auto* t = new QGridLayout(teamFrame);
  auto* teamGroup = new QButtonGroup(this);
  const char* teamCaptions[] = {"None", "Import Teams From Existing League", "Create New Teams"};
  for (int i = 0; i < 3; ++i) {
    teamOptions_[i] = Option(QString("TeamOption(%1)").arg(i), teamCaptions[i], teamGroup, teamFrame);
    t->addWidget(teamOptions_[i], i, 0);
    // Qt emits clicked for the user's clicks and not for setChecked, so checking option 0 below
    // does not call SetImportSeasonList while both folder lists are still null.
    connect(teamOptions_[i], &QRadioButton::clicked, this, [this] { SetImportSeasonList(); });
  }
  teamOptions_[0]->setChecked(true);
  teamFolders_ = new QListWidget(teamFrame);
  teamFolders_->setObjectName("TeamFolderList");
  t->addWidget(teamFolders_, 3, 0, 1, 3);
  // The starting rows 1, 1 and 7 stand for 2 leagues, 2 divisions in each and 8 teams in each
  // division, which makes 32 teams.
  leagues_ = ChoiceList("LeaguesList", LeagueItems(), 1, teamFrame);
  divisions_ = ChoiceList("DivisionsList", DivisionItems(), 1, teamFrame);
  teams_ = ChoiceList("TeamsList", TeamItems(), 7, teamFrame);
  t->addWidget(Labelled("Label3", "Leagues", leagues_, teamFrame), 4, 0);
  t->addWidget(Labelled("Label4", "Divisions/League", divisions_, teamFrame), 4, 1);
  t->addWidget(Labelled("Label5", "Teams/Division", teams_, teamFrame), 4, 2);
  layout->addWidget(teamFrame);

  auto* playerFrame = new QGroupBox("Players", this);
  auto* p = new QGridLayout(playerFrame);
  auto* playerGroup = new QButtonGroup(this);
  const char* playerCaptions[] = {"None", "Import Players From Existing League"};
  for (int i = 0; i < 2; ++i) {
    playerOptions_[i] = Option(QString("PlayerOptions(%1)").arg(i), playerCaptions[i], playerGroup, playerFrame);
    p->addWidget(playerOptions_[i], i, 0);
  }
  playerOptions_[0]->setChecked(true);
  playerFolders_ = new QListWidget(playerFrame);
  playerFolders_->setObjectName("PlayerFolderList");
  p->addWidget(playerFolders_, 2, 0);
  layout->addWidget(playerFrame);

  auto* buttons = new QHBoxLayout;
  auto* create = new QPushButton("Create League", this);
  create->setObjectName("CreateCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");
  buttons->addStretch();
  buttons->addWidget(create);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(create, &QPushButton::clicked, this, [this] { CreateCommand_Click(); });
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
}

void BBCreateNewDraftLeague::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

void BBCreateNewDraftLeague::Form_Activate() {
  folder_->clear();
  SetImportSeasonList();
}

void BBCreateNewDraftLeague::SetImportSeasonList() {
  QStringList folders{kNoFolder};
  for (const std::string& name : SeasonFolderNames()) folders << platform::ToQString(name);
  for (QListWidget* list : {teamFolders_, playerFolders_}) {
    // The text is copied before clear() destroys the items and is then looked up again, because a
    // folder's row can shift when others come or go. A folder that has gone falls back to row 0.
    const QString chosen = list->currentRow() > 0 ? list->currentItem()->text() : QString();
    list->clear();
    list->addItems(folders);
    const QList<QListWidgetItem*> again = chosen.isEmpty() ? QList<QListWidgetItem*>{} : list->findItems(chosen, Qt::MatchExactly);
    list->setCurrentRow(again.isEmpty() ? 0 : list->row(again.front()));
  }
}

void BBCreateNewDraftLeague::CreateCommand_Click() {
  DraftLeagueChoices c;
  c.FolderName = platform::FromQString(folder_->text());
  c.Year = year_->currentRow() + kFirstYear;
  c.Teams = teamOptions_[1]->isChecked()   ? DraftTeamSource::Import
            : teamOptions_[2]->isChecked() ? DraftTeamSource::Create
                                           : DraftTeamSource::None;
  c.TeamFolder = ChosenFolder(teamFolders_);
  // Rows count from 0 and the layout from 1, so rows 1, 1 and 7 become 2, 2 and 8.
  c.Layout = {leagues_->currentRow() + 1, divisions_->currentRow() + 1, teams_->currentRow() + 1, c.Year};
  c.ImportPlayers = playerOptions_[1]->isChecked();
  c.PlayerFolder = ChosenFolder(playerFolders_);
  // Override cursors stack in Qt, so each path handled below must restore this one exactly once.
  // It is restored before a message is shown, so that the message does not appear under the wait
  // cursor.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    const std::optional<std::filesystem::path> made = CreateDraftLeague(c);
    // An empty result shows no message from here and leaves the window open for another try.
    if (!made) {
      QApplication::restoreOverrideCursor();
      return;
    }
    shell::OpenNewLeague(made->string());
    SaveBlankLeagueRules();
  } catch (const store::FileError& error) {
    QApplication::restoreOverrideCursor();
    platform::Tell(error.what(), "File error!");
    return;
  }
  QApplication::restoreOverrideCursor();
  platform::Tell("New Folder Created!", "New Folder Created!");
  hide();
}

void OpenBBCreateNewDraftLeague() {
  static BBCreateNewDraftLeague* window = nullptr;
  // One window is built on first use and kept, so the year, layout and option choices last from
  // one opening to the next.
  if (window == nullptr) window = new BBCreateNewDraftLeague();
  platform::RunModal(window);
}

}  // namespace zephra::teams
