/*
 * Puts the base coach's yes-or-no question to a person in one reused dialog and hands back the
 * answer. Put clears the last answer, SetBaseCoach fills the labels from the game state, and the
 * dialog is then run modally. A button, the Y or N key and the clock running out all end in
 * KeyChoiceMade, which stops the clock, marks the question answered and hides the window.
 * CloseUnanswered hides it without that mark, which is how Put tells a withdrawn question from a
 * No. In an internet game ourTurn_ decides whether this machine may answer.
 */
#include "manager/windows/base_coach_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/twips.h"
#include "game/game_view.h"
#include "game/helpers/turn_lights.h"
#include "game/state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/narrator_state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "manager/dialogs/base_coach_lines.h"
#include "manager/dialogs/base_coach_runners.h"
#include "manager/windows/decision_window_parts.h"
#include "platform/qt/playback/qt_game_timers.h"
#include "platform/qt/qt_text.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::manager {

namespace {

using platform::ToQString;

using platform::kTwipsPerPixel;

// Null until UseTimers installs a set; until then the window uses timers of its own. Being kept
// outside the window, the choice outlasts a window that is destroyed and made again.
platform::GameTimers*& InstalledTimers() {
  static platform::GameTimers* timers = nullptr;
  return timers;
}

// Without a file the label is hidden, so the picture of an earlier question cannot stay up.
void ShowOptionalPicture(QLabel* label, const std::optional<std::filesystem::path>& file) {
  label->setVisible(file.has_value());
  if (file) ShowPicture(label, file->string());
}

void PaintShape(QFrame* shape, const char* color) {
  shape->setStyleSheet(QString("background-color: %1; border-radius: 6px;").arg(color));
}

}  // namespace

BBbasecoach::BBbasecoach(QWidget* parent) : QDialog(parent) {
  setObjectName("BBbasecoach");
  setWindowTitle("Base Coach");
  auto* layout = new QGridLayout(this);
  coachImage_ = Named<QLabel>(this, "CoachImage");
  coachImage_->setFixedWidth(70);
  teamImage_ = Named<QLabel>(this, "TeamImage");
  teamImage_->setFixedWidth(70);
  question_ = Named<QLabel>(this, "BasecoachLabel");
  question_->setWordWrap(true);
  QFont big = question_->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 2);
  question_->setFont(big);
  question_->setMargin(4);
  hit_ = Named<QLabel>(this, "HitLabel");
  hit_->setWordWrap(true);
  runner_ = Named<QLabel>(this, "RunnerLabel");
  arm_ = Named<QLabel>(this, "ArmLabel");
  manager_ = Named<QLabel>(this, "ManagerLabel");
  dpChance_ = Named<QLabel>(this, "DpChanceLabel", " DP% 100 ");
  clock_ = Named<QLabel>(this, "ClockLabel", ":25");
  QFont clockFont = clock_->font();
  clockFont.setBold(true);
  clockFont.setPointSize(clockFont.pointSize() + 6);
  clock_->setFont(clockFont);
  intShape_ = Named<QFrame>(this, "IntShape");
  intShape_->setFixedSize(14, 14);
  auto* pictures = new QVBoxLayout();
  pictures->addWidget(teamImage_);
  pictures->addWidget(coachImage_);
  pictures->addWidget(manager_);
  pictures->addStretch();
  // The lines keep their height on a larger window; the room goes under them.
  for (QLabel* line : {question_, hit_, runner_, arm_}) line->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  layout->addLayout(pictures, 0, 0, 6, 1);
  layout->addWidget(question_, 0, 1, 1, 2);
  layout->addWidget(hit_, 1, 1, 1, 2);
  layout->addWidget(runner_, 2, 1, 1, 2);
  layout->addWidget(arm_, 3, 1, 1, 2);
  auto* answers = new QHBoxLayout();
  command_[1] = Named<QPushButton>(this, "Command(1)", "&Yes");
  command_[2] = Named<QPushButton>(this, "Command(2)", "&No");
  answers->addWidget(intShape_);
  answers->addWidget(dpChance_);
  answers->addStretch();
  answers->addWidget(clock_);
  answers->addWidget(command_[1]);
  answers->addWidget(command_[2]);
  layout->addLayout(answers, 5, 1, 1, 2);
  layout->setRowStretch(4, 1);
  layout->setColumnStretch(1, 1);
  runner_->clear();
  arm_->clear();
  // The buttons are indexed 1 and 2 like their object names, and 1 is Yes. With auto-default off,
  // QDialog does not pick one of them as the button that Enter presses.
  for (int index = 1; index <= 2; ++index) {
    command_[static_cast<std::size_t>(index)]->setAutoDefault(false);
    connect(command_[static_cast<std::size_t>(index)], &QPushButton::clicked, this, [this, index] {
      // Over the internet, a question that is not this machine's is not answered here.
      if (game::Game().LocalInternetSide > 0 && !ourTurn_) return;
      Answer(index == 1);
    });
  }
  Timers().SetHandler(platform::GameTimer::BaseCoach, [this] { Tick(); });
}

