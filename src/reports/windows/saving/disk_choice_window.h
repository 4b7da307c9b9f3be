#pragma once

#include <QDialog>

#include "reports/report_save.h"

namespace zephra::reports {

// `BBDISKCHOICE`: overwrite, add to or leave a file that already holds
// something. Closing it leaves the file as "&Cancel" does.
class BBDISKCHOICE : public QDialog {
 public:
  BBDISKCHOICE();
  DiskChoice Answer() const { return answer_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Choose(DiskChoice answer);

  DiskChoice answer_ = DiskChoice::Cancel;
};

}  // namespace zephra::reports
