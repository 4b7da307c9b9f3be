/*
 * Shows a short explanation and starts the league synchronization on request. Begin passes
 * SynchronizeLeague the league folder, a talk object for dialogs and two hooks, one for the busy
 * pointer and one that writes progress into the window. The window hides itself when the outcome
 * is Complete and is reused at the next opening.
 */
#include "exchange/windows/games/synchronize_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "exchange/files/sync/league_sync.h"
#include "exchange/windows/openers.h"
#include "platform/qt/qt_busy_pointer.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/talk.h"
#include "store/setup/folders_state.h"

namespace zephra::exchange {

namespace {

QLabel* Label(const char* name, const char* text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  return label;
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

BBSYNCHRONIZE::BBSYNCHRONIZE(QWidget* parent) : QDialog(parent) {
  setObjectName("BBSYNCHRONIZE");
  setWindowTitle("Synchronize League Statistic Files");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label("Label1",
                          "Use 'synchronize stats' to re-organize league files after importing games from different "
                          "computers",
                          this));
  layout->addWidget(Label("Label2", "This process may take several minutes depending on the number of games played.",
                          this));
  progress_ = Label("Label3", "", this);
  progress_->setAlignment(Qt::AlignCenter);
  // Reserves two text lines even while the label is empty, so a progress text that wraps once does
  // not push the buttons down.
  progress_->setMinimumHeight(progress_->fontMetrics().height() * 2);
  layout->addWidget(progress_);
  // A larger window keeps the texts together above the buttons.
  layout->addStretch();
  auto* buttons = new QHBoxLayout;
  auto* begin = Button("Command2", "&Begin", this);
  auto* cancel = Button("Command1", "&Cancel", this);
  buttons->addStretch();
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(begin, &QPushButton::clicked, this, [this] { Begin(); });
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
  // Taken once at construction, so later openings keep the icon of the window active at the first
  // one.
  if (QWidget* main = QApplication::activeWindow(); main != nullptr) setWindowIcon(main->windowIcon());
  resize(480, 200);
}

void BBSYNCHRONIZE::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Removes the last step text of an earlier run, but leaves it alone when the window system
  // merely shows the window again.
  if (!event->spontaneous()) progress_->clear();
}

void BBSYNCHRONIZE::Begin() {
  // Declared ahead of the hooks and alive until Begin returns, so the switch handed to them has
  // its owner for the whole call.
  platform::ShownBusyPointer busy;
  files::SyncHooks hooks;
  hooks.Busy = busy.Switch();
  hooks.Progress = [this](const std::string& text) {
    progress_->setText(platform::ToQString(text));
    // The work occupies this handler, so each step is painted immediately.
    progress_->repaint();
  };
  platform::DialogTalk talk;
  const files::SyncOutcome outcome = files::SynchronizeLeague(store::Folders().LeagueFolder, talk, hooks);
  // After another outcome the window stays open with its last progress text, and the user can
  // begin again or cancel.
  if (outcome == files::SyncOutcome::Complete) hide();
}

void OpenBBSYNCHRONIZE() {
  static BBSYNCHRONIZE* window = nullptr;
  if (window == nullptr) window = new BBSYNCHRONIZE();
  platform::RunModal(window);
}

}  // namespace zephra::exchange
