#pragma once

#include <QWidget>
#include <array>

#include "ratings/defaults/default_routine.h"

class QCheckBox;

namespace zephra::ratings {

// `BBDEFAULTRATINGSFORM`, "Generate Default Ratings": the rating steps to
// run over every player of the open league, ticked in a frame. Hidden, not
// destroyed, after use, so the ticks last the run of the program.
class BBDEFAULTRATINGSFORM : public QWidget {
 public:
  BBDEFAULTRATINGSFORM();

  DefaultRatingTicks Ticks() const;
  // Asks, then generates the ticked ratings and hides; No changes nothing.
  void GENERATECommand_Click();
  void CANCELCOMMAND_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::array<QCheckBox*, kDefaultRatingStepCount> boxes_{};
};

}  // namespace zephra::ratings
