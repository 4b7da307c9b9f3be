#pragma once

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// `BBDEFAULTMANAGERS`, "Default Manager": the ticked parts of the manager
// settings generated for the roster's club (scope "ONE") or for every
// league club (scope "ALL").
namespace zephra::manager {

struct DefaultManagerChoices;

class BBDEFAULTMANAGERS : public QWidget {
 public:
  BBDEFAULTMANAGERS();

  void Form_Activate();
  void Command1_Click();
  void CancelCommand_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowChoices(const DefaultManagerChoices& choices);
  DefaultManagerChoices Choices() const;

  std::array<QCheckBox*, 13> boxes_{};
  std::array<QComboBox*, 21> tendencies_{};
  std::array<QComboBox*, 6> roster_{};
  QComboBox* pullStarter_;
  QComboBox* pullReliever_;
  QComboBox* pullWhenTired_;
  QComboBox* starterEpc_;
  QComboBox* relieverEpc_;
  QLabel* applies_;
  QPushButton* generate_;
};

// Opens the window modally in the scope `DefaultManagerScope` holds.
void ShowBBDEFAULTMANAGERS();

}  // namespace zephra::manager
