/*
 * Lets the user pick a folder and copies the players found in the player database into it. The
 * opener stores the league player numbers in the window before showing it; Export then checks the
 * folder, asks for confirmation, turns the numbers into records and passes them to
 * files::ExportPlayers. One window serves every opening, so its player list is replaced each time
 * and its folder is reset on show.
 */
#include "exchange/windows/players/export_players_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "exchange/files/players/found_players_export.h"
#include "exchange/windows/openers.h"
#include "platform/dialogs.h"
#include "platform/qt/controls/qt_drive_folder_list.h"
#include "platform/qt/qt_modal.h"
#include "store/files/file_error.h"
#include "store/files/file_error_report.h"
#include "store/league/league_players.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"

namespace zephra::exchange {

namespace {

constexpr char kConfirmTitle[] = "Confirm export!";

}  // namespace

BbExportDataBasePlayers::BbExportDataBasePlayers(QWidget* parent) : QDialog(parent) {
  setObjectName("BbExportDataBasePlayers");
  setWindowTitle("Export Players");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Select an export folder.", this));
  folders_ = new platform::DriveFolderList({}, this);
  layout->addWidget(folders_, 1);
  auto* note = new QLabel(
      "Note: A copy of each player will be sent to the selected folder. Exact player matches that already exist "
      "in the export folder will not be copied. Exported players will appear as free agents.",
      this);
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* exportButton = new QPushButton("Export Players", this);
  exportButton->setObjectName("ExportCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(exportButton);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  resize(460, 420);
  connect(exportButton, &QPushButton::clicked, this, [this] { Export(); });
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
}

// Each show starts from the seasons folder under the data root, so a folder chosen at an earlier
// opening is not kept.
void BbExportDataBasePlayers::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  folders_->SetPath(store::Folders().DataRoot / store::kSeasonsFolderName);
}

// The path is read once, so the check, the question and the export all refer to the same folder.
// The window stays open afterwards, also after a refusal or a "no", until it is closed by the
// user.
void BbExportDataBasePlayers::Export() {
  const std::filesystem::path target = folders_->Path();
  // An empty text means the folder is accepted; otherwise the text is the reason shown to the
  // user, and no question follows.
  if (const std::string refusal = files::ExportTargetRefusal(target); !refusal.empty()) {
    platform::Tell(refusal);
    return;
  }
  const int count = static_cast<int>(players_.size());
  if (!platform::Ask(files::ExportPlayersQuestion(count, target), kConfirmTitle)) return;
  std::vector<store::PlayerRecord> players;
  players.reserve(players_.size());
  // The list holds numbers only, so the records are looked up now, after the confirmation, and
  // keep the listing order.
  for (const int number : players_) players.push_back(store::PlayerTables().LeaguePlayers(number));
  // Qt stacks override cursors, so this needs exactly one matching restore. Catching FileError
  // below lets a failed export reach it too.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    files::ExportPlayers(players, target);
  } catch (const store::FileError& failure) {
    store::ShowFileError(failure, kConfirmTitle);
  }
  QApplication::restoreOverrideCursor();
}

// The numbers must be set before RunModal, or the reused window would export the list of its
// previous opening.
void OpenBbExportDataBasePlayers(std::vector<int> players) {
  static BbExportDataBasePlayers* window = nullptr;
  if (window == nullptr) window = new BbExportDataBasePlayers();
  window->SetPlayers(std::move(players));
  platform::RunModal(window);
}

}  // namespace zephra::exchange
