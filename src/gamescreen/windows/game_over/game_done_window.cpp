/*
 * Builds the end-of-game dialog once, then refills it from shared game, post-game and setup state
 * at each showing. The show event runs Activate, which settles the player of the game before it
 * asks for texts and photos, because both are looked up by that slot. The report buttons write the
 * report file and hand over to the report router through shared report state. Every way out goes
 * through EndGameDone, which hides the dialog instead of destroying it, so whatever one game
 * leaves in a label must be reset for the next.
 */
#include "gamescreen/windows/game_over/game_done_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/game_view.h"
#include "game/state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "platform/dialogs.h"
#include "platform/qt/services/qt_color_chooser.h"
#include "platform/qt/controls/qt_fixed_font.h"
#include "platform/qt/qt_generic_photos.h"
#include "platform/qt/qt_picture_box.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "postgame/game_done_report.h"
#include "postgame/game_mvp.h"
#include "postgame/state.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/files/file_error.h"
#include "store/setup/background_picture.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

constexpr QSize kPhotoSize(96, 120);

// Colours one label through its palette. Auto-fill has to be on, since a label otherwise leaves
// its background unpainted and the back colour would not show.
void Paint(QLabel* label, std::int32_t fore, std::int32_t back) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, platform::ToQColor(fore));
  palette.setColor(QPalette::Window, platform::ToQColor(back));
  label->setPalette(palette);
  label->setAutoFillBackground(true);
}

QLabel* Named(QLabel* label, const char* name) {
  label->setObjectName(name);
  return label;
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

// The box keeps its size whatever picture it gets: scaled contents stretch a photo to fill the
// label, without keeping the photo's proportions.
QLabel* PhotoBox(const char* name, QWidget* parent) {
  QLabel* image = Named(new QLabel(parent), name);
  image->setFixedSize(kPhotoSize);
  image->setScaledContents(true);
  image->setFrameShape(QFrame::Box);
  return image;
}

// The default branch takes RightPitcher and also None. ShowPhoto deals with None before it calls
// this, so a picture file is never replaced by a right-handed pitcher here.
platform::GenericPhoto ToGeneric(StandInPicture picture) {
  switch (picture) {
    case StandInPicture::LeftPitcher:
      return platform::GenericPhoto::LeftPitcher;
    case StandInPicture::LeftBatter:
      return platform::GenericPhoto::LeftBatter;
    case StandInPicture::RightBatter:
      return platform::GenericPhoto::RightBatter;
    default:
      return platform::GenericPhoto::RightPitcher;
  }
}

const char* GenericName(StandInPicture picture) {
  switch (picture) {
    case StandInPicture::LeftPitcher:
      return "LeftPitcher";
    case StandInPicture::RightPitcher:
      return "RightPitcher";
    case StandInPicture::LeftBatter:
      return "LeftBatter";
    case StandInPicture::RightBatter:
      return "RightBatter";
    default:
      return "";
  }
}

}  // namespace

