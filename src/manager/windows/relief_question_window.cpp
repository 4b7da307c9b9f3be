/*
 * Asks whether a pitching change should go ahead and can keep the leaving pitcher as a hitter. Ask
 * stores the question, runs the window modally and returns confirmed_, which Answer sets before
 * hiding the window. The texts are filled on showing, since one window serves every question.
 */
#include "manager/windows/relief_question_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/state.h"
#include "manager/dialogs/dialog_facts.h"
#include "manager/dialogs/hitter_questions.h"
#include "manager/windows/decision_window_parts.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"

namespace zephra::manager {

using platform::ToQString;

BBReliefPitcherQuestion::BBReliefPitcherQuestion(QWidget* parent) : QDialog(parent) {
  setObjectName("BBReliefPitcherQuestion");
  auto* layout = new QVBoxLayout(this);
  label_ = Named<QLabel>(this, "Label1");
  label_->setWordWrap(true);
  label_->setMinimumWidth(320);
  label_->setAlignment(Qt::AlignCenter);
  label_->setMinimumHeight(60);
  label_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  layout->addWidget(label_);
  keepAsHitter_ = Named<QCheckBox>(this, "LeavePitcherInToDHCheck");
  layout->addWidget(keepAsHitter_);
  layout->addStretch();
  auto* buttons = new QHBoxLayout();
  auto* ok = Named<QPushButton>(this, "OkCommand", "Ok");
  auto* cancel = Named<QPushButton>(this, "CancelCommand", "Cancel");
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { Answer(true); });
  connect(cancel, &QPushButton::clicked, this, [this] { Answer(false); });
}

bool BBReliefPitcherQuestion::Ask(const std::string& question) {
  static QPointer<BBReliefPitcherQuestion> window;
  if (window.isNull()) window = new BBReliefPitcherQuestion();
  window->question_ = question;
  // Starting from false makes a window that goes away without either button count as a no, and
  // keeps the previous answer from leaking into this one.
  window->confirmed_ = false;
  platform::RunModal(window);
  return window->confirmed_;
}

void BBReliefPitcherQuestion::showEvent(QShowEvent* event) {
  const int side = game::Game().Counts.FieldingSide;
  setWindowTitle(ToQString(dialogs::City(side) + " Pitching Change?"));
  label_->setText(ToQString(question_));
  PaintTeamColors(label_, side);
  // The tick is cleared at each showing so that a choice made for an earlier pitcher doesn't carry
  // over.
  keepAsHitter_->setChecked(false);
  const std::string offer = dialogs::PitcherToHitterOffer(side);
  keepAsHitter_->setText(ToQString(offer));
  // An empty offer hides the box, which also rules out the step in Answer.
  keepAsHitter_->setVisible(!offer.empty());
  QDialog::showEvent(event);
}

void BBReliefPitcherQuestion::Answer(bool ok) {
  confirmed_ = ok;
  // This must come before hide(): a child of a hidden dialog is no longer visible, so the test
  // would fail even for a ticked box.
  if (ok && keepAsHitter_->isVisible() && keepAsHitter_->isChecked()) {
    dialogs::KeepPitcherAsHitter(game::Game().Counts.FieldingSide);
  }
  hide();
}

}  // namespace zephra::manager
