#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

namespace zephra::teams {

// `BBLEAGUERESETTOOLS`, "League Reset Tools": the reset pass and the team,
// availability, photo-name, year and partial-player tools of the open league.
class BBLEAGUERESETTOOLS : public QWidget {
 public:
  BBLEAGUERESETTOOLS();

  void RESETCommand_Click();            // "Begin Reset"
  void Command1_Click();                // "Execute Team Tools"
  void Command2_Click();                // "Execute Availability Tools"
  void Command3_Click();                // "Default Photo Names"
  void SetTeamBaseYearCommand_Click();  // "Edit Teams and Players"
  void Command4_Click();                // "Delete Partial Players"

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Form_Activate();
  bool Checked(const char* name) const;
  QCheckBox* Check(const char* name) const;
  // Runs a tool under the busy pointer, telling a file error instead of failing.
  template <class Tool>
  bool Run(Tool tool);
  // The same for a tool that asks before its work: it is handed the busy
  // pointer and turns it on and off itself.
  template <class Tool>
  bool RunAsking(Tool tool);

  QComboBox* pitcherRest_ = nullptr;
  QComboBox* year_ = nullptr;
  QComboBox* photoType_ = nullptr;
  QLabel* progress_ = nullptr;
};

}  // namespace zephra::teams
