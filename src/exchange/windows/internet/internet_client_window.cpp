/*
 * Runs the calling side of a network game: the player gives a name and a host address, Connect
 * starts the call, and the result comes back later through the two JoinWindow functions. One
 * window object is made at the first opening and then hidden and shown again, so its start state
 * is set in Activate on each show and not in the constructor. Hiding leaves the connection alone,
 * while closing the window drops it.
 */
#include "exchange/windows/internet/internet_client_window.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/start/initialize_game.h"
#include "exchange/internet/connection_steps.h"
#include "exchange/windows/internet/screen_name_reminder.h"
#include "exchange/windows/openers.h"
#include "game/state.h"
#include "platform/qt/qt_generic_photos.h"
#include "platform/qt/qt_text.h"
#include "platform/text_helpers.h"
#include "store/files/file_error.h"
#include "store/files/file_error_report.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::exchange {

namespace {

constexpr char kTitle[] = "Connect To Internet Baseball Session";
constexpr char kConnectionLost[] = "The connection to the host computer has ended. Check the address and select connect.";

// The QPointer turns null by itself if the window is ever destroyed, so callers test it before
// use. It is returned by reference because OpenBBINTERNETclient also assigns to it.
QPointer<BBINTERNETclient>& Instance() {
  static QPointer<BBINTERNETclient> window;
  return window;
}

// Assigning {} puts each table back to its default values, so no lineup from an earlier game is
// left when a call starts.
void ClearLineup() {
  game::GameCounts& c = game::Game().Counts;
  c.BattingOrder = {};
  c.BattingOrderPosition = {};
  c.Fielders = {};
}

}  // namespace

BBINTERNETclient::BBINTERNETclient(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("BBINTERNETclient");
  setWindowTitle(kTitle);
  auto* picture = new QLabel(this);
  picture->setObjectName("Picture");
  picture->setPixmap(platform::GenericPhotoPicture(platform::GenericPhoto::LeftBatter, QSize(72, 96)));
  screenName_ = new QLineEdit(this);
  screenName_->setObjectName("MyScreenText");
  screenName_->setMaxLength(20);
  address_ = new QLineEdit(this);
  address_->setObjectName("IPText");
  connect_ = new QPushButton("Connect", this);
  connect_->setObjectName("CONNECTCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CANCELCommand");
  message_ = new QLabel(this);
  message_->setObjectName("MESSAGELabel");
  message_->setWordWrap(true);
  auto* form = new QFormLayout;
  form->addRow("Screen Name", screenName_);
  form->addRow("Host Address", address_);
  auto* top = new QHBoxLayout;
  top->addWidget(picture);
  top->addLayout(form, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(connect_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(message_);
  layout->addLayout(buttons);
  resize(460, 220);
  // textEdited fires for the user's typing but not for setText, so filling the field in Activate
  // does not write the setup file.
  connect(screenName_, &QLineEdit::textEdited, this, &BBINTERNETclient::ScreenNameChanged);
  connect(connect_, &QPushButton::clicked, this, &BBINTERNETclient::Connect);
  connect(cancel, &QPushButton::clicked, this, &BBINTERNETclient::Cancel);
}

BBINTERNETclient::~BBINTERNETclient() = default;

void BBINTERNETclient::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Activate();
}

void BBINTERNETclient::Activate() {
  engine::InitializeGame();
  store::Sides().SidePlayers = {};
  connect_->setEnabled(true);
  address_->clear();
  message_->setText("Enter IP address of host computer and select connect.");
  activating_ = true;
  screenName_->setText(platform::ToQString(store::Setup().ScreenName.Str()));
  activating_ = false;
  // The question waits until the window stands on screen; once answered,
  // the window is in front again, though the box was the main window's and
  // handed it the keyboard.
  QTimer::singleShot(0, this, [this] {
    // The timer fires on a later pass of the event loop, when the window may already be hidden
    // again; no question is asked then.
    if (!isVisible()) return;
    RemindOfScreenName(kTitle);
    // The window may have been hidden while the question stood open, and must not be pulled to the
    // front in that case.
    if (!isVisible()) return;
    raise();
    activateWindow();
  });
}

// Each edit is stored and written to the setup file at once. The stored copy is trimmed but the
// field is not, so a space typed between two words survives until the second word follows. The
// name is set before the save, so a failed save is reported and the new name still holds in
// memory.
void BBINTERNETclient::ScreenNameChanged() {
  if (activating_) return;
  store::Setup().ScreenName.Set(platform::Trimmed(platform::FromQString(screenName_->text())));
  try {
    store::SaveSetupFile();
  } catch (const store::FileError& error) {
    store::ShowFileError(error, kTitle);
  }
}

// The game and lineup are reset before the call goes out, even if CallHost then reports false. In
// that case the button stays enabled for another try; otherwise it stays disabled until
// ConnectionEnded or the next show.
void BBINTERNETclient::Connect() {
  engine::InitializeGame();
  ClearLineup();
  if (!CallHost(platform::FromQString(screenName_->text()), platform::FromQString(address_->text()))) return;
  connect_->setEnabled(false);
  message_->setText("Locating host computer...");
}

// hide() sends no close event, so closeEvent does not run here and the call has to be ended first.
void BBINTERNETclient::Cancel() {
  CancelCall();
  hide();
}

// Must hide and not close: closeEvent would shut the link that has just been accepted.
void BBINTERNETclient::CallAccepted() {
  message_->setText("Call Accepted!");
  hide();
}

void BBINTERNETclient::ConnectionEnded() {
  connect_->setEnabled(true);
  message_->setText(kConnectionLost);
}

void JoinWindowCallAccepted() {
  if (BBINTERNETclient* window = Instance()) window->CallAccepted();
}

// A hidden window is passed over, because Activate enables the button and resets the message at
// the next show anyway.
void JoinWindowConnectionEnded() {
  if (BBINTERNETclient* window = Instance(); window != nullptr && window->isVisible()) window->ConnectionEnded();
}

void BBINTERNETclient::closeEvent(QCloseEvent* event) {
  RemoteLink().Close();
  QWidget::closeEvent(event);
}

void OpenBBINTERNETclient() {
  if (Instance() == nullptr) Instance() = new BBINTERNETclient();
  Instance()->show();
  Instance()->raise();
}

}  // namespace zephra::exchange
