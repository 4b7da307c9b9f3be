/*
 * Wires the play box's widgets to the play-calling routines and carries out the game's requests to
 * show the call list, the count lights, the fielding banner and the marker shakes. Most paths are
 * alike: a routine changes the control table, then ApplyTable passes the changed entries to the
 * widgets, while list contents are written to the list widgets directly. The routines called from
 * here reach the engine, the roster screen and the peer through the service table, so
 * InstallPlayCallServices has to run before the first call is made. ShakeMarker and RestoreMarker
 * work as a pair over a shared map of starting positions.
 */
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <map>
#include <string>

#include "engine/step/game_weather.h"
#include "engine/step/play_next_pitch.h"
#include "engine/turns/play_box.h"
#include "exchange/internet/connection_state.h"
#include "exchange/internet_play/internet_sends.h"
#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/play_calling/alignments.h"
#include "gamescreen/play_calling/call_checks.h"
#include "gamescreen/play_calling/call_picks.h"
#include "gamescreen/play_calling/infield_hint.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/scenes/scenes.h"
#include "gamescreen/scoreboard/home_run_banner.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/call_choice_windows.h"
#include "gamescreen/windows/game_setup/game_setup_window.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/in_game_reports.h"
#include "narration/play_display/play_display.h"
#include "narration/state.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/playback/waits.h"
#include "store/setup/setup_file.h"
#include "teams/windows/roster_window.h"