BBGAMEDONE::BBGAMEDONE(QWidget* parent) : QDialog(parent) {
  setObjectName("BBGAMEDONE");
  setWindowTitle("Game Done");
  // A missing texture leaves the plain background.
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  auto* layout = new QVBoxLayout(this);

  // The heading " R     H     E" is one label: in a fixed-pitch font each
  // figure takes a cell of six characters, so it stands under its letter.
  auto* score = new QGridLayout();
  score->setHorizontalSpacing(0);
  QFont big = font();
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  QFont figures = platform::FixedPitchFont(big.pointSizeF());
  figures.setBold(true);
  // Worked through in characters: R, H and E stand at offsets 1, 7 and 13 of the heading. Cells of
  // six start at 0, 6 and 12, and the indent of one space set below puts the figures at 1, 7 and
  // 13 too. Changing the heading's spacing means changing this width.
  const int cell = QFontMetrics(figures).horizontalAdvance("      ");
  Label1 = Named(new QLabel(" R     H     E", this), "Label1");
  Label1->setFont(figures);
  // The heading spans grid columns 1 to 3, and column 0 is left to the team names. Sides 1 and 2
  // serve directly as grid rows below it.
  score->addWidget(Label1, 0, 1, 1, 3);
  for (int side = 1; side <= 2; ++side) {
    QLabel* team = TeamLabel.Add(side, new QLabel(this));
    team->setFont(big);
    score->addWidget(team, side, 0);
    QLabel* counts[] = {POINTLabel.Add(side, new QLabel(this)), HitLabel.Add(side, new QLabel(this)),
                        ERRORLabel.Add(side, new QLabel(this))};
    for (int column = 0; column < 3; ++column) {
      counts[column]->setFont(figures);
      counts[column]->setFixedWidth(cell);
      counts[column]->setIndent(QFontMetrics(figures).horizontalAdvance(' '));
      score->addWidget(counts[column], side, column + 1);
    }
  }
  // The empty fifth column takes up spare width, so the count columns stay next to each other
  // under the heading when the window is widened.
  score->setColumnStretch(4, 1);
  layout->addLayout(score);

  auto* people = new QGridLayout();
  WPImage = PhotoBox("WPImage", this);
  LpImage = PhotoBox("LpImage", this);
  MvpImage = PhotoBox("MvpImage", this);
  WinnerLabel = Named(new QLabel(this), "WinnerLabel");
  LoserLabel = Named(new QLabel(this), "LoserLabel");
  MvpLabel = Named(new QLabel(this), "MvpLabel");
  QLabel* photos[] = {WPImage, LpImage, MvpImage};
  QLabel* names[] = {WinnerLabel, LoserLabel, MvpLabel};
  for (int column = 0; column < 3; ++column) {
    people->addWidget(photos[column], 0, column, Qt::AlignCenter);
    people->addWidget(names[column], 1, column, Qt::AlignCenter);
  }
  layout->addLayout(people);

  auto* reports = new QHBoxLayout();
  BOXCommand = Button("BOXCommand", "&Box Score", this);
  PlayByPlayCommand = Button("PlayByPlayCommand", "Play-By-Play", this);
  ScoresheetCommand = Button("ScoresheetCommand", "&Score Sheet", this);
  for (QPushButton* button : {BOXCommand, PlayByPlayCommand, ScoresheetCommand}) reports->addWidget(button);
  layout->addLayout(reports);
  // The number is the starting view kept in BoxViewKind: 1 for the box score, 5 for the score
  // sheet and 8 for the play-by-play.
  connect(BOXCommand, &QPushButton::clicked, this, [this] { ShowReport(1); });
  connect(ScoresheetCommand, &QPushButton::clicked, this, [this] { ShowReport(5); });
  connect(PlayByPlayCommand, &QPushButton::clicked, this, [this] { ShowReport(8); });

  EmailFrame = new QGroupBox("Email Options", this);
  EmailFrame->setObjectName("EmailFrame");
  auto* mail = new QVBoxLayout(EmailFrame);
  SendBoxScoreCommand = Button("SendBoxScoreCommand", "Send Boxscore To League Members", EmailFrame);
  StatisticianCommand = Button("StatisticianCommand", "Send Game Data To League Statistician", EmailFrame);
  mail->addWidget(SendBoxScoreCommand);
  mail->addWidget(StatisticianCommand);
  layout->addWidget(EmailFrame);
  connect(SendBoxScoreCommand, &QPushButton::clicked, this, [this] { SendBoxScore(); });
  connect(StatisticianCommand, &QPushButton::clicked, this, [this] { SendGameData(); });

  Command1 = Button("Command1", "&Exit", this);
  layout->addWidget(Command1, 0, Qt::AlignCenter);
  // Only this button passes true, so only Exit marks the game as no longer in progress.
  connect(Command1, &QPushButton::clicked, this, [this] { EndGameDone(true); });
}

void BBGAMEDONE::Activate() {
  game::GameState& g = game::Game();
  g.GameDoneShown = true;
  // The pick is made only while no text exists, so reopening the window keeps the earlier choice.
  // It must come before the texts are built, as they take the chosen slot.
  if (postgame::Summary().GameMvpText.empty()) postgame::PickGameMVP();
  const GameDoneTexts texts = GameDoneWindowTexts(postgame::Summary().GameMvpSlot);
  EmailFrame->setEnabled(texts.MailEnabled);
  SendBoxScoreCommand->setEnabled(texts.MailEnabled);
  // Game data already sent keeps this button off at later showings. The box-score button has no
  // such flag and follows MailEnabled alone each time.
  StatisticianCommand->setEnabled(texts.MailEnabled && !g.Turns.GameDataSent);
  setWindowTitle(platform::ToQString(texts.Caption));
  for (int side = 1; side <= 2; ++side) {
    TeamLabel(side)->setText(platform::ToQString(texts.Teams[side].Text));
    Paint(TeamLabel(side), texts.Teams[side].ForeColor, texts.Teams[side].BackColor);
    POINTLabel(side)->setText(platform::ToQString(texts.Runs[side]));
    HitLabel(side)->setText(platform::ToQString(texts.Hits[side]));
    ERRORLabel(side)->setText(platform::ToQString(texts.Errors[side]));
  }
  // The dialog is reused, and ShowPhoto returns early when there is nothing to show or a file
  // fails to load. Without this clearing, the previous game's photo would remain in the box.
  for (QLabel* image : {WPImage, LpImage, MvpImage}) {
    image->clear();
    image->setProperty("photo", QString());
  }
  DisplayWinnerImage();
  DisplayLoserImage();
  DisplayMVPImage();
  WinnerLabel->setText(platform::ToQString(texts.Winner));
  LoserLabel->setText(platform::ToQString(texts.Loser));
  MvpLabel->setText(platform::ToQString(texts.Mvp));
  MvpLabel->show();
  MvpImage->show();
  repaint();
  const store::SetupRecord& setup = store::Setup();
  // The score is spoken at most once until the flag is reset, and only with the narrator on and
  // its post-game option set.
  if (setup.NarratorOn == 1 && setup.NarratorPostGame != 0 && !g.Turns.PostGameAnnounced) {
    SpeakInBackground(AnnounceFinalScore());
  }
  // Set even when nothing was spoken, so switching the narrator on and reopening the window does
  // not start a late announcement.
  g.Turns.PostGameAnnounced = true;
}

