#pragma once

#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;

namespace zephra::teams {

class RosterManagerGrid;

// The "Manager" tab of the roster window's main tab strip for the side in
// `CurrentSide`: the lineup rules, the next lineups against each hand, the
// daily lineup of the next game with the next ten starters. The roster
// window shows the roster count beside it.
class RosterManagerTab : public QWidget {
 public:
  explicit RosterManagerTab(QWidget* parent);

  // `DisplayManagerTab`.
  void DisplayManagerTab();
  // `ManagerMenuRoutine`: writes the side team's manager records, then
  // opens its manager preferences; `readBack` reads the records back
  // afterwards. Repaints the roster window through `Repaint`. False when
  // the preferences may not open now.
  bool ManagerMenuRoutine(bool readBack);

  // Repaints the roster window after the manager preferences closed;
  // this tab alone until the window sets it.
  std::function<void()> Repaint;

  // Lays the rules beside the next lineups when `width` holds both, else
  // above them, else everything in one column, so a narrow window scrolls
  // the page down, not sideways.
  void ArrangeFor(int width);

 private:
  void ShowFailure();
  // The two substitution boxes: greyed while saved lineups are never altered.
  void ShowSubstitutionBoxes(bool neverAlter);

  QWidget* rules_;
  QWidget* daily_;
  int arrangement_ = -1;
  int viewWidth_ = 0;
  QCheckBox* paceCheck_;
  QCheckBox* strictCheck_;
  QCheckBox* tiredCheck_;
  QCheckBox* rotateCheck_;
  QListWidget* vsLeftList_;
  QListWidget* vsRightList_;
  std::array<RosterManagerGrid*, 3> nextGrids_{};
  QLabel* nextMessage_;
  QLabel* dateLabel_;
  QLabel* upcomingLabel_;
  QLabel* noDailyLabel_;
  RosterManagerGrid* dailyGrid_;
  RosterManagerGrid* startersGrid_;
  bool suppressListClicks_ = false;
};

}  // namespace zephra::teams
