#pragma once

#include <QWidget>
#include <vector>

#include "teams/manager_files/manager_mail.h"

class QListWidget;

namespace zephra::teams {

// `BBEMAILGAMEPLAN`, "Email Manager": the address-book members a double
// click mails the current team's manager file to.
class BBEMAILGAMEPLAN : public QWidget {
 public:
  BBEMAILGAMEPLAN();

  void Form_Activate();
  void List1_DblClick(int row);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QListWidget* list1_ = nullptr;
  std::vector<ManagerMailMember> members_;  // by list row
};

// The roster's "Email Manager": the mail window when some member has an
// address, else "Your Address Book Is Empty!".
void EmailManager();

}  // namespace zephra::teams
