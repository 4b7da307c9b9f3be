#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

// The draft window stays loaded for the whole run, as it does in the
// program, and keeps the filters an earlier test chose: this sets them all
// to list every free agent, the age limit aside.
namespace zephra::test {

inline void ListEveryFreeAgent(QWidget& draft) {
  for (const char* box : {"SearchText", "AbbrevText", "FirstYearText", "LastYearText"}) {
    draft.findChild<QLineEdit*>(box)->clear();
  }
  draft.findChild<QCheckBox*>("ComboSearchCheck")->setChecked(false);
  for (const char* list : {"PlayerList", "BatsList", "ThrowsList", "BattingMin", "PitchingMin", "DisplayList"}) {
    draft.findChild<QComboBox*>(list)->setCurrentIndex(0);
  }
}

}  // namespace zephra::test
