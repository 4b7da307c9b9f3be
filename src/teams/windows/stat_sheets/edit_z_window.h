#pragma once

#include <QWidget>

namespace zephra::teams {

// `BbEditZ`, "Edit Real or Replay Statistics?": chooses the stat set the
// next statistics sheet edits. Closed without a choice, the set stays.
class BbEditZ : public QWidget {
 public:
  BbEditZ();
};

}  // namespace zephra::teams