namespace zephra::gamescreen {

namespace {

constexpr int kCountLights = 5;
// Lights 1 to 3 count balls, lights 4 and 5 strikes.
constexpr int kFirstStrikeLight = 4;
constexpr std::int32_t kUnlit = 0x404040;
// The banner colours: great, web gem, poor.
constexpr std::int32_t kGreatColour = 0x00C000;
constexpr std::int32_t kWebGemColour = 0x00FFFF;
constexpr std::int32_t kPoorColour = 0x0000FF;

// The marker a fight shake moves, by its code.
std::string ShakenMarker(int marker) {
  if (marker >= 1 && marker <= 9) return Item("DlabPicture", marker);
  // Every code outside 1 to 9 means the batter's label, picked by hand. RestoreMarker works the
  // name out again, so BatterHand must not change between a shake and its restore.
  const int hand = game::Game().Outcome.BatterHand == 1 ? 1 : 2;
  return Item("BatterLabel", hand);
}

// Where each shaken marker stood before the shake.
std::map<int, TwipsRect>& ShakeStarts() {
  static std::map<int, TwipsRect> starts;
  return starts;
}

// The lookup gives nullptr when no child has both this name and this type. Callers use the result
// at once, so the controls must be built before any of them runs.
template <class T>
T* Child(QWidget* canvas, const QString& name) {
  return canvas->findChild<T*>(name);
}

}  // namespace

void InstallPlayCallServices() {
  ScreenServices& s = ScreenServiceTable();
  s.SetPlayBox = engine::SetPlayBox;
  s.PlayNextPitch = engine::PlayNextPitch;
  s.ShowBBSTEAL = BBSTEAL::Ask;
  s.ShowBBPickoff = BBPickoff::Ask;
  s.ShowBBSqueezeChoice = BBSqueezeChoice::Ask;
  s.ShowBBROSTER = teams::ShowBBROSTER;
  s.SendPlayCall = exchange::SendPlayCall;
  s.SendRules = exchange::SendRules;
  s.PositionName = [](int position) -> const char* {
    const auto& names = narration::Names().PositionNames;
    return names.Contains(position) ? names[position].c_str() : "";
  };
  // Outside 1 to 999 the number itself is the text: 1000 gives "1000".
  s.OrdinalText = [](int n) { return n >= 1 && n <= 999 ? narration::Names().OrdinalTexts[n] : std::to_string(n); };
  s.PhraseText = [](int id, int variant) { return std::string(narration::Phrases().Table.Text(id, variant)); };
  s.SetGameWeather = engine::SetGameWeather;
}

void BBPLAYGAME::ConnectPlayBox() {
  QWidget* canvas = centralWidget();
  for (int n = 1; n <= 8; ++n) {
    // The lambda copies n, so each button keeps its own number after the loop has moved on.
    connect(Child<QPushButton>(canvas, platform::ControlName("Command2", n)), &QPushButton::clicked, this, [this, n] {
      CallButtonClicked(n);
      ApplyTable();
    });
  }
  auto* list = Child<QListWidget>(canvas, "PLAYlist");
  list->installEventFilter(this);
  connect(list, &QListWidget::itemClicked, this, [this, list](QListWidgetItem* item) {
    // Qt counts rows from 0 and PickCall from 1, so the top row is call 1.
    PickCall(list->row(item) + 1);
    ApplyTable();
  });
  connect(Child<QPushButton>(canvas, "QuickPitchHitCommand"), &QPushButton::clicked, this, [this] {
    QuickPitchHit();
    ApplyTable();
  });
  connect(Child<QPushButton>(canvas, "CpuCommand"), &QPushButton::clicked, this, [this] {
    ComputerCall();
    ApplyTable();
  });
  connect(Child<QPushButton>(canvas, "InfieldLabel"), &QPushButton::clicked, this, [this] {
    ShowInfieldHintOnce();
    if (PeersTurn()) {
      Beep();
      return;
    }
    InfieldLabelClicked();
    ApplyTable();
  });
  connect(Child<QPushButton>(canvas, "OutfieldLabel"), &QPushButton::clicked, this, [this] {
    OutfieldLabelClicked();
    ApplyTable();
  });
  Child<QWidget>(canvas, "HoldLabel")->installEventFilter(this);
  // Here the widget changes first: the user's tick is copied into the table so that the two agree.
  connect(Child<QCheckBox>(canvas, "NoThrowCheck"), &QCheckBox::toggled, this,
          [](bool checked) { GameScreen().SetChecked("NoThrowCheck", checked); });
}

// The play list's keys; "G" opens the game preferences, "P" and "B" the
// score sheet and the box score as the Reports menu does.
bool BBPLAYGAME::PlayListKeyPressed(QEvent* event) {
  // True tells the caller that the key was taken, which holds for every single-character key, even
  // one without an action. Keys without text, such as the arrows, give false.
  if (event->type() != QEvent::KeyPress) return false;
  const QString text = static_cast<QKeyEvent*>(event)->text();
  if (text.size() != 1) return false;
  switch (PlayListKey(text.at(0).toLatin1())) {
    case ListKeyAction::OpenPreferences:
      store::LoadSetupFile();
      platform::RunModal(&GameSetupWindow());
      if (game::Game().IsInternetHost) ScreenServiceTable().SendRules();
      break;
    case ListKeyAction::ScoreSheet:
      ScoreSheetGame();
      break;
    case ListKeyAction::BoxScore:
      GameScreenBoxView();
      break;
    case ListKeyAction::None:
      break;
  }
  ApplyTable();
  return true;
}

void BBPLAYGAME::ShowPlayBox() {
  ScreenTable& t = GameScreen();
  t.SetVisible("PLAYlist", true);
  ApplyTable();
  auto* list = Child<QListWidget>(centralWidget(), "PLAYlist");
  // Signals stay blocked until the method returns, so emptying and refilling the list cannot look
  // like a selection to a connected slot.
  const QSignalBlocker blocker(list);
  list->clear();
  for (const std::string& item : PlayList().Items) list->addItem(platform::ToQString(item));
}

// A chat line being typed keeps the keyboard during an internet game;
// outside one nothing is being typed to the peer.
void BBPLAYGAME::FocusPlayList() {
  exchange::ConnectionState& c = exchange::Connection();
  if (c.RemoteSide <= 0 && c.HostSide <= 0) {
    c.ChatTyping = false;
  } else if (c.ChatTyping) {
    return;
  }
  auto* list = Child<QListWidget>(centralWidget(), "PLAYlist");
  if (list->count() > 0) list->setFocus();
}

// Changes nothing in the table itself; it only shows what was set there before the call.
void BBPLAYGAME::DisableCalls() { ApplyTable(); }

void BBPLAYGAME::Beep() { QApplication::beep(); }

// The text goes to PBPlist, not to the call list. Making the newest line current scrolls it into
// view.
void BBPLAYGAME::AddPlayListItem(std::string_view text) {
  auto* list = Child<QListWidget>(centralWidget(), "PBPlist");
  list->addItem(platform::ToQString(text));
  list->setCurrentRow(list->count() - 1);
}

void BBPLAYGAME::ShowCountLights(int balls, int strikes) {
  ScreenTable& t = GameScreen();
  for (int light = 1; light <= kCountLights; ++light) {
    // With 2 balls and 1 strike, lights 1 and 2 are lit by the first test and light 4 by the
    // second (0 < 1); light 5 stays dark (1 < 1 fails).
    const bool lit = light < kFirstStrikeLight ? light <= balls : light - kFirstStrikeLight < strikes;
    t.SetColors(Item("ScoreboardLight", light), kNoColor, lit ? kYellow : kUnlit);
  }
  // A count update also clears these marks, so a banner meant to stay has to be shown after the
  // count.
  for (const char* name : {"BallInPlayShape", "PitchSpeedIcon", "GreatPlayLabel", "EjectedLabel", "InjuredLabel"}) {
    t.SetVisible(name, false);
  }
  ApplyTable();
}

// Centred over the fielder's marker, its bottom 30 twips above the marker.
void BBPLAYGAME::ShowFieldingBanner(std::string_view text, int grade, int position) {
  ScreenTable& t = GameScreen();
  // Grades below 0 are poor, 0 to 100 great, and 101 upwards a web gem.
  const std::int32_t back = grade < 0 ? kPoorColour : grade > 100 ? kWebGemColour : kGreatColour;
  t.SetCaption("GreatPlayLabel", text);
  t.SetColors("GreatPlayLabel", kBlack, back);
  const TwipsRect marker = t.Get(Item("DlabPicture", position)).Rect;
  constexpr double kWidth = 1500;
  constexpr double kHeight = 300;
  // A marker at 5000, 400 wide, puts the left edge at 5000 + 200 - 750 = 4450. One at 600 would
  // give 50, which the limit raises to 200 to keep the banner off the window's edge.
  const double left = std::max(200.0, marker.Left + marker.Width / 2 - kWidth / 2);
  t.SetRect("GreatPlayLabel", {left, marker.Top - 30 - kHeight, kWidth, kHeight});
  t.SetVisible("GreatPlayLabel", true);
  t.Raise("GreatPlayLabel");
  ApplyTable();
}

// Hidden, then three times a wait and shown again.
void BBPLAYGAME::BlinkFieldingBanner(bool quick) {
  ScreenTable& t = GameScreen();
  if (!t.Get("GreatPlayLabel").Visible) return;
  const double wait = quick ? 0.075 : 0.25;
  for (int blink = 0; blink < 3; ++blink) {
    t.SetVisible("GreatPlayLabel", false);
    // Each change is applied before its wait, or the hidden state would never be seen. The whole
    // blink lasts 6 waits: 0.45 seconds when quick, otherwise 1.5.
    ApplyTable();
    platform::CurrentWaiter().Sleep(wait);
    t.SetVisible("GreatPlayLabel", true);
    ApplyTable();
    platform::CurrentWaiter().Sleep(wait);
  }
}

void BBPLAYGAME::ShakeMarker(int marker, double across, double down) {
  ScreenTable& t = GameScreen();
  const std::string name = ShakenMarker(marker);
  const TwipsRect now = t.Get(name).Rect;
  // try_emplace keeps the first rectangle stored, so a series of shakes still restores to the
  // place before the first. The moves themselves add up, each starting from the current position.
  ShakeStarts().try_emplace(marker, now);
  // The step is the same for all markers: with a first fielder's marker 500 high it is 150, so an
  // across of 2 moves 300 twips.
  const double unit = 0.3 * t.Get(Item("DlabPicture", 1)).Rect.Height;
  t.Move(name, now.Left + across * unit, now.Top + down * unit);
  ApplyTable();
}

void BBPLAYGAME::RestoreMarker(int marker) {
  const auto start = ShakeStarts().find(marker);
  if (start != ShakeStarts().end()) {
    GameScreen().SetRect(ShakenMarker(marker), start->second);
    // Forgetting the start lets the next shake of this marker record a fresh one.
    ShakeStarts().erase(start);
    ApplyTable();
  }
  // Back in place, or never shaken (a runner, the right fielder), the
  // player walks off the field.
  Animation().LeavingMarker = marker;
  AnimatePlayerLeavesField();
  ApplyTable();
}

void BBPLAYGAME::ShowScoreboardHomeRun() {
  StartHomeRunBanner(narration::PlayDisplay().HomeRunBannerText);
  ApplyTable();
}

}  // namespace zephra::gamescreen
