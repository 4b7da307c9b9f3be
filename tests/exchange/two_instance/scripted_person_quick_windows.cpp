// The quick substitution windows as the person answers them: the first man
// the Quick Pinch Runner window lists, the Quick Bullpen window as the
// hurt-pitchers game has him answer it, the first man of the Quick Fielder
// window already in the lineup (else its first), and in the double-switch
// box the spot of a man who holds no position (else the first it offers).
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <string>
#include <utility>

#include "exchange/two_instance/person_windows.h"
#include "exchange/two_instance/scripted_person.h"
#include "game/state.h"
#include "support/windows/window_shot.h"

namespace zephra::test {

namespace {

constexpr int kPinchHitter = 11;
constexpr int kPinchRunner = 12;

std::string OneLine(QString text) { return text.replace('\n', " / ").toStdString(); }

}  // namespace

// A window is answered once: while his pick in it is carried out, only a
// window it opens is his to answer.
bool ScriptedPerson::LookAtQuickWindows() {
  using Answer = void (ScriptedPerson::*)(QWidget*);
  static constexpr std::pair<const char*, Answer> kWindows[] = {
      {"BBDoubleSwitchQuickBox", &ScriptedPerson::ChooseSpot},
      {"BBQUICKBULLPEN", &ScriptedPerson::ChooseReliever},
      {"BBQUICKFIELDER", &ScriptedPerson::ChooseFielder},
      {"BBQuickPinchRunner", &ScriptedPerson::ChoosePinchRunner}};
  for (const auto& [name, answer] : kWindows) {
    QWidget* window = Shown(name);
    if (window == nullptr || window == choosingIn_) continue;
    Do([this, window, answer] {
      if (!window->isVisible()) return;
      QWidget* outer = std::exchange(choosingIn_, window);
      (this->*answer)(window);
      choosingIn_ = outer;
    });
    return true;
  }
  return false;
}

void ScriptedPerson::ChoosePinchRunner(QWidget* bench) {
  auto* grid = bench->findChild<QTableWidget*>("PinchList");
  auto* hint = bench->findChild<QLabel*>("Label3");
  const int rows = grid != nullptr ? grid->rowCount() : 0;
  Note("quick pinch runner: " + (hint != nullptr ? OneLine(hint->text()) : std::string()) + "; " +
       std::to_string(rows) + " on the bench");
  looking_ = true;
  SaveWindowShots(*bench, role_ == Role::Host ? "two_instance_host_pinch_runner" : "two_instance_remote_pinch_runner");
  looking_ = false;
  if (rows == 0) {
    Click(bench, "Command1");
    return;
  }
  Note("pinch runner chosen: " + grid->item(0, 0)->text().toStdString());
  emit grid->cellDoubleClicked(0, 0);
}

void ScriptedPerson::ChooseFielder(QWidget* fielders) {
  auto* list = fielders->findChild<QListWidget*>("FIELDERlist");
  auto* position = fielders->findChild<QLabel*>("POLabel");
  if (list == nullptr || list->count() == 0) {
    Note("quick fielder: nobody offered");
    Click(fielders, "Command1");
    return;
  }
  int row = 0;
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->text().startsWith('*')) {
      row = i;
      break;
    }
  }
  Note("quick fielder:" + (position != nullptr ? position->text().toStdString() : std::string()) + "chosen " +
       list->item(row)->text().trimmed().toStdString());
  emit list->itemClicked(list->item(row));
}

void ScriptedPerson::ChooseSpot(QWidget* box) {
  const game::GameCounts& c = game::Game().Counts;
  const int mine = MySide();
  QPushButton* chosen = nullptr;
  for (int spot = 1; spot <= 9; ++spot) {
    auto* button = box->findChild<QPushButton*>(QString("SwitchCommand(%1)").arg(spot));
    if (button == nullptr || !button->isEnabled()) continue;
    const int held = c.BattingOrderPosition(mine, spot);
    if (chosen == nullptr || held == kPinchHitter || held == kPinchRunner) chosen = button;
    if (held == kPinchHitter || held == kPinchRunner) break;
  }
  if (chosen == nullptr) {
    Note("double switch: no spot offered");
    box->hide();
    return;
  }
  Note("double switch: " + chosen->text().toStdString());
  chosen->click();
}

}  // namespace zephra::test
