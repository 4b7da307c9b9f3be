/*
 * Presents an incoming call to the hosting player and passes the answer to the connection steps.
 * The window moves between two states, waiting with both buttons off and a call shown with both
 * on, and either answer returns it to waiting and hides it. Closing it ends the hosting and
 * destroys the window, so the next opening builds a new one.
 */
#include "exchange/windows/internet/internet_host_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "exchange/internet/connection_steps.h"
#include "exchange/windows/openers.h"
#include "platform/qt/qt_generic_photos.h"
#include "platform/qt/qt_text.h"

namespace zephra::exchange {

namespace {

QPointer<BBINTERNEThost>& Instance() {
  static QPointer<BBINTERNEThost> window;
  return window;
}

}  // namespace

BBINTERNEThost::BBINTERNEThost(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("BBINTERNEThost");
  setWindowTitle("Incoming Internet Call");
  // Closing deletes the object, which sets the QPointer in Instance to null. hide() does not
  // trigger this, so the window survives an accepted or declined call.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* picture = new QLabel(this);
  picture->setObjectName("Picture");
  picture->setPixmap(platform::GenericPhotoPicture(platform::GenericPhoto::RightBatter, QSize(72, 96)));
  message_ = new QLabel(this);
  message_->setObjectName("MESSAGELABEL");
  message_->setWordWrap(true);
  message_->setMinimumWidth(320);
  accept_ = new QPushButton("Accept Call", this);
  accept_->setObjectName("ACCEPTCommand");
  decline_ = new QPushButton("Decline Call", this);
  decline_->setObjectName("DECLINECommand");
  auto* top = new QHBoxLayout;
  top->addWidget(picture);
  top->addWidget(message_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(accept_);
  buttons->addWidget(decline_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);
  connect(accept_, &QPushButton::clicked, this, &BBINTERNEThost::Accept);
  connect(decline_, &QPushButton::clicked, this, &BBINTERNEThost::Decline);
  // Qt buttons start enabled, so without this call they could be clicked with no caller waiting.
  Waiting();
}

BBINTERNEThost::~BBINTERNEThost() = default;

void BBINTERNEThost::Waiting() {
  message_->setText("Waiting For Incoming Call..");
  accept_->setEnabled(false);
  decline_->setEnabled(false);
}

// The address is optional: the name Joe alone gives " 'Joe' would like to join a game session. ",
// and an address would follow the name in brackets. show() brings back a window that an earlier
// answer has hidden.
void BBINTERNEThost::ShowCall(std::string_view name, std::string_view address) {
  std::string text = " '" + std::string(name) + "'";
  if (!address.empty()) text += " (" + std::string(address) + ")";
  message_->setText(platform::ToQString(text + " would like to join a game session. "));
  accept_->setEnabled(true);
  decline_->setEnabled(true);
  show();
  raise();
}

// Back to waiting before hiding, so that a later opening does not offer the answered call again.
// Decline does the same.
void BBINTERNEThost::Accept() {
  AcceptCall();
  Waiting();
  hide();
}

void BBINTERNEThost::Decline() {
  DeclineCall();
  Waiting();
  hide();
}

void BBINTERNEThost::closeEvent(QCloseEvent* event) {
  EndHosting();
  QWidget::closeEvent(event);
}

// The window is made before listening starts, because HostWindowShowsCall drops a call when there
// is no window to show it.
void OpenBBINTERNEThost() {
  if (Instance() == nullptr) Instance() = new BBINTERNEThost();
  // Listening ends only with the window; a connection lost since asks for it again.
  if (HostLink().ListeningPort() == 0) ListenForCalls();
  Instance()->show();
  Instance()->raise();
}

void HostWindowShowsCall(std::string_view name, std::string_view address) {
  if (BBINTERNEThost* window = Instance()) window->ShowCall(name, address);
}

void HostWindowWaits() {
  if (BBINTERNEThost* window = Instance()) window->Waiting();
}

}  // namespace zephra::exchange
