/*
 * Offers two bulk deletions from the free-agent pool, one by a range of seasons and one by
 * playing-time minimums, and passes the typed text straight to the deletion functions. The pool is
 * read again each time the window is shown and again on the exit button, both through Reload. The
 * window itself holds no players, only the five text boxes.
 */
#include "teams/windows/league_tools/free_agent_deletion_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/files/file_error.h"
#include "store/setup/screen_state.h"
#include "teams/free_agent_deletion.h"
#include "teams/windows/openers.h"

namespace zephra::teams {

namespace {

// The box starts at "0" and has no validator, so blank or non-numeric text can be typed and goes
// on as it stands.
QLineEdit* NumberBox(const char* name, QWidget* parent) {
  auto* box = new QLineEdit("0", parent);
  box->setObjectName(name);
  box->setMaximumWidth(70);
  return box;
}

// The pool read again; a file that cannot be read is told, not fatal.
void Reload() {
  try {
    ReloadFreeAgentPool();
  } catch (const store::FileError& error) {
    platform::Tell(error.what(), "File error!");
  }
}

}  // namespace

BbDeleteBulkFreeAgents::BbDeleteBulkFreeAgents() {
  setObjectName("BbDeleteBulkFreeAgents");
  setWindowTitle("Delete  Free Agents");
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox("Delete Free Agents", this);
  auto* grid = new QGridLayout(frame);
  auto* byYear = new QPushButton("Delete Players Between These Years:", frame);
  byYear->setObjectName("DeleteYearCommand");
  firstYear_ = NumberBox("FirstYearText", frame);
  lastYear_ = NumberBox("LastYearText", frame);
  auto* byTime = new QPushButton(" Delete Players With Fewer Than:", frame);
  byTime->setObjectName("DeletePACommand");
  pa_ = NumberBox("PAtext", frame);
  ip_ = NumberBox("IPtext", frame);
  gp_ = NumberBox("GPtext", frame);
  // Each command's boxes stand in a row beside it, their labels after them.
  const auto row = [frame](std::initializer_list<std::pair<QLineEdit*, const char*>> boxes) {
    auto* line = new QHBoxLayout;
    for (const auto& [box, caption] : boxes) {
      line->addWidget(box);
      // An empty caption adds no label. The first row therefore reads box, "to", box, with nothing
      // after the last year.
      if (*caption != '\0') line->addWidget(new QLabel(caption, frame));
    }
    line->addStretch();
    return line;
  };
  grid->addWidget(byYear, 0, 0);
  grid->addLayout(row({{firstYear_, "to"}, {lastYear_, ""}}), 0, 1);
  grid->addWidget(byTime, 1, 0);
  grid->addLayout(row({{pa_, "PA"}, {ip_, "IP"}, {gp_, "GP"}}), 1, 1);
  grid->addWidget(new QLabel("Players must be below PA, IP, and GP minimums.", frame), 2, 0, 1, 2);
  layout->addWidget(frame);
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("CancelCommand");
  layout->addWidget(exit, 0, Qt::AlignRight);
  layout->addStretch();
  connect(byYear, &QPushButton::clicked, this, [this] { DeleteYearCommand_Click(); });
  connect(byTime, &QPushButton::clicked, this, [this] { DeletePACommand_Click(); });
  connect(exit, &QPushButton::clicked, this, [this] { CancelCommand_Click(); });
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
}

void BbDeleteBulkFreeAgents::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

void BbDeleteBulkFreeAgents::Form_Activate() { Reload(); }

// Both years go on as strings, first box first. Nothing is parsed or put in order here, so
// DeleteFreeAgentsOfSeasons receives a blank or reversed range just as typed.
void BbDeleteBulkFreeAgents::DeleteYearCommand_Click() {
  DeleteFreeAgentsOfSeasons(platform::FromQString(firstYear_->text()), platform::FromQString(lastYear_->text()));
}

// The order is PA, IP, GP. All three are strings, so the compiler would not notice two of them
// swapped.
void BbDeleteBulkFreeAgents::DeletePACommand_Click() {
  DeleteFreeAgentsBelow(platform::FromQString(pa_->text()), platform::FromQString(ip_->text()),
                        platform::FromQString(gp_->text()));
}

void BbDeleteBulkFreeAgents::CancelCommand_Click() {
  // Reload catches a FileError itself, so the window hides even when the pool could not be read.
  Reload();
  hide();
}

void OpenBbDeleteBulkFreeAgents() {
  static BbDeleteBulkFreeAgents* window = nullptr;
  if (window == nullptr) window = new BbDeleteBulkFreeAgents();
  // Set on every opening and before RunModal, so the flag is already up when the show event reads
  // the pool again.
  store::Screen().RefreshBlocked = true;
  platform::RunModal(window);
}

}  // namespace zephra::teams
