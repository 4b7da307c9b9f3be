/*
 * Asks the person for the details of a steal, a pickoff or a squeeze in modal windows that are
 * kept and reused. Because a window outlives its showing, each showEvent clears the previous
 * answer and, where there is a list, refills it from the current base situation. The steal and
 * pickoff lists come from the base choice functions, which also turn the picked entry back into a
 * call. The caller finds the answer in the game's play calls once Ask returns.
 */
#include "gamescreen/windows/call_choice_windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "game/state.h"
#include "gamescreen/play_calling/base_choices.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"

namespace zephra::gamescreen {

namespace {

using platform::ToQString;

QPushButton* CancelButton(QDialog* window, QVBoxLayout* layout) {
  auto* cancel = new QPushButton("&Cancel", window);
  cancel->setObjectName("cancelCommand");
  layout->addWidget(cancel);
  return cancel;
}

QListWidget* BaseList(QDialog* window, QVBoxLayout* layout, const char* question) {
  layout->addWidget(new QLabel(question, window));
  auto* list = new QListWidget(window);
  list->setObjectName("BaseList");
  layout->addWidget(list);
  return list;
}

// Each window is made once and shown modally.
template <class Window>
Window* AskModally() {
  // There is one static per window type; QPointer turns null if the window is destroyed, so the
  // next call builds a new one instead of using a dangling pointer.
  static QPointer<Window> window;
  if (window.isNull()) window = new Window();
  platform::RunModal(window);
  return window;
}

}  // namespace

BBSTEAL::BBSTEAL(QWidget* parent) : QDialog(parent) {
  setObjectName("BBSTEAL");
  setWindowTitle("Stealing Bases");
  auto* layout = new QVBoxLayout(this);
  baseList_ = BaseList(this, layout, "Steal Which Base(s)?");
  connect(baseList_, &QListWidget::itemDoubleClicked, this, [this] { Chosen(); });
  // Mouse events of a list widget arrive at its viewport, so a filter on the list itself would
  // miss the double-clicks.
  baseList_->viewport()->installEventFilter(this);
  // Hiding without setting answered_ is what makes Ask return false.
  connect(CancelButton(this, layout), &QPushButton::clicked, this, [this] { hide(); });
}

// A double-click below the entries answers too: with the entry selected
// before, or with no runner going when none is.
bool BBSTEAL::eventFilter(QObject* watched, QEvent* event) {
  // Only clicks that hit no entry are taken here; a hit is left to itemDoubleClicked, so Chosen
  // runs once.
  if (watched == baseList_->viewport() && event->type() == QEvent::MouseButtonDblClick &&
      baseList_->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()) == nullptr) {
    Chosen();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

bool BBSTEAL::Ask() { return AskModally<BBSTEAL>()->answered_; }

void BBSTEAL::showEvent(QShowEvent* event) {
  answered_ = false;
  OpenStealChoice();
  baseList_->clear();
  for (const StealChoice& choice : StealChoices(game::Game().Counts.BaseSituation)) {
    baseList_->addItem(ToQString(choice.Text));
  }
  QDialog::showEvent(event);
}

void BBSTEAL::Chosen() {
  // Rebuilt from the same base situation that filled the list, so row numbers match the entries;
  // the order must stay the same in both places.
  const std::vector<StealChoice> choices = StealChoices(game::Game().Counts.BaseSituation);
  // The entry the person selected; the list's current row alone is only
  // where the keyboard stands.
  const QList<QListWidgetItem*> selected = baseList_->selectedItems();
  const int row = selected.isEmpty() ? -1 : baseList_->row(selected.front());
  // A null choice stands for no runner going, yet it still counts as an answer.
  ChooseSteal(row >= 0 && row < static_cast<int>(choices.size()) ? &choices[row] : nullptr);
  answered_ = true;
  hide();
}

BBPickoff::BBPickoff(QWidget* parent) : QDialog(parent) {
  setObjectName("BBPickoff");
  setWindowTitle("Choose Pickoff Base");
  auto* layout = new QVBoxLayout(this);
  baseList_ = BaseList(this, layout, "Pickoff Which Base?");
  // Key presses go to the focused list, so this filter sits on the list and not on its viewport;
  // showEvent gives it the focus.
  baseList_->installEventFilter(this);
  connect(baseList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    game::Game().Play.Calls.PickoffTargetBase = PickoffBaseOf(platform::FromQString(item->text()));
    closing_ = true;
    hide();
  });
  connect(CancelButton(this, layout), &QPushButton::clicked, this, [this] {
    game::Game().Play.Calls.PickoffTargetBase = 0;
    closing_ = true;
    hide();
  });
}

void BBPickoff::Ask() { AskModally<BBPickoff>(); }

void BBPickoff::showEvent(QShowEvent* event) {
  // Left true by the previous choice, so it must be cleared or the frame's close would be accepted
  // this time.
  closing_ = false;
  game::Game().Play.Calls.PickoffTargetBase = 0;
  baseList_->clear();
  for (std::string_view entry : PickoffChoices(game::Game().Counts.BaseSituation)) baseList_->addItem(ToQString(entry));
  baseList_->setFocus();
  QDialog::showEvent(event);
}

bool BBPickoff::eventFilter(QObject* watched, QEvent* event) {
  if (watched == baseList_ && event->type() == QEvent::KeyPress) {
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (text.size() == 1) {
      const int base = PickoffBaseForKey(text.at(0).toLatin1());
      if (base != 0) {
        game::Game().Play.Calls.PickoffTargetBase = base;
        closing_ = true;
        hide();
      }
    }
    // Every key press on the list is swallowed, matched or not, so arrows and Escape do nothing
    // there.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// The frame's close is refused: the base is chosen or cancelled.
void BBPickoff::closeEvent(QCloseEvent* event) {
  if (closing_) {
    QDialog::closeEvent(event);
    return;
  }
  QApplication::beep();
  event->ignore();
}

// QDialog calls this for Escape; not passing it on keeps the window open until a base is chosen or
// Cancel is clicked.
void BBPickoff::reject() { QApplication::beep(); }

BBSqueezeChoice::BBSqueezeChoice(QWidget* parent) : QDialog(parent) {
  setObjectName("BBSqueezeChoice");
  setWindowTitle("Squeeze Choice?");
  auto* layout = new QVBoxLayout(this);
  auto* safety = new QPushButton("Safety Squeeze", this);
  safety->setObjectName("SafetyCommand");
  auto* suicide = new QPushButton("Suicide Squeeze", this);
  suicide->setObjectName("SuicideCommand");
  layout->addWidget(safety);
  layout->addWidget(suicide);
  connect(safety, &QPushButton::clicked, this, [this] {
    game::Game().Play.Calls.Squeeze = game::SqueezeKind::Safety;
    hide();
  });
  connect(suicide, &QPushButton::clicked, this, [this] {
    game::Game().Play.Calls.Squeeze = game::SqueezeKind::Suicide;
    hide();
  });
}

void BBSqueezeChoice::Ask() { AskModally<BBSqueezeChoice>(); }

void BBSqueezeChoice::showEvent(QShowEvent* event) {
  // Closing the window without pressing a button therefore leaves no squeeze called.
  game::Game().Play.Calls.Squeeze = game::SqueezeKind::None;
  QDialog::showEvent(event);
}

}  // namespace zephra::gamescreen
