/*
 * Runs the replay review of a play, whether a person here, the computer or a remote player
 * decides. Offer fills the form, gets the decision and returns whether the play was challenged; a
 * host first sends the review to the remote and may leave the decision to it. OfferFromHost is the
 * remote's side: its buttons send the decision, and AwaitOutcome then shows what the host reports.
 * ShowRuling displays the outcome and, on a host, passes it on. All these paths share one window,
 * so each offer resets it first.
 */
#include "manager/windows/replay_challenge_window.h"

#include <QApplication>
#include <array>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "exchange/internet_play/internet_sends.h"
#include "game/game_view.h"
#include "game/state.h"
#include "manager/dialogs/base_coach_lines.h"
#include "manager/dialogs/dialog_facts.h"
#include "manager/dialogs/replay_review_texts.h"
#include "manager/windows/decision_window_parts.h"
#include "manager/windows/replay_peer.h"
#include "platform/qt/qt_text.h"
#include "platform/playback/waits.h"

namespace zephra::manager {

namespace {

using platform::ToQString;

constexpr const char* kWhiteOnBlack = "color: white; background-color: black;";
constexpr const char* kBlackOnWhite = "color: black; background-color: white;";
constexpr const char* kWhiteOnRed = "color: white; background-color: red;";

// What the remote shows of the host's outcome, by its digit.
struct RemoteOutcome {
  const char* Text;
  const char* Colors;
};
// The order must match the digits of OutcomeDigit, because AwaitOutcome uses the received digit as
// the index.
constexpr std::array<RemoteOutcome, 3> kRemoteOutcomes = {{
    {"The Ruling On The Field Is Confirmed.", kBlackOnWhite},
    {"The Ruling On The Field Has Been Overturned.", kWhiteOnRed},
    {"Call Not Challenged.", kBlackOnWhite},
}};

bool InternetRemote() { return game::Game().IsInternetClient; }

// The outcome the host sends: 0 the call stands, 1 overturned, 2 not challenged.
int OutcomeDigit() {
  const game::PlayValues& play = game::Game().Play;
  // The challenge is tested first, so ReviewOverturned counts only for a challenged play: without
  // a challenge the digit is 2 even if that flag is set.
  return !play.ChallengeMade ? 2 : play.ReviewOverturned ? 1 : 0;
}

QLabel* Caption(QWidget* parent, const char* name, const char* text, int larger) {
  auto* label = Named<QLabel>(parent, name, text);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  QFont font = label->font();
  font.setBold(larger > 0);
  font.setPointSize(font.pointSize() + larger);
  label->setFont(font);
  label->setMargin(3);
  // A larger window puts its room under the lines, not into them.
  label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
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
  layout->addStretch(1);
  auto* commands = new QHBoxLayout();
  challenge_ = Named<QPushButton>(this, "ChallengeCommand", "Challenge!");
  cancel_ = Named<QPushButton>(this, "CancelCommand", "Cancel");
  commands->addStretch();
  commands->addWidget(challenge_);
  commands->addWidget(cancel_);
  commands->addStretch();
  layout->addLayout(commands);
  connect(challenge_, &QPushButton::clicked, this, [this] {
    // Both buttons go dead before any waiting starts, so a second click can't send or carry out
    // another decision.
    challenge_->setEnabled(false);
    cancel_->setEnabled(false);
    big_->setText("This Play Is Under Review");
    big_->repaint();
    if (!InternetRemote()) {
      ReplayChallengeYES();
      return;
    }
    // The host reviews; the window stays until its outcome arrives.
    exchange::SendReplayDecision(true);
    AwaitOutcome();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    challenge_->setEnabled(false);
    cancel_->setEnabled(false);
    ShowNotChallenged();
    if (!InternetRemote()) {
      ReplayChallengeNO();
      return;
    }
    exchange::SendReplayDecision(false);
    AwaitOutcome();
  });
}

BBReplayChallenge* BBReplayChallenge::Instance() {
  static QPointer<BBReplayChallenge> window;
  if (window.isNull()) window = new BBReplayChallenge();
  return window;
}

bool BBReplayChallenge::Offer() {
  BBReplayChallenge* window = Instance();
  // This check comes before the reset, so a second offer leaves the state of the one on screen
  // untouched.
  if (window->isVisible()) return false;
  window->challenged_ = false;
  window->DisplayChallengeForm();
  const game::GameState& g = game::Game();
  if (g.IsInternetHost) {
    const game::PlayValues& play = g.Play;
    // The form has to be filled by now, since DisplayChallengeForm sets both the rulingName_ sent
    // here and the remoteDecides_ tested below.
    exchange::SendReplayReview(play.ReviewPlayCode.View(), play.ReviewOverturnChance, play.ReviewPlayerSlot,
                               play.CrewChiefReview, play.BoothReview, window->rulingName_);
    AwaitReplayReceived();
    if (window->remoteDecides_) return window->TakeRemoteDecision();
  }
  if (!RunDecisionModal(window)) return false;
  return window->challenged_;
}

void BBReplayChallenge::OfferFromHost() {
  BBReplayChallenge* window = Instance();
  window->challenged_ = false;
  window->DisplayChallengeForm();
  // This receipt answers the wait in the host's Offer, which comes before the host turns to the
  // decision.
  exchange::SendReplayReceived();
  if (window->challenge_->isEnabled()) {
    RunDecisionModal(window);
    return;
  }
  // With no challenge allowed here there is nothing to send, so the window is shown without the
  // modal run and goes straight to waiting for the outcome.
  window->setWindowModality(Qt::ApplicationModal);
  window->show();
  window->AwaitOutcome();
}

bool BBReplayChallenge::TakeRemoteDecision() {
  setWindowModality(Qt::ApplicationModal);
  // Showing the window starts no automatic review here, as remoteDecides_ is set only when the
  // review doesn't start itself.
  show();
  // No decision in time: the call stands unchallenged.
  if (AwaitReplayDecision().value_or(false)) {
    ReplayChallengeYES();
  } else {
    ShowNotChallenged();
    ReplayChallengeNO();
  }
  return challenged_;
}

void BBReplayChallenge::AwaitOutcome() {
  const std::optional<int> result = AwaitReplayOutcome();
  if (result) {
    const RemoteOutcome& shown = kRemoteOutcomes[static_cast<std::size_t>(*result)];
    outcome_->setText(shown.Text);
    outcome_->setStyleSheet(shown.Colors);
    outcome_->show();
    Pause(3.0);
  }
  hide();
  // The receipt goes out after the three seconds and the hiding, so it tells the host that the
  // outcome has been shown. Without a result, the window just hides and nothing is sent.
  if (result) exchange::SendReplayReceived();
}

void BBReplayChallenge::ShowNotChallenged() {
  outcome_->setText("Call Not Challenged.");
  outcome_->setStyleSheet(kBlackOnWhite);
  outcome_->show();
}

void BBReplayChallenge::ShowRuling(std::string_view caption, bool reversed) {
  BBReplayChallenge* window = Instance();
  window->outcome_->setText(ToQString(caption));
  window->outcome_->setStyleSheet(reversed ? kWhiteOnBlack : kBlackOnWhite);
  window->outcome_->show();
  window->show();
  if (game::Game().IsInternetHost) {
    // The digit is sent before the local pause, and the host waits for the remote's receipt before
    // its own last second runs.
    exchange::SendCloseChallenge(OutcomeDigit());
    AwaitReplayReceived();
  }
  // The outcome stays up for a second before the game goes on.
  window->Pause(1.0);
  window->hide();
}

void BBReplayChallenge::DisplayChallengeForm() {
  const game::GameState& g = game::Game();
  const int side = g.Play.ReviewPlayerSlot;
  // Any side other than 1 or 2 leaves the texts, buttons and flags as they were.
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
  rulingName_ = t.Name;
  shape_->setStyleSheet(QString("background-color: %1; border-radius: 8px;").arg(t.MayDecide ? "green" : "red"));
  challenge_->setEnabled(t.MayDecide);
  cancel_->setEnabled(t.MayDecline);
  // Only the host starts a computer side's review.
  startsItself_ = t.StartsItself && !g.IsInternetClient;
  // On a host, a review that neither may be decided here nor starts itself belongs to the remote.
  // If it starts itself, this stays false and the host runs it.
  remoteDecides_ = g.IsInternetHost && !t.MayDecide && !t.StartsItself;
}

void BBReplayChallenge::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!startsItself_) return;
  // Clearing the flag first keeps another show event from starting the review twice. The zero
  // timer lets this event finish before the review runs, since the review ends by hiding the
  // window.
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
  // Painting at once puts the texts just set on screen before the sleep begins.
  repaint();
  platform::CurrentWaiter().Sleep(seconds);
}

void BBReplayChallenge::ReplayChallengeYES() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  big_->setText("This Play Is Under Review");
  Pause(0.2);
  // The suspense draws come before the game's own draw of the outcome.
  const int dots = dialogs::SuspenseDots(game::Game().Play.ReviewOverturnChance);
  // Each dot costs 0.2 seconds on top of the first pause: 4 dots make 0.2 + 4 * 0.2 = 1 second.
  for (int i = 0; i < dots; ++i) {
    Pause(0.2);
    big_->setText(big_->text() + ".");
  }
  QApplication::restoreOverrideCursor();
  // The answer is stored before hide(), which ends the modal run after which Offer reads it.
  challenged_ = true;
  hide();
}

void BBReplayChallenge::ReplayChallengeNO() {
  challenged_ = false;
  hide();
}

void BBReplayChallenge::closeEvent(QCloseEvent* event) {
  // Refusing the close event keeps the window up until a decision or outcome hides it; hide()
  // sends no close event and so isn't stopped here.
  event->ignore();
  dialogs::Beep();
}

}  // namespace zephra::manager
