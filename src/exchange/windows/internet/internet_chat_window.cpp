/*
 * Keeps one chat window for internet games, showing both managers, the lines exchanged and a lamp
 * for whose turn it is to call. Incoming lines arrive through the service table and reach AddLine,
 * which brings the window up; outgoing text passes through the shared connection state to
 * SendChat. BringUp refreshes the managers and lamp from the current game. The typing flag and the
 * narration setting live in shared state, so the handlers here must keep them current.
 */
#include "exchange/windows/internet/internet_chat_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "exchange/internet_play/chat.h"
#include "exchange/internet/connection_state.h"
#include "exchange/internet/internet_services.h"
#include "exchange/windows/openers.h"
#include "game/helpers/play_list_focus.h"
#include "game/state.h"
#include "platform/qt/qt_generic_photos.h"
#include "platform/qt/qt_picture_box.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/services/qt_color_chooser.h"
#include "platform/text_helpers.h"
#include "store/files/file_error.h"
#include "store/files/file_error_report.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::exchange {

namespace {

constexpr char kTitle[] = "Zephra Baseball Chat";
constexpr int kListedBeforeScrolling = 5;
constexpr int kImageWidth = 90;

// The QPointer becomes null by itself if the window is deleted, so no caller is left with a
// dangling pointer.
QPointer<BBInternetChat>& Instance() {
  static QPointer<BBInternetChat> window;
  return window;
}

// Creates the window when there is none; code that must not create one asks Instance instead.
BBInternetChat& Window() {
  if (Instance() == nullptr) Instance() = new BBInternetChat();
  return *Instance();
}

// A file error is reported here and does not escape into the Qt signal handler that called. The
// changed setting stays in memory even when saving fails.
void SaveSetup() {
  try {
    store::SaveSetupFile();
  } catch (const store::FileError& error) {
    store::ShowFileError(error, kTitle);
  }
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

BBInternetChat::BBInternetChat(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("BBInternetChat");
  setWindowTitle(kTitle);
  auto* managers = new QGridLayout;
  for (int side = 1; side <= 2; ++side) {
    // A reference to the array slot, so the assignment below fills it. The side number is the
    // index itself, and slot 0 is left untouched.
    QLabel*& name = names_[static_cast<std::size_t>(side)];
    name = new QLabel("Manager", this);
    name->setObjectName(QString("ManagerName(%1)").arg(side));
    name->setAlignment(Qt::AlignCenter);
    // Lets the label paint its own background; without it the team colour set in DisplayManager
    // might not be seen.
    name->setAutoFillBackground(true);
    QLabel*& image = images_[static_cast<std::size_t>(side)];
    image = new QLabel(this);
    image->setObjectName(QString("ManagerImage(%1)").arg(side));
    image->setAlignment(Qt::AlignCenter);
    managers->addWidget(image, 0, side - 1);
    managers->addWidget(name, 1, side - 1);
  }
  lamp_ = new QFrame(this);
  lamp_->setObjectName("ControlShape");
  lamp_->setFixedSize(14, 14);
  list_ = new QListWidget(this);
  list_->setObjectName("ChatList");
  text_ = new QLineEdit(this);
  text_->setObjectName("ChatText");
  narrator_ = new QCheckBox("Narrate Incoming Messages", this);
  narrator_->setObjectName("NarratorCheck");
  // Set before toggled is connected further down, so restoring the saved choice does not write the
  // setup file again.
  narrator_->setChecked(store::Setup().ChatNarrateIncomingMessages != 0);
  QPushButton* send = Button("SENDCommand", "&Send", this);
  send->setDefault(true);
  QPushButton* hideButton = Button("HIDECommand", "&Hide", this);
  QPushButton* clear = Button("CLEARCommand", "&Clear", this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lamp_);
  buttons->addWidget(narrator_);
  buttons->addStretch();
  buttons->addWidget(send);
  buttons->addWidget(hideButton);
  buttons->addWidget(clear);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(managers);
  layout->addWidget(list_, 1);
  layout->addWidget(text_);
  layout->addLayout(buttons);
  resize(480, 520);
  // textEdited reports the user's edits but not changes made by code, so clearing the field in
  // Send or Clear does not raise the typing flag again.
  connect(text_, &QLineEdit::textEdited, this, [] { Connection().ChatTyping = true; });
  connect(text_, &QLineEdit::returnPressed, this, &BBInternetChat::Send);
  connect(send, &QPushButton::clicked, this, &BBInternetChat::Send);
  connect(hideButton, &QPushButton::clicked, this, &BBInternetChat::HideChat);
  connect(clear, &QPushButton::clicked, this, &BBInternetChat::Clear);
  connect(narrator_, &QCheckBox::toggled, this, &BBInternetChat::NarratorChanged);
}

BBInternetChat::~BBInternetChat() = default;

// Shown anew or brought up while it stays open from the last game of a
// session, it shows the managers of the game now played.
void BBInternetChat::BringUp() {
  show();
  raise();
  Activate();
}

void BBInternetChat::Activate() {
  const game::GameState& g = game::Game();
  // The test for a side above 0 keeps an unset local side from matching a turn side that is also
  // 0.
  const bool myTurn = g.LocalInternetSide > 0 && g.LocalInternetSide == Connection().CallTurnSide;
  const bool connected = g.IsInternetHost || g.IsInternetClient;
  lamp_->setVisible(connected);
  // Green when this machine's side is to call, red otherwise. The colour is set even while the
  // lamp is hidden.
  lamp_->setStyleSheet(QString("background: %1; border-radius: 7px;").arg(myTurn ? "#00c000" : "#e00000"));
  DisplayManager(1);
  DisplayManager(2);
}

void BBInternetChat::DisplayManager(int side) {
  store::SetPlayerPhotoFolder();
  QLabel* name = names_[static_cast<std::size_t>(side)];
  QLabel* image = images_[static_cast<std::size_t>(side)];
  const int team = store::Sides().SideTeam[side];
  // Without a valid team the name and picture keep what they showed before.
  if (team < 1 || team > store::kMaxTeamNumber) return;
  const store::TeamRecord& t = store::Teams(team);
  // Ten wins and five losses read "10-5", on the line below the manager's name.
  const std::string record = std::to_string(t.Wins) + "-" + std::to_string(t.Losses);
  name->setText(platform::ToQString(t.ManagerName.Str() + "\n" + record));
  // A team without colours of its own (both alike) reads black on white.
  const bool ownColours = t.HomeForeColor != t.HomeBackColor;
  QPalette colours = name->palette();
  colours.setColor(QPalette::WindowText, ownColours ? platform::ToQColor(t.HomeForeColor) : QColor(Qt::black));
  colours.setColor(QPalette::Window, ownColours ? platform::ToQColor(t.HomeBackColor) : QColor(Qt::white));
  name->setPalette(colours);
  QPixmap picture;
  // The picture stays null both when no photo is found and when the file cannot be loaded, so one
  // test below covers the two cases.
  if (const auto file = ChatManagerPhoto(side, store::Folders().PhotoFolder)) {
    if (const auto loaded = platform::LoadPicture(*file)) picture = *loaded;
  }
  if (picture.isNull()) {
    picture = platform::GenericPhotoPicture(side == 1 ? platform::GenericPhoto::RightBatter
                                                      : platform::GenericPhoto::LeftBatter,
                                            QSize(kImageWidth, kImageWidth * 4 / 3));
  }
  // The height follows the picture's proportions: 180 by 240 becomes 90 by 120.
  image->setPixmap(picture.scaledToWidth(kImageWidth, Qt::SmoothTransformation));
  image->setVisible(true);
}

void BBInternetChat::AddLine(std::string_view line, bool incoming) {
  list_->addItem(platform::ToQString(line));
  SelectLastWhenLong();
  // Lines not marked incoming end here, so they neither beep nor raise the window.
  if (!incoming) return;
  QApplication::beep();
  BringUp();
  QApplication::beep();
}

void BBInternetChat::SelectLastWhenLong() {
  // Making the last row current scrolls it into view. With six lines row 5 is selected; with five
  // or fewer the selection is left as it is.
  if (list_->count() > kListedBeforeScrolling) list_->setCurrentRow(list_->count() - 1);
}

void BBInternetChat::Send() {
  // SendChat takes no argument, so the trimmed text must be in the connection state before the
  // call.
  Connection().ChatOutText = platform::Trimmed(platform::FromQString(text_->text()));
  SendChat();
  text_->clear();
  const game::GameState& g = game::Game();
  // With no connection as host or client, a beep tells the user so; the entry field has been
  // cleared by then all the same.
  if (!g.IsInternetHost && !g.IsInternetClient) {
    QApplication::beep();
  } else {
    SelectLastWhenLong();
  }
  Connection().ChatTyping = false;
  raise();
}

void BBInternetChat::HideChat() {
  // Hiding saves the narration choice too, as well as each toggle of the box.
  store::Setup().ChatNarrateIncomingMessages = narrator_->isChecked() ? 1 : 0;
  SaveSetup();
  Connection().ChatTyping = false;
  lower();
  // Hands the focus to the play list before the window disappears.
  game::FocusPlayList();
  hide();
}

void BBInternetChat::Clear() {
  // An emptied entry field no longer counts as typing, so the flag goes down with it.
  Connection().ChatTyping = false;
  text_->clear();
  list_->clear();
  game::FocusPlayList();
}

void BBInternetChat::NarratorChanged() {
  store::Setup().ChatNarrateIncomingMessages = narrator_->isChecked() ? 1 : 0;
  SaveSetup();
}

void BBInternetChat::ShowConnectionClosed() {
  // The next Activate sets colour and visibility anew, so this lasts until the window is brought
  // up again.
  lamp_->setStyleSheet("background: black; border-radius: 7px;");
  lamp_->setVisible(false);
}

void ShowChatConnectionClosed() {
  // Asks Instance, so a closing connection does not create a chat window just to turn off its
  // lamp.
  if (BBInternetChat* window = Instance()) window->ShowConnectionClosed();
}

void InstallChatWindow() {
  // Installing creates no window; the first chat line does, through Window.
  InternetServiceTable().ShowChatLine = [](std::string_view line, bool incoming) { Window().AddLine(line, incoming); };
}

void OpenBBInternetChat() {
  Window().BringUp();
}

}  // namespace zephra::exchange