void BBGAMEDONE::DisplayWinnerImage() { ShowPhoto(WPImage, PhotoRole::Winner); }
void BBGAMEDONE::DisplayLoserImage() { ShowPhoto(LpImage, PhotoRole::Loser); }
void BBGAMEDONE::DisplayMVPImage() { ShowPhoto(MvpImage, PhotoRole::Mvp); }

// A photo that will not load leaves the image as it was.
void BBGAMEDONE::ShowPhoto(QLabel* image, PhotoRole role) {
  // Uses the same slot as the texts in Activate, so the photo and the name under it belong to the
  // same player.
  const PhotoChoice choice = ChoosePhoto(role, postgame::Summary().GameMvpSlot);
  if (!choice.Shown) return;
  if (choice.Generic == StandInPicture::None) {
    if (const auto picture = platform::LoadPicture(choice.File)) {
      image->setPixmap(*picture);
      image->setProperty("photo", QString::fromStdString(choice.File.filename().string()));
    }
    return;
  }
  image->setPixmap(platform::GenericPhotoPicture(ToGeneric(choice.Generic), kPhotoSize));
  image->setProperty("photo", QString(GenericName(choice.Generic)));
}

void BBGAMEDONE::ShowReport(int startTab) {
  // The starting view travels in shared state and is set before the report is written and shown.
  // It keeps the new value even if the writing fails.
  postgame::Box().BoxViewKind = startTab;
  try {
    postgame::WriteGameDoneReport();
  } catch (const store::FileError& error) {
    // A failed write ends here, before the router is called, so an incomplete or older report file
    // is not opened.
    platform::CurrentDialogs().ShowMessage(error.what(), "Game Done");
    return;
  }
  // A named object, so that it lives until the function returns and thus spans the StatReportXXX
  // call; an unnamed temporary would be gone before it.
  const postgame::GameDoneReportShowing showing;
  reports::Report().ReportKind = "BOX";
  reports::StatReportXXX();
}

void BBGAMEDONE::SendBoxScore() {
  // Any result other than Sent leaves the button enabled, so the user can try again.
  if (SendBoxScoreToMembers(postgame::Box().GameTitle) == MailResult::Sent) SendBoxScoreCommand->setEnabled(false);
}

void BBGAMEDONE::SendGameData() {
  if (SendGameDataToStatistician(postgame::Box().BoxFileName)) StatisticianCommand->setEnabled(false);
}

// Common exit for the Exit button, the title-bar close and Escape. The sounds are stopped and the
// screen flags cleared on every path, while the game's progress flag changes only when announce is
// true.
void BBGAMEDONE::EndGameDone(bool announce) {
  game::GameState& g = game::Game();
  if (announce) {
    g.GameInProgress = false;
    if (store::Setup().NarratorPostGame != 0 && !g.Turns.PostGameAnnounced) SpeakText("");
  }
  game::CurrentGameView().StopCrowdSounds();
  StopEffectSounds();
  store::Screen().RefreshSkipOnce = false;
  store::Screen().RefreshBlocked = false;
  hide();
}

void BBGAMEDONE::showEvent(QShowEvent* event) {
  // Filling comes before the base handler, so the labels already hold this game's data when the
  // dialog does its own show handling.
  Activate();
  QDialog::showEvent(event);
}

void BBGAMEDONE::closeEvent(QCloseEvent* event) {
  EndGameDone(false);
  // EndGameDone has already hidden the window. Ignoring the event stops Qt from carrying on with
  // its own close, and the object stays ready for the next game.
  event->ignore();
}

// Escape arrives here. The base version is not called, so hiding is left to EndGameDone and no
// rejected signal is sent.
void BBGAMEDONE::reject() { EndGameDone(false); }

}  // namespace zephra::gamescreen
