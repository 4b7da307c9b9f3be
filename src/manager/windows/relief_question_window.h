#pragma once

#include <QDialog>
#include <string>

class QCheckBox;
class QLabel;

// The relief-pitcher question: confirms a pitching change and, where the
// rules allow, keeps the leaving pitcher in the game as designated hitter.
namespace zephra::manager {

class BBReliefPitcherQuestion : public QDialog {
  Q_OBJECT

 public:
  explicit BBReliefPitcherQuestion(QWidget* parent = nullptr);
  // Asks `question` about a change of the fielding side; true on "Ok".
  static bool Ask(const std::string& question);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Answer(bool ok);
  std::string question_;
  bool confirmed_ = false;
  QLabel* label_ = nullptr;
  QCheckBox* keepAsHitter_ = nullptr;
};

}  // namespace zephra::manager
