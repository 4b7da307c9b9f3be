#pragma once

#include <QDialog>
#include <string>
#include <string_view>

class QFrame;
class QLabel;
class QPushButton;

// The replay window: the call on the field a side may challenge, with the
// chance it is reversed; "Challenge!" runs the review's suspense, after
// which the game decides and sends the ruling back to be shown here.
namespace zephra::manager {

class BBReplayChallenge : public QDialog {
  Q_OBJECT

 public:
  explicit BBReplayChallenge(QWidget* parent = nullptr);
  static BBReplayChallenge* Instance();
  // Offers the game's pending review modally; true when it is to be made.
  // An internet host first has the remote show it, and takes the remote
  // manager's decision for the remote's side.
  static bool Offer();
  // The internet remote's window for the review the host sent: it stays
  // until the host's outcome arrives.
  static void OfferFromHost();
  // The review's outcome, shown for a moment; white on black when `reversed`.
  static void ShowRuling(std::string_view caption, bool reversed);

  void DisplayChallengeForm();
  QSize sizeHint() const override { return {560, 330}; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override {}

 private:
  void ReplayChallengeYES();
  void ReplayChallengeNO();
  void ShowNotChallenged();
  bool TakeRemoteDecision();
  void AwaitOutcome();
  void Pause(double seconds);

  bool challenged_ = false;
  bool startsItself_ = false;
  bool remoteDecides_ = false;  // internet host: the remote's side may challenge
  std::string rulingName_;
  QLabel* big_ = nullptr;
  QLabel* question_ = nullptr;
  QLabel* ruling_ = nullptr;
  QLabel* chance_ = nullptr;
  QLabel* remaining_ = nullptr;
  QLabel* outcome_ = nullptr;
  QFrame* shape_ = nullptr;
  QLabel* teamImage_ = nullptr;
  QPushButton* challenge_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace zephra::manager
