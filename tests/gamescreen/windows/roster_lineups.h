#pragma once

#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "platform/qt/qt_modal.h"
#include "store/state/cursors.h"
#include "store/setup/edition.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/recording/recording_dialogs.h"
#include "support/windows/roster_hints_seen.h"

namespace zephra::gamescreen {

// The roster screen the game window opens before the first pitch: the
// people's sides get "Computer Lineup", one side after the other in the
// order given (a side's lineup follows the other's starter), then "Ok"
// starts the game. The roster's one-time hints are marked seen; its
// questions are answered Yes and its notices set aside.
inline void SetLineupsOnRoster(test::RecordingDialogs& dialogs, std::initializer_list<int> sides) {
  test::MarkRosterHintsSeen();
  store::SaveSetupFile();
  platform::ActOnNextModal([&dialogs, order = std::vector<int>(sides)](QWidget* roster) {
    const std::size_t before = dialogs.shown.size();
    const auto kept = dialogs.yesNoAnswers;
    dialogs.yesNoAnswers.assign(8, true);
    for (int side : order) {
      store::Cursor().CurrentSide = side;
      store::Cursor().CurrentTeam = store::Sides().SideTeam[side];
      roster->findChild<QPushButton*>("ComputerCommand")->click();
    }
    roster->findChild<QPushButton*>("Command1")->click();
    if (roster->isVisible()) {
      ADD_FAILURE() << "the roster stayed open";
      roster->hide();
    }
    dialogs.shown.resize(before);
    dialogs.yesNoAnswers = kept;
  });
}

}  // namespace zephra::gamescreen
