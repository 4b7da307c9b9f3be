#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace zephra::exchange {

// "Incoming Internet Call": opening it starts the listening when nothing
// listens; a caller's name and address enable "Accept Call" and "Decline
// Call". Closing it ends the listening; hiding does not.
class BBINTERNEThost : public QWidget {
 public:
  explicit BBINTERNEThost(QWidget* parent = nullptr);
  ~BBINTERNEThost() override;

  // The call waiting: shown with both buttons enabled.
  void ShowCall(std::string_view name, std::string_view address);
  // "Waiting For Incoming Call..", both buttons disabled.
  void Waiting();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Accept();
  void Decline();

  QLabel* message_ = nullptr;
  QPushButton* accept_ = nullptr;
  QPushButton* decline_ = nullptr;
};

// The host window, when it is open, shows the call waiting, or waits again
// when a caller not yet taken is gone.
void HostWindowShowsCall(std::string_view name, std::string_view address);
void HostWindowWaits();

}  // namespace zephra::exchange
