#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zephra::exchange {

// "Connect To Internet Baseball Session": the screen name, the host's
// address, "Connect" and "Cancel". It prepares itself on every activation.
class BBINTERNETclient : public QWidget {
 public:
  explicit BBINTERNETclient(QWidget* parent = nullptr);
  ~BBINTERNETclient() override;

  // The host took the call: "Call Accepted!" and the window hides.
  void CallAccepted();
  // The call or the connection ended: "Connect" again, and why.
  void ConnectionEnded();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Activate();
  void ScreenNameChanged();
  void Connect();
  void Cancel();

  QLineEdit* screenName_ = nullptr;
  QLineEdit* address_ = nullptr;
  QPushButton* connect_ = nullptr;
  QLabel* message_ = nullptr;
  bool activating_ = false;
};

// The join window, when it is open, takes the accepted call.
void JoinWindowCallAccepted();
// The join window, when it is open, is ready to call again.
void JoinWindowConnectionEnded();

}  // namespace zephra::exchange
