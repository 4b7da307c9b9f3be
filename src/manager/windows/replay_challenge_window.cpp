#include "manager/windows/replay_challenge_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "game/game_view.h"
#include "game/state.h"
#include "manager/dialogs/base_coach_lines.h"
#include "manager/dialogs/dialog_facts.h"
#include "manager/dialogs/replay_review_texts.h"
#include "manager/windows/decision_window_parts.h"
#include "platform/qt/qt_text.h"
#include "platform/waits.h"

namespace zephra::manager {

namespace {

using platform::ToQString;

constexpr const char* kWhiteOnBlack = "color: white; background-color: black;";
constexpr const char* kBlackOnWhite = "color: black; background-color: white;";

QLabel* Caption(QWidget* parent, const char* name, const char* text, int larger) {
  auto* label = Named<QLabel>(parent, name, text);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  QFont font = label->font();
  font.setBold(larger > 0);
  font.setPointSize(font.pointSize() + larger);
  label->setFont(font);
  label->setMargin(3);
  return label;
}

}  // namespace

BBReplayChallenge::BBReplayChallenge(QWidget* parent) : QDialog(parent) {
  setObjectName("BBReplayChallenge");
  setWindowTitle("Challenge The Ruling On The Field?");
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout();
  teamImage_ = Named<QLabel>(this, "TeamImage");
  teamImage_->setFixedWidth(70);
  big_ = Caption(this, "BigReplayLabel", "REPLAY", 8);
  shape_ = Named<QFrame>(this, "ChallengeShape");
  shape_->setFixedSize(16, 16);
  top->addWidget(teamImage_);
  top->addWidget(big_, 1);
  top->addWidget(shape_, 0, Qt::AlignTop);
  layout->addLayout(top);
  question_ = Caption(this, "TeamChallengeTheRulingOnTheFieldLabel", "Challenge The Ruling On The Field?", 2);
  ruling_ = Caption(this, "ChallengeLabel", "NONE", 4);
  chance_ = Caption(this, "ChallengePctLabel", "Reversal Chance: 33%", 0);
  remaining_ = Caption(this, "ChallengesRemainingLabel", "Challenges Remaining:", 0);
  outcome_ = Caption(this, "RulingOnTheFieldLabel", "", 3);
  for (QLabel* label : {question_, ruling_, chance_, remaining_, outcome_}) layout->addWidget(label);
  auto* commands = new QHBoxLayout();
  challenge_ = Named<QPushButton>(this, "ChallengeCommand", "Challenge!");
  cancel_ = Named<QPushButton>(this, "CancelCommand", "Cancel");
  commands->addStretch();
  commands->addWidget(challenge_);
  commands->addWidget(cancel_);
  commands->addStretch();
  layout->addLayout(commands);
  connect(challenge_, &QPushButton::clicked, this, [this] {
    challenge_->setEnabled(false);
    cancel_->setEnabled(false);
    big_->setText("This Play Is Under Review");
    big_->repaint();
    ReplayChallengeYES();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    challenge_->setEnabled(false);
    cancel_->setEnabled(false);
    outcome_->setText("Call Not Challenged.");
    outcome_->setStyleSheet(kBlackOnWhite);
    outcome_->show();
    ReplayChallengeNO();
  });
}

BBReplayChallenge* BBReplayChallenge::Instance() {
  static QPointer<BBReplayChallenge> window;
  if (window.isNull()) window = new BBReplayChallenge();
  return window;
}

bool BBReplayChallenge::Offer() {
  BBReplayChallenge* window = Instance();
  window->challenged_ = false;
  window->DisplayChallengeForm();
  if (!RunDecisionModal(window)) return false;
  return window->challenged_;
}

void BBReplayChallenge::ShowRuling(std::string_view caption, bool reversed) {
  BBReplayChallenge* window = Instance();
  window->outcome_->setText(ToQString(caption));
  window->outcome_->setStyleSheet(reversed ? kWhiteOnBlack : kBlackOnWhite);
  window->outcome_->show();
  // The outcome stays up for a second before the game goes on.
  window->show();
  window->Pause(1.0);
  window->hide();
}

void BBReplayChallenge::DisplayChallengeForm() {
  const game::GameState& g = game::Game();
  const int side = g.Play.ReviewPlayerSlot;
  if (side < 1 || side > 2) return;
  const dialogs::ReviewTexts t = dialogs::ReviewWindowTexts();
  big_->setText(ToQString(t.Big));
  remaining_->setText(ToQString(t.Remaining));
  outcome_->hide();
  outcome_->setStyleSheet(kBlackOnWhite);
  question_->setText(ToQString(t.Question));
  if (t.UmpireReview) {
    question_->setStyleSheet(kWhiteOnBlack);
  } else {
    PaintTeamColors(question_, side);
  }
  chance_->setText(ToQString(t.Chance));
  const std::optional<std::filesystem::path> logo = dialogs::TeamLogo(side);
  teamImage_->setVisible(logo.has_value());
  if (logo) ShowPicture(teamImage_, logo->string());
  ruling_->setText(ToQString(t.Ruling));
  shape_->setStyleSheet(QString("background-color: %1; border-radius: 8px;").arg(t.MayDecide ? "green" : "red"));
  challenge_->setEnabled(t.MayDecide);
  cancel_->setEnabled(t.MayDecline);
  startsItself_ = t.StartsItself;
}

void BBReplayChallenge::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!startsItself_) return;
  startsItself_ = false;
  // A computer side's or an umpire's review goes ahead by itself after a moment.
  QTimer::singleShot(0, this, [this] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int i = 0; i < 3; ++i) Pause(0.3);
    QApplication::restoreOverrideCursor();
    ReplayChallengeYES();
  });
}

void BBReplayChallenge::Pause(double seconds) {
  repaint();
  platform::CurrentWaiter().Sleep(seconds);
}

void BBReplayChallenge::ReplayChallengeYES() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  big_->setText("This Play Is Under Review");
  Pause(0.2);
  // The suspense draws come before the game's own draw of the outcome.
  const int dots = dialogs::SuspenseDots(game::Game().Play.ReviewOverturnChance);
  for (int i = 0; i < dots; ++i) {
    Pause(0.2);
    big_->setText(big_->text() + ".");
  }
  QApplication::restoreOverrideCursor();
  challenged_ = true;
  hide();
}

void BBReplayChallenge::ReplayChallengeNO() {
  challenged_ = false;
  hide();
}

void BBReplayChallenge::closeEvent(QCloseEvent* event) {
  event->ignore();
  dialogs::Beep();
}

}  // namespace zephra::manager
