/*
 * Asks what to do with a file that already exists. The three buttons all end in Choose, which
 * keeps the answer for the caller to read after the window has closed.
 */
#include "reports/windows/saving/disk_choice_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zephra::reports {

BBDISKCHOICE::BBDISKCHOICE() {
  setObjectName("BBDISKCHOICE");
  setWindowTitle("File Exists");
  auto* layout = new QVBoxLayout(this);
  auto* warning = new QLabel("Warning , this file already exists!", this);
  warning->setObjectName("WarningLabel");
  layout->addWidget(warning);
  struct Button {
    const char* Name;
    const char* Caption;
    DiskChoice Answer;
  };
  static constexpr Button kButtons[] = {{"OverwriteCommand", "&Overwrite file", DiskChoice::Output},
                                        {"AppendCommand", "&Add to existing file", DiskChoice::Append},
                                        {"CancelCommand", "&Cancel", DiskChoice::Cancel}};
  for (const Button& b : kButtons) {
    auto* button = new QPushButton(b.Caption, this);
    button->setObjectName(b.Name);
    layout->addWidget(button);
    // The answer is copied into the handler, so each button keeps its own after the loop.
    connect(button, &QPushButton::clicked, this, [this, answer = b.Answer] { Choose(answer); });
  }
  layout->addStretch(1);
  setMinimumWidth(320);
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
}

// Resets the answer at each showing, so closing the window without a button cannot return an
// earlier "Overwrite".
void BBDISKCHOICE::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  answer_ = DiskChoice::Cancel;
}

// Only the "&Cancel" button beeps; closing the window gives the same answer silently.
void BBDISKCHOICE::Choose(DiskChoice answer) {
  if (answer == DiskChoice::Cancel) QApplication::beep();
  answer_ = answer;
  hide();
}

}  // namespace zephra::reports