// The pointer turns null by itself when the window is destroyed, and the next call makes a new
// one.
BBbasecoach* BBbasecoach::Instance() {
  static QPointer<BBbasecoach> window;
  if (window.isNull()) window = new BBbasecoach();
  return window;
}

// The handler is set again because a window that already existed had registered with its earlier
// timers. Null puts the window back on its own set.
void BBbasecoach::UseTimers(platform::GameTimers* timers) {
  InstalledTimers() = timers;
  Instance()->Timers().SetHandler(platform::GameTimer::BaseCoach, [] { Instance()->Tick(); });
}

platform::GameTimers& BBbasecoach::Timers() {
  if (InstalledTimers() != nullptr) return *InstalledTimers();
  if (ownTimers_ == nullptr) ownTimers_ = std::make_unique<platform::QtGameTimers>(this);
  return *ownTimers_;
}

// A question closed without an answer counts as No here; a caller that must tell the two apart
// needs Put.
bool BBbasecoach::Ask() { return Put().value_or(false); }

// The marks are cleared before the modal run, or the previous question's answer would pass for
// this one's. The result is empty when the run reports false or the window went away unanswered.
std::optional<bool> BBbasecoach::Put() {
  BBbasecoach* window = Instance();
  window->answer_ = false;
  window->answered_ = false;
  window->spoken_ = false;
  window->SetBaseCoach();
  if (!RunDecisionModal(window) || !window->answered_) return std::nullopt;
  return window->answer_;
}

// Leaves answered_ false, so a waiting Put returns no value. The -1 makes a tick that still
// arrives return at once.
void BBbasecoach::CloseUnanswered() {
  BBbasecoach* window = Instance();
  window->Timers().Stop(platform::GameTimer::BaseCoach);
  window->clockSeconds_ = -1;
  window->hide();
}

// May refill a window that is already on screen. In that case the question is read out here; for a
// hidden window showEvent does it.
void BBbasecoach::SetBaseCoach() {
  const game::GameState& g = game::Game();
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const dialogs::BaseCoachLines lines = dialogs::BaseCoachQuestionLines();
  const int deciding = lines.DecidingSide;
  ShowOptionalPicture(coachImage_, dialogs::CoachPhoto(deciding));
  ShowOptionalPicture(teamImage_, dialogs::TeamLogo(deciding));
  hit_->setText(ToQString(lines.Hit));
  arm_->setText(ToQString(lines.Arm));
  arm_->setVisible(lines.ArmShown);
  runner_->setText(ToQString(lines.Runner));
  runner_->setVisible(lines.RunnerShown);
  question_->setText(ToQString(lines.Question));
  PaintTeamColors(question_, deciding);
  PaintTeamColors(arm_, g.Counts.FieldingSide);
  PaintTeamColors(runner_, g.Counts.BattingSide);
  PaintTeamColors(manager_, deciding, true);
  manager_->setText(ToQString(lines.Manager));
  manager_->setVisible(lines.ManagerShown);
  // Zero or less means no clock: the label is hidden and showEvent does not start the timer.
  clockSeconds_ = dialogs::ClockSeconds(rules.PitchClock);
  clock_->setVisible(clockSeconds_ > 0);
  if (clockSeconds_ > 0) clock_->setText(ToQString(dialogs::ClockText(clockSeconds_)));
  answer_ = false;
  const dialogs::DoublePlayLine dp = dialogs::DoublePlayText(
      g.Play.GroundBall.DoublePlayChance, g.Play.ChanceResult == game::ResultCode::InfieldChance, g.Counts.Outs);
  dpChance_->setText(ToQString(dp.Text));
  dpChance_->setToolTip(ToQString(dp.Tip));
  dpChance_->setVisible(dp.Shown);
  // A local side of 0 means no internet game, and the question is then answered here. With local
  // side 2 and deciding side 1 this is false: the square turns red, and the buttons, the Y and N
  // keys and the countdown do nothing.
  ourTurn_ = g.LocalInternetSide == 0 || deciding == g.LocalInternetSide;
  intShape_->setVisible(g.LocalInternetSide != 0);
  PaintShape(intShape_, g.LocalInternetSide == 0 ? "blue" : ourTurn_ ? "green" : "red");
  if (store::Setup().DisplayVideoChalkboard == 0) {
    dialogs::ShowRunnersForBaseCoach();
    game::CurrentGameView().RefreshControls();
  }
  if (isVisible()) AnnounceBaseCoachDecision();
}

