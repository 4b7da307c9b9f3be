/*
 * Turns mouse presses and menu choices on the game window into substitution, bullpen and photo
 * menu actions. ConnectSubstitutions has to run first: it fills the service table with the dialogs
 * and narration calls and sets the window as event filter on the controls. SubstitutionClicked
 * then receives the filtered events, splits a control's name into array name and index, and picks
 * the click routine from the two. The routines and the screen table come together in ApplyTable,
 * which puts the table's changes on the widgets after a click.
 */
#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "exchange/internet_play/internet_sends.h"
#include "game/state.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/lineups/lineup_panel_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/substitutions/bullpen_tools.h"
#include "gamescreen/substitutions/game_clicks.h"
#include "gamescreen/substitutions/row_changes.h"
#include "gamescreen/substitutions/substitution_services.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "manager/game_decisions.h"
#include "manager/relief/pitching_change_execution.h"
#include "manager/substitution_notes.h"
#include "manager/windows/quick_windows.h"
#include "manager/windows/replay_challenge_window.h"
#include "narration/play_display/play_by_play.h"
#include "platform/qt/controls/qt_control_array.h"
#include "teams/windows/player_window.h"

// The clicks that change players: on the lineup rows, the batter, the
// runners and the fielders, the roster and bullpen menus, the bullpen
// panel and the mound trip.
namespace zephra::gamescreen {

namespace {

// Each control array whose clicks lead to a substitution, with its indexes.
struct ClickArray {
  // The name goes without its index, and both bounds are inclusive: {"Dlab", 1, 9} stands for
  // "Dlab(1)" to "Dlab(9)".
  const char* Name;
  int First;
  int Last;
};
// An array listed here also needs a branch in SubstitutionClicked, or its presses fall through
// unanswered. "BatterLabel2" starts at 0 because its item 0 is the on-deck label, which has a
// click of its own. "TeamLineup" numbers the rows of both teams in one run, hence twice
// kLineupRows.
constexpr ClickArray kClickArrays[] = {
    {"TeamLineup", 1, 2 * kLineupRows}, {"BatterLabel", 1, 2}, {"BatterLabel2", 0, 4}, {"BatterImage", 1, 2},
    {"RunnerLabel", 1, 3},  {"RunnerLabel2", 1, 3}, {"FielderImage", 1, 9}, {"Dlab", 1, 9},
    {"Dlab2", 1, 9},        {"DlabPicture", 1, 9},  {"BaseRunnerImage", 1, 3}};

// The pictures whose right button pops up the "Player Photos" menu.
constexpr const char* kPhotoPictures[] = {"ExtraBatterImage", "ExtraPitcherImage"};

// The name and index of a control of an array ("Dlab(3)": "Dlab", 3).
bool ArrayItem(const QString& objectName, QString& name, int& index) {
  // For "Dlab(3)" the parenthesis is at 4 and the size is 7, so one character is read from
  // position 5, the "3". Text that is no number makes the result false with name and index already
  // overwritten, so callers may use them only after true.
  const int open = objectName.indexOf('(');
  if (open < 0 || !objectName.endsWith(')')) return false;
  bool ok = false;
  index = objectName.mid(open + 1, objectName.size() - open - 2).toInt(&ok);
  name = objectName.left(open);
  return ok;
}

// A submenu of the window's menus, popped up where the mouse is.
void PopUpSubmenu(const char* entryName) {
  // Does nothing when there is no window, no such entry, or an entry without a submenu. popup()
  // returns at once, so the caller goes on while the menu is still open.
  BBPLAYGAME* window = BBPLAYGAME::Instance();
  auto* entry = window == nullptr ? nullptr : window->findChild<QAction*>(entryName);
  if (entry != nullptr && entry->menu() != nullptr) entry->menu()->popup(QCursor::pos());
}

void PopUpPlayerPhotosMenu() { PopUpSubmenu("MainPlayerPhotosMenu"); }

bool IsPhotoPicture(const QString& objectName) {
  return std::ranges::any_of(kPhotoPictures, [&objectName](const char* name) { return objectName == QLatin1String(name); });
}

// The flag is up only while the play-by-play is refreshed, which is how the refresh can tell a
// substitution is being shown. It ends false whatever it was before.
void ShowSubstitutionLines() {
  game::GameRecords& records = game::Game().Records;
  records.SubstitutionPending = true;
  narration::RefreshPlayByPlay();
  records.SubstitutionPending = false;
}

}  // namespace

// Needs the menu entries, the bullpen list and the bullpen panel to exist, since they are looked
// up by name here. Controls of the click arrays may be absent and are then passed over.
void BBPLAYGAME::ConnectSubstitutions() {
  SubstitutionServices& s = SubstitutionServiceTable();
  s.ShowBBQuickPinchHitter = manager::ShowBBQuickPinchHitter;
  s.ShowBBQuickPinchRunner = manager::ShowBBQuickPinchRunner;
  s.ShowBBQUICKBULLPEN = manager::ShowBBQUICKBULLPEN;
  s.ShowBBQUICKFIELDER = manager::ShowBBQUICKFIELDER;
  s.ShowBBReliefPitcherQuestion = manager::ShowBBReliefPitcherQuestion;
  manager::InstallRosterDecisionWindows();
  s.ShowBBPLAYER = teams::ShowBBPLAYER;
  s.NoteSubstitution = [](int side, int slot, const char* doing) { manager::NoteSubstitution(side, slot, doing); };
  s.ShowSubstitutionLines = ShowSubstitutionLines;
  s.TellNewPitcher = [](int side, int slot) { manager::TellNewPitcher(side, slot); };
  s.SetDefensiveAlignment = manager::SetDefensiveAlignment;
  s.SendLineup = exchange::SendLineup;
  s.PopUpLineupDisplayMenu = [] { PopUpSubmenu("MainDisplayLineupMenu"); };
  for (const ClickArray& array : kClickArrays) {
    for (int i = array.First; i <= array.Last; ++i) {
      if (QWidget* control = canvas_->findChild<QWidget*>(platform::ControlName(array.Name, i))) {
        control->installEventFilter(this);
      }
    }
  }
  for (const char* name : kPhotoPictures) {
    if (QWidget* control = canvas_->findChild<QWidget*>(name)) control->installEventFilter(this);
  }
  // The handler is copied into the connection because this local lambda is gone by the time an
  // entry is chosen. ApplyTable follows the handler so that its changes to the screen table reach
  // the widgets.
  const auto menu = [this](const char* name, auto handler) {
    connect(findChild<QAction*>(name), &QAction::triggered, this, [this, handler] {
      handler();
      ApplyTable();
    });
  };
  menu("MOUNDTRIPMENU", MoundTripClick);
  menu("VISITORLINEUP", [] { RosterMenuClick(1); });
  menu("HOMELINEUP", [] { RosterMenuClick(2); });
  menu("VisitorBullpenMenu", [] { BullpenMenuClick(1); });
  menu("HomeBullpenMenu", [] { BullpenMenuClick(2); });
  auto* bullpen = canvas_->findChild<QListWidget*>("BullpenList");
  connect(bullpen, &QListWidget::itemClicked, this, [this, bullpen](QListWidgetItem* item) {
    // BullpenRowSide runs parallel to the list's rows and tells which side a row belongs to. A row
    // past its end, such as row 4 with four entries, calls no click, but the table is still
    // applied.
    const std::vector<int>& sides = Drawing().BullpenRowSide;
    const int row = bullpen->row(item);
    if (row >= 0 && row < static_cast<int>(sides.size())) BullpenListClick(sides[static_cast<std::size_t>(row)]);
    ApplyTable();
  });
  QWidget* panel = canvas_->findChild<QWidget*>("BullpenPicture");
  // The button and the label below belong to the panel, which deletes them with itself. They get
  // no position here: the panel's resize event sets it, finding both by their object names.
  auto* sitAll = new QPushButton("S", panel);
  sitAll->setObjectName("SitAllCommand");
  sitAll->setToolTip("Sit all pitchers currently warming");
  auto* close = new QLabel("X", panel);
  close->setObjectName("Label2");
  close->setAlignment(Qt::AlignCenter);
  close->installEventFilter(this);
  // The panel is watched for its resize events, not for clicks.
  panel->installEventFilter(this);
  connect(sitAll, &QPushButton::clicked, this, [this] {
    SitAllCommandClick();
    ApplyTable();
  });
}

void BBPLAYGAME::ShowReplayRuling(std::string_view caption, bool reversed) {
  manager::BBReplayChallenge::ShowRuling(caption, reversed);
}

// True means the press was dealt with here, false that the event is left to others. The resize
// branch returns false on purpose, so that the panel still handles its own resizing.
bool BBPLAYGAME::SubstitutionClicked(QObject* watched, QEvent* event) {
  // "X" keeps to the bullpen panel's top right corner, "S" beside it, over its list.
  if (event->type() == QEvent::Resize && watched->objectName() == "BullpenPicture") {
    auto* panel = static_cast<QWidget*>(watched);
    auto* close = panel->findChild<QLabel*>("Label2");
    // In a panel 200 pixels wide "X" covers 178 to 198 and "S" 156 to 176, which leaves two pixels
    // between them.
    close->setGeometry(panel->width() - 22, 2, 20, 20);
    close->raise();
    auto* sitAll = panel->findChild<QPushButton*>("SitAllCommand");
    sitAll->setGeometry(panel->width() - 44, 2, 20, 20);
    sitAll->raise();
    return false;
  }
  if (event->type() != QEvent::MouseButtonPress) return false;
  // There are only two cases from here on: a middle press counts as a right one.
  const bool left = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
  if (watched->objectName() == "Label2") {
    GameScreen().SetVisible("BullpenPicture", false);
    ApplyTable();
    return true;
  }
  if (IsPhotoPicture(watched->objectName())) {
    // A left press on these pictures opens nothing but is still reported as handled.
    if (!left) PopUpPlayerPhotosMenu();
    return true;
  }
  QString name;
  int index = 0;
  if (!ArrayItem(watched->objectName(), name, index)) return false;
  // A fielder's picture opens the photos menu only when FielderPictureOpensPhotosMenu agrees;
  // otherwise the right press goes on to FielderRightClick below. "BaseRunnerImage" has no branch
  // of its own further down, so a left press on it ends in the last else and returns false.
  const bool photosMenu = !left && (name == "BatterImage" || name == "BaseRunnerImage" ||
                                    (name == "FielderImage" && FielderPictureOpensPhotosMenu()));
  if (photosMenu) {
    PopUpPlayerPhotosMenu();
  } else if (name == "TeamLineup") {
    left ? TeamLineupLeftClick(index) : TeamLineupRightClick(index);
  } else if (name == "BatterLabel2" && index == 0) {
    OnDeckLabelClick();
  } else if (name == "BatterLabel" || (name == "BatterLabel2" && index > 0)) {
    // This branch and those for the runner labels and the fielder frame do not ask which button
    // was pressed, so left and right do the same there.
    BatterLabelClick();
  } else if (name == "BatterImage") {
    BatterImageClick();
  } else if (name == "RunnerLabel" || name == "RunnerLabel2") {
    RunnerLabelClick(index);
  } else if (name == "DlabPicture") {
    FielderFrameClick();
  } else if (name == "FielderImage" || name == "Dlab" || name == "Dlab2") {
    left ? FielderLeftClick(index) : FielderRightClick(index);
  } else {
    return false;
  }
  // Reached by each handled array click, so the routines above need not apply the table
  // themselves.
  ApplyTable();
  return true;
}

}  // namespace zephra::gamescreen
