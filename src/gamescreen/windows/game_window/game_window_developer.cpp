/*
 * Builds a hidden panel on the game canvas whose boxes and error check write straight into the
 * game state's forced results, and adds two shortcuts that open forcing tools only while
 * DeveloperMode() holds. The panel's visibility is kept twice, in the widget and in
 * ForcedResult.Visible, so opening, closing and the step before a play change both together. That
 * step finds the panel and its "Hide" check by object name, so it does nothing until the controls
 * have been built.
 */
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "game/state.h"
#include "gamescreen/developer/developer_hooks.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/windows/forced_result_window.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "platform/qt/qt_text.h"

namespace zephra::gamescreen {

namespace {

// A box of the panel writes its text into the forced entry it stands for.
template <std::size_t N>
QLineEdit* EntryBox(QWidget* panel, const char* name, game::FixedLine<N>& entry) {
  auto* box = new QLineEdit(panel);
  box->setObjectName(name);
  // The lambda keeps a reference to the entry, which must therefore outlive the panel. The panel
  // is the connection's context, so the link ends when the panel is destroyed.
  QObject::connect(box, &QLineEdit::textChanged, panel,
                   [&entry](const QString& text) { entry = platform::FromQString(text); });
  return box;
}

}  // namespace

void BBPLAYGAME::BuildDeveloperControls() {
  game::ForcedResultPanel& forced = game::Game().ForcedResult;
  forced.Visible = false;
  auto* panel = new QFrame(canvas_);
  panel->setObjectName("FakeResultsFrame");
  panel->setFrameShape(QFrame::Box);
  panel->setAutoFillBackground(true);
  panel->hide();
  auto* grid = new QGridLayout(panel);
  const char* captions[] = {"Key", "L/R", "S/M/L/+"};
  // The captions fill columns 1 to 3 of row 0; column 0, above the FakeText box, has none.
  for (int i = 0; i < 3; ++i) grid->addWidget(new QLabel(captions[i], panel), 0, i + 1);
  QLineEdit* result = EntryBox(panel, "FakeText", forced.FakeText);
  grid->addWidget(result, 1, 0);
  grid->addWidget(EntryBox(panel, "FakeFielderText", forced.FakeFielderText), 1, 1);
  grid->addWidget(EntryBox(panel, "FakeLocationText", forced.FakeLocationText), 1, 2);
  grid->addWidget(EntryBox(panel, "FakeFlyballGrounderText", forced.FakeFlyballGrounderText), 1, 3);
  auto* error = new QCheckBox("+E", panel);
  error->setObjectName("ThrowingErrorCheck");
  connect(error, &QCheckBox::toggled, this, [](bool on) { game::Game().ForcedResult.ForcedErrorChecked = on; });
  grid->addWidget(error, 2, 0);
  auto* hide = new QCheckBox("Hide", panel);
  hide->setObjectName("FakeHideBeforePlayCheck");
  grid->addWidget(hide, 2, 1);
  const auto button = [&](const char* name, const char* caption, int column) {
    auto* b = new QPushButton(caption, panel);
    b->setObjectName(name);
    grid->addWidget(b, 3, column);
    return b;
  };
  connect(button("FakeThreeOutsCommand", "3 Outs", 0), &QPushButton::clicked, this, [this] {
    ForceThreeOuts();
    RefreshGameScreen();
  });
  connect(button("ClearAltLCommand", "Clear", 1), &QPushButton::clicked, this, [this, panel] {
    // Clearing a box that holds text fires textChanged, and that empties the forced entry behind
    // it, so the entries need no separate reset here.
    for (QLineEdit* box : panel->findChildren<QLineEdit*>()) box->clear();
    ClearForcedInning();
    RefreshGameScreen();
    DisplayOutcomeAnalysis();
    ApplyTable();
  });
  connect(button("CloseFakeCommand", "X", 3), &QPushButton::clicked, this, [panel] {
    panel->hide();
    game::Game().ForcedResult.Visible = false;
  });

  auto* popUp = new QAction("&Forced Results Pop-up", this);
  popUp->setObjectName("ForcedResultsAltFCommand");
  popUp->setShortcut(QKeySequence("Alt+F"));
  connect(popUp, &QAction::triggered, this, [] {
    if (DeveloperMode()) OpenBBAltFakeForm();
  });
  auto* league = new QAction("&League Force Results", this);
  league->setObjectName("ForceResultsCommand");
  league->setShortcut(QKeySequence("Alt+L"));
  connect(league, &QAction::triggered, this, [panel] {
    // The mode is asked at each trigger, so the action can stay on the window while the mode is
    // off.
    if (!DeveloperMode()) return;
    panel->adjustSize();
    panel->raise();
    panel->show();
    game::Game().ForcedResult.Visible = true;
  });
  // Adding the actions to the window itself makes their shortcuts work without a menu entry.
  addAction(popUp);
  addAction(league);
}

// "Hide" takes the panel away before each play is shown.
void BBPLAYGAME::HideForcedPanelBeforePlay() {
  auto* hide = canvas_->findChild<QCheckBox*>("FakeHideBeforePlayCheck");
  if (hide == nullptr || !hide->isChecked()) return;
  canvas_->findChild<QWidget*>("FakeResultsFrame")->hide();
  game::Game().ForcedResult.Visible = false;
}

}  // namespace zephra::gamescreen
