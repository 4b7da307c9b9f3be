#pragma once

#include <QWidget>

#include "teams/windows/parks/park_form.h"

namespace zephra::teams {

// `BBBALLPARKINFO`, "Ballpark Info": the park of the game in progress and
// its factors of one season, read only.
class BBBALLPARKINFO : public QWidget {
 public:
  BBBALLPARKINFO();

  void Form_Activate();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  ParkForm form_;
};

}  // namespace zephra::teams