// Both SetBaseCoach and showEvent come here, so spoken_ keeps one question from being read twice.
// It is set for a short caption too.
void BBbasecoach::AnnounceBaseCoachDecision() {
  if (store::Setup().BaseAndFieldManagerDecisions == 0 || spoken_) return;
  // A caption this short holds no question worth reading out.
  const QString caption = question_->text();
  // Read in the background: the question waits for its answer, not the voice.
  gamescreen::Narrator().NarratorSpeakFlags = 1;
  if (caption.size() > 12) gamescreen::SpeakText(platform::FromQString(caption));
  spoken_ = true;
}

void BBbasecoach::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The remote's manager has just watched the runner's turn as a question:
  // the play's animation does not run that turn again.
  if (game::Game().IsInternetClient) gamescreen::Animation().RemoteBaseCoachShown = true;
  PlaceWindow();
  // The clock starts when the question is shown, not when its text is filled in, so the full time
  // is there to read it.
  if (clockSeconds_ > 0) Timers().Start(platform::GameTimer::BaseCoach);
  command_[1]->setFocus();
  AnnounceBaseCoachDecision();
}

// The saved place is in twips and is checked against the opener's size, or 1024 by 768 pixels
// without an opener. A negative place, or one less than 200 twips from the right or bottom limit,
// falls back to one pixel from the top left, so that a place saved on a larger screen does not put
// the window out of reach.
void BBbasecoach::PlaceWindow() {
  const store::SetupRecord& setup = store::Setup();
  int left = setup.BaseCoachLeft;
  int top = setup.BaseCoachTop;
  QWidget* opener = parentWidget() != nullptr ? parentWidget() : QApplication::activeWindow();
  const QSize room = opener != nullptr && opener != this ? opener->size() * kTwipsPerPixel : QSize(1024, 768) * kTwipsPerPixel;
  if (left < 0 || top < 0 || left >= room.width() - 200 || top >= room.height() - 200) left = top = kTwipsPerPixel;
  move(left / kTwipsPerPixel, top / kTwipsPerPixel);
}

// Counts down just on the machine whose turn it is. Going from 1 to 0 records a No through
// KeyChoiceMade, so Put returns false and not an empty result.
void BBbasecoach::Tick() {
  if (!ourTurn_ || clockSeconds_ <= 0) return;
  --clockSeconds_;
  if (clockSeconds_ == 0) {
    answer_ = false;
    KeyChoiceMade();
    return;
  }
  clock_->setText(ToQString(dialogs::ClockText(clockSeconds_)));
}

// Dropping ourTurn_ makes a second click or key in an internet game do nothing until SetBaseCoach
// works out the turn for the next question.
void BBbasecoach::Answer(bool yes) {
  answer_ = yes;
  spoken_ = false;
  ourTurn_ = false;
  if (game::Game().LocalInternetSide > 0) PaintShape(intShape_, "red");
  KeyChoiceMade();
}

void BBbasecoach::KeyChoiceMade() {
  // Any answer stops the clock: a running clock must not answer the next question.
  Timers().Stop(platform::GameTimer::BaseCoach);
  clockSeconds_ = -1;
  answered_ = true;
  const game::GameState& g = game::Game();
  if (g.LocalInternetSide > 0 && g.IsInternetClient) {
    // The remote's answer goes to the host; the window keeps no place here.
    game::SetTurnLights(false);
    hide();
    return;
  }
  HideBasecoach();
}

// The place is compared and saved before hide(), because the test needs the window still visible;
// a call on a hidden window writes nothing.
void BBbasecoach::HideBasecoach() {
  store::SetupRecord& setup = store::Setup();
  const int left = x() * kTwipsPerPixel;
  const int top = y() * kTwipsPerPixel;
  // The place is kept for the next question, written only when it moved.
  if (isVisible() && (left != setup.BaseCoachLeft || top != setup.BaseCoachTop)) {
    setup.BaseCoachLeft = static_cast<std::int16_t>(left);
    setup.BaseCoachTop = static_cast<std::int16_t>(top);
    store::SaveSetupFile();
  }
  hide();
}

// Refusing the close keeps the title bar's button from ending a question without an answer. The
// code's own hide() calls do not pass through here.
void BBbasecoach::closeEvent(QCloseEvent* event) { event->ignore(); }

// Y and N work in either case and without Alt. Escape is swallowed because QDialog would reject on
// it and hide the window with no answer recorded.
void BBbasecoach::keyPressEvent(QKeyEvent* event) {
  const QString key = event->text().toUpper();
  if (key == "Y" || key == "N") {
    if (game::Game().LocalInternetSide > 0 && !ourTurn_) return;
    Answer(key == "Y");
    return;
  }
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

}  // namespace zephra::manager
