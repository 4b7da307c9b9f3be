#pragma once

#include <QWidget>
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;

namespace zephra::exchange {

// "Zephra Baseball Chat": both managers with their records, colours and
// photos, the lines exchanged, the line being typed, and whether incoming
// lines are spoken.
class BBInternetChat : public QWidget {
 public:
  explicit BBInternetChat(QWidget* parent = nullptr);
  ~BBInternetChat() override;

  // A line added to the list; an incoming one brings the window up.
  void AddLine(std::string_view line, bool incoming);
  // `BBInternetChat.DisplayManager` for `side`.
  void DisplayManager(int side);
  // Its copy of the connection lamp: black and hidden.
  void ShowConnectionClosed();
  // Shown and brought to the front, its managers and lamp as they are now.
  void BringUp();

 private:
  void Activate();
  void Send();
  void HideChat();
  void Clear();
  void NarratorChanged();
  void SelectLastWhenLong();

  QListWidget* list_ = nullptr;
  QLineEdit* text_ = nullptr;
  QCheckBox* narrator_ = nullptr;
  QFrame* lamp_ = nullptr;
  std::array<QLabel*, 3> names_{};
  std::array<QLabel*, 3> images_{};
};

// Installs the chat window's line display in the internet layer's table;
// the window is made when the first line arrives.
void InstallChatWindow();
// The connection has closed: the chat window's lamp, when it is open, goes out.
void ShowChatConnectionClosed();

}  // namespace zephra::exchange
