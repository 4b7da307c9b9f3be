/*
 * Lets the user pick played games, writes their recaps and box scores to one text or HTML file in
 * the league folder, and opens that file. Each showing refills the team list and the default file
 * name, and the chosen team decides which games are listed. The list rows and the box names behind
 * them run in parallel, which is how a selected row leads to its game. The file type is saved to
 * the setup as soon as it changes, while the team and include choices go to the league rules on
 * Exit.
 */
#include "reports/windows/game_recaps_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/saves/restore_from_box.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/desktop/shell_open.h"
#include "reports/recaps/recap_file.h"
#include "reports/windows/openers.h"
#include "store/files/file_error.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::reports {

namespace {

// This entry takes row 0 of the team list, so the teams start at row 1.
constexpr char kAllTeams[] = "All Teams";
constexpr char kNote[] =
    "A Recap file will be created in your league folder. In order to maintain report formatting when copying and "
    "pasting to the body of an email your email font should be a fixed width font such as Courier.";

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

BbGameRecaps::BbGameRecaps(QWidget* parent) : QDialog(parent) {
  setObjectName("BbGameRecaps");
  setWindowTitle("Game Recaps");
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("Display Boxes For:", this));
  TeamList = new QComboBox(this);
  TeamList->setObjectName("TeamList");
  top->addWidget(TeamList, 1);
  layout->addLayout(top);
  layout->addWidget(new QLabel("Select Games To Include", this));
  BoxList = new QListWidget(this);
  BoxList->setObjectName("BoxList");
  BoxList->setSelectionMode(QAbstractItemView::MultiSelection);
  BoxList->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  layout->addWidget(BoxList, 1);
  auto* include = new QHBoxLayout;
  include->addWidget(new QLabel("Include:", this));
  GameRecapCheck = new QCheckBox("Game Recap", this);
  GameRecapCheck->setObjectName("GameRecapCheck");
  BoxScoreCheck = new QCheckBox("Box Score", this);
  BoxScoreCheck->setObjectName("BoxScoreCheck");
  include->addWidget(GameRecapCheck);
  include->addWidget(BoxScoreCheck);
  include->addStretch(1);
  layout->addLayout(include);
  auto* file = new QGridLayout;
  file->addWidget(new QLabel("File Name", this), 0, 0);
  RecapText = new QLineEdit(this);
  RecapText->setObjectName("RecapText");
  file->addWidget(RecapText, 1, 0);
  FileExtLabel = new QLabel(".txt", this);
  FileExtLabel->setObjectName("FileExtLabel");
  file->addWidget(FileExtLabel, 1, 1);
  file->addWidget(new QLabel("File Type", this), 0, 2);
  RecapFileTypeList = new QComboBox(this);
  RecapFileTypeList->setObjectName("RecapFileTypeList");
  RecapFileTypeList->addItems({"Text File", "Html file"});
  file->addWidget(RecapFileTypeList, 1, 2);
  file->setColumnStretch(0, 1);
  layout->addLayout(file);
  auto* buttons = new QHBoxLayout;
  SelectAllCommand = Button(this, "SelectAllCommand", "Select All");
  ClearCommand = Button(this, "ClearCommand", "Clear");
  CreateRecapReportCommand = Button(this, "CreateRecapReportCommand", "Create Recap Report");
  ExitCommand = Button(this, "ExitCommand", "Exit");
  for (QPushButton* button : {SelectAllCommand, ClearCommand, CreateRecapReportCommand, ExitCommand}) {
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
  auto* note = new QLabel(kNote, this);
  note->setObjectName("NoteLabel");
  note->setWordWrap(true);
  layout->addWidget(note);
  resize(560, 520);

  // `Form_Load`: the file type the setup remembers.
  loading_ = true;
  // A stored value other than 1 falls back to the text file type.
  RecapFileTypeList->setCurrentIndex(store::Setup().RecapFileTypeChoice == 1 ? 1 : 0);
  loading_ = false;
  // The label is set directly because the change handler is not connected yet, and that handler
  // would also save the setup file.
  FileExtLabel->setText(RecapExtension(static_cast<RecapFileType>(RecapFileTypeList->currentIndex())));

  // The signal also fires when code changes the index, so the flag keeps list filling from being
  // taken for a user's choice.
  connect(TeamList, &QComboBox::currentIndexChanged, this, [this] {
    if (!loading_) TEAMList_Click();
  });
  connect(RecapFileTypeList, &QComboBox::currentIndexChanged, this, [this] {
    if (!loading_) RecapFileTypeList_Click();
  });
  connect(SelectAllCommand, &QPushButton::clicked, this, [this] { SelectAllCommand_Click(); });
  connect(ClearCommand, &QPushButton::clicked, this, [this] { CLEARCommand_Click(); });
  connect(CreateRecapReportCommand, &QPushButton::clicked, this, [this] { CreateRecapReportCommand_Click(); });
  connect(ExitCommand, &QPushButton::clicked, this, [this] { ExitCommand_Click(); });
}

void BbGameRecaps::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

// Runs on each opening only: a message box or the opened recap file never
// shows the window again, so the list and choices stay as the user left them.
void BbGameRecaps::Form_Activate() {
  RecapText->setText(platform::ToQString(DefaultRecapName(store::Folders().LeagueFolder, platform::CurrentClock().Today())));
  // The member of the same name hides the free function inside this class, so the call needs its
  // full qualification.
  RecapTeamNumbers = ::zephra::reports::RecapTeamNumbers();
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  // Clearing the list, adding its first entry and setting the index each change the current row;
  // without the flag the game list would be rebuilt at each of those steps.
  loading_ = true;
  TeamList->clear();
  TeamList->addItem(kAllTeams);
  for (const int team : RecapTeamNumbers) TeamList->addItem(platform::ToQString(store::Teams(team).City.Str()));
  // The stored choice is a row of the list, not a team number. With 4 teams, rows 0 to 4 are
  // valid, so a stored 5 goes back to 0, All Teams. The rules are held by reference, so the
  // correction lands in the league's own record.
  if (rules.RecapTeamChoice > RecapTeamNumbers.size()) rules.RecapTeamChoice = 0;
  TeamList->setCurrentIndex(rules.RecapTeamChoice);
  loading_ = false;
  // The signal was muted while the list was filled, so the games are built here once for the
  // restored team.
  TEAMList_Click();
  GameRecapCheck->setChecked(rules.RecapGameRecap == 1);
  BoxScoreCheck->setChecked(rules.RecapBoxScore == 1);
}

void BbGameRecaps::TEAMList_Click() { BuildBoxList(); }

void BbGameRecaps::BuildBoxList() {
  BoxList->clear();
  RecapBoxNames.clear();
  const int index = TeamList->currentIndex();
  // Row 0 is All Teams and yields 0, as does -1 when no row is current. Other rows are shifted by
  // one: row 3 reads element 2 of the team numbers.
  const int team = index >= 1 && index <= static_cast<int>(RecapTeamNumbers.size())
                       ? RecapTeamNumbers[static_cast<std::size_t>(index - 1)]
                       : 0;
  store::LoadGameScores();
  for (const RecapGameRow& row : BuildRecapGameRows(team)) {
    BoxList->addItem(platform::ToQString(row.Caption));
    // Entry n here belongs to row n of the list. The report indexes this vector by row, so both
    // must be cleared and filled together, in the same order.
    RecapBoxNames.push_back(row.BoxName);
  }
}

void BbGameRecaps::SelectAllCommand_Click() {
  // With no games listed there is nothing to select, so the user only hears a beep.
  if (BoxList->count() == 0) {
    QApplication::beep();
    return;
  }
  BoxList->selectAll();
}

void BbGameRecaps::CLEARCommand_Click() {
  if (BoxList->count() == 0) {
    QApplication::beep();
    return;
  }
  BoxList->clearSelection();
}

void BbGameRecaps::RecapFileTypeList_Click() {
  const int type = RecapFileTypeList->currentIndex() == 1 ? 1 : 0;
  FileExtLabel->setText(RecapExtension(static_cast<RecapFileType>(type)));
  // The choice is set in memory before the save, so if the file cannot be written the user sees
  // the error and the new type still holds for this session.
  store::Setup().RecapFileTypeChoice = static_cast<std::uint8_t>(type);
  try {
    store::SaveSetupFile();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Game Recaps");
  }
}

void BbGameRecaps::ExitCommand_Click() {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  // With no current row the index is -1, which would turn into 255 in the one-byte field; the
  // lower bound stores 0, All Teams, instead.
  rules.RecapTeamChoice = static_cast<std::uint8_t>(std::max(TeamList->currentIndex(), 0));
  rules.RecapGameRecap = GameRecapCheck->isChecked() ? 1 : 0;
  rules.RecapBoxScore = BoxScoreCheck->isChecked() ? 1 : 0;
  try {
    store::SaveLeagueRules();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Game Recaps");
  }
  // The window closes even when the save failed, once the message has been dismissed.
  hide();
}

void BbGameRecaps::ShowFailure(const std::string& message, const char* title) {
  platform::CurrentDialogs().ShowMessage(message, title);
  // The rejected name is replaced by the default one, so the next attempt does not start from the
  // text that failed.
  RecapText->setText(platform::ToQString(DefaultRecapName(store::Folders().LeagueFolder, platform::CurrentClock().Today())));
}

void BbGameRecaps::CreateRecapReportCommand_Click() {
  RecapRequest request;
  request.Name = platform::FromQString(RecapText->text());
  request.Type = RecapFileTypeList->currentIndex() == 1 ? RecapFileType::Html : RecapFileType::Text;
  request.GameRecap = GameRecapCheck->isChecked();
  request.BoxScore = BoxScoreCheck->isChecked();
  // The list is newest first: its last selected row is the oldest game.
  for (int row = BoxList->count() - 1; row >= 0; --row) {
    // Walking upwards puts the games in the request from oldest to newest: with rows 0, 2 and 5
    // selected, the order is 5, 2, 0.
    if (BoxList->item(row)->isSelected()) request.BoxNames.push_back(RecapBoxNames[static_cast<std::size_t>(row)]);
  }
  const std::filesystem::path folder = store::Folders().LeagueFolder;
  // The request is checked before anything is written, and each refusal returns with the selection
  // untouched. A short name or an empty selection also leaves the name box alone, while a bad name
  // resets it.
  switch (CheckRecapRequest(request, folder)) {
    case RecapCheck::NameTooShort:
      platform::CurrentDialogs().ShowMessage("Please specify a recap file name!", "Please specify a recap file name!");
      return;
    case RecapCheck::NoGame:
      platform::CurrentDialogs().ShowMessage("You must select at least one game!", "Invalid Selection!");
      return;
    case RecapCheck::BadName:
      ShowFailure("Invalid file name! Path not required. Text file name only!", "Invalid File Name!");
      return;
    case RecapCheck::AskOverwrite:
      // Answering no ends the run here and keeps the existing file and the typed name.
      if (!platform::CurrentDialogs().AskYesNo("Overwrite existing file?", "Overwrite existing file?")) return;
      break;
    case RecapCheck::Ready:
      break;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const RecapWriteResult result = WriteRecapFile(request, folder, engine::RestoreGameFromBoxFile);
  // Qt stacks override cursors, so this undoes the one set above. It comes before the result is
  // examined so that no message box appears under the wait cursor.
  QApplication::restoreOverrideCursor();
  // A failed write stops here, before an attempt to open a file that may be missing or incomplete.
  if (!result.Written) {
    ShowFailure(result.Failure, "Game Recaps");
    return;
  }
  const std::filesystem::path file = RecapFilePath(request, folder);
  if (platform::CurrentShellOpener().Open(file)) return;
  // The recaps are written: the user learns where, to open them another way.
  platform::CurrentDialogs().ShowMessage(
      "No program on this computer opened " + file.string() + ".\r\n\r\nThe recaps are kept in that file.",
      "Game Recaps");
}

void OpenBbGameRecaps() {
  // One window serves all openings. What the constructor sets, such as the file type read from the
  // setup, is therefore loaded once, while the activation step renews the team list, games and
  // name at each showing.
  static BbGameRecaps* loaded = nullptr;
  if (loaded == nullptr) loaded = new BbGameRecaps(QApplication::activeWindow());
  platform::RunModal(loaded);
}

}  // namespace zephra::reports
