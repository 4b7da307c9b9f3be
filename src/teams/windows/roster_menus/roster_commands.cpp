/*
 * Adds the command menus and lineup buttons to the roster window and ties each to its routine.
 * Most handlers run a command or open another window, then repaint the parts of the roster window
 * it may have changed. They pass their subject through shared state: the pick in RosterScreen(),
 * the player and stat set in store::Cursor(), the team to come back to in
 * Transactions().SavedTeam. These must be set before the window that uses them opens.
 */
#include "teams/windows/roster_menus/roster_commands.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "game/state.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "platform/dialogs.h"
#include "store/state/cursors.h"
#include "store/league/open/league_opening.h"
#include "store/league/teams/league_team_loader.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "teams/in_game/computer_lineup.h"
#include "teams/in_game/pinch_hit.h"
#include "teams/in_game/quit_game.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/player_moves/active_roster.h"
#include "teams/player_moves/player_moves.h"
#include "teams/player_moves/player_notes.h"
#include "teams/roster/roster_state.h"
#include "teams/transactions/desk.h"
#include "teams/transactions/draft_opening.h"
#include "teams/transactions/trade.h"
#include "teams/transactions/transaction_steps.h"
#include "teams/transactions/transactions_state.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_note_box.h"
#include "teams/windows/roster_opponent.h"
#include "teams/windows/roster_window.h"
#include "teams/windows/photos/player_photos_window.h"
#include "teams/windows/player_edit/player_edit_window.h"
#include "teams/windows/player_edit/player_stat_editor_window.h"
#include "teams/windows/stat_sheets/sheet_openers.h"
#include "teams/windows/team_info/team_info_window.h"
#include "teams/windows/transactions/transactions_openers.h"

namespace zephra::teams {

namespace {

QAction* Entry(QMenu* menu, const char* caption, const char* name) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  return action;
}

// Besides repainting, this takes away the signs of a pick: the drag picture and the Player menu.
// SelectedPlayerSlot itself is not touched.
void Redraw(BBROSTER& window) {
  window.DisplayRosterGrid();
  window.DisplayManagerSettings();
  window.DisplayLineupCard();
  if (auto* drag = window.findChild<QWidget*>("DragPicture")) drag->hide();
  // A menu is shown in the menu bar through its action, so hiding the action is what removes it
  // there.
  window.PlayerMenu()->menuAction()->setVisible(false);
}

// Connects the entry to a command whose true answer means the roster changed.
void OnEntry(BBROSTER& window, QAction* action, bool (*command)()) {
  // The window is the context object, which ends the connection when the window is destroyed. A
  // false answer leaves the screen as it was drawn.
  QObject::connect(action, &QAction::triggered, &window, [&window, command] {
    if (command()) Redraw(window);
  });
}

// After the trade, import and multi-player windows: the team the screen
// showed loaded again into side 1 and drawn afresh, nothing picked.
void ReloadAfterMoves(BBROSTER& window) {
  // SavedTeam must already hold the screen's team, because CurrentTeam is not consulted here.
  LoadSide(1, Transactions().SavedTeam);
  // Slots count from 1, so the loop includes kRosterSlots itself.
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) store::Sides().PlayerAvailability(1, slot) = 0;
  // Cleared before the redraw, since after a reload the same slot number may hold another player.
  RosterScreen().SelectedPlayerSlot = 0;
  Redraw(window);
}

// "Edit Player Statistics" > "Real" or "Replay": the statistics editor on
// the highlighted player for that stat set.
void EditStatsEntry(BBROSTER& window, QAction* action, int statSet) {
  QObject::connect(action, &QAction::triggered, &window, [statSet] {
    // Slot 0 stands for no pick, so the cursor is left alone and the editor stays shut.
    if (RosterScreen().SelectedPlayerSlot == 0) {
      Tell("You must highlight a player to edit!", "No Player Highlighted!");
      return;
    }
    // The editor is opened without arguments; the cursor carries the stat set and the player to
    // it.
    store::Cursor().StatSet = statSet;
    store::Cursor().PlayerSlot = RosterScreen().SelectedPlayerSlot;
    OpenBbPlayerStatEditor();
  });
}

void AddPlayerEntries(BBROSTER& window) {
  QMenu* menu = window.PlayerMenu();
  // Connected by hand instead of through OnEntry because a pinch hit repaints only the lineup
  // card, not the grid or the manager settings. The drag picture and Player menu are still put
  // away.
  QObject::connect(Entry(menu, "Pinch Hit", "PINCHHITMENU"), &QAction::triggered, &window, [&window] {
    if (!PinchHitCommand()) return;
    window.DisplayLineupCard();
    if (auto* drag = window.findChild<QWidget*>("DragPicture")) drag->hide();
    window.PlayerMenu()->menuAction()->setVisible(false);
  });
  OnEntry(window, Entry(menu, "Release Player", "RELEASEPLAYER"), ReleasePlayerCommand);
  OnEntry(window, Entry(menu, "Delete Player", "DELETEPLAYER"), DeletePlayerCommand);
  OnEntry(window, Entry(menu, "Copy Player", "COPYPLAYER"), CopyPlayerCommand);
  QObject::connect(Entry(menu, "Trade Player", "TRADEPLAYER"), &QAction::triggered, &window, [&window] {
    // The picked player has to be marked before the trade window opens. If marking is refused,
    // nothing opens and nothing is reloaded.
    if (!MarkRosterTrade(RosterScreen().SelectedPlayerSlot)) return;
    OpenBBTRADEPLAYER();
    ReloadAfterMoves(window);
  });
  OnEntry(window, Entry(menu, "Active/Inactive", "QUICKMANAGEMENT"), ToggleActiveCommand);
  QObject::connect(Entry(menu, "Modify Player Information", "ModifyPlayerMenu"), &QAction::triggered, &window,
                   [&window] {
                     // The roster-change warning comes first, so a refusal there ends the command
                     // before the pick is even looked at.
                     if (!store::WarnRosterChange()) return;
                     if (RosterScreen().SelectedPlayerSlot == 0) {
                       Tell("You must highlight a player to delete!", "No player highlighted!");
                       return;
                     }
                     // Copies the pick to the cursor before the window opens, as the statistics
                     // entries do.
                     store::Cursor().PlayerSlot = RosterScreen().SelectedPlayerSlot;
                     OpenBBModifyPlayer();
                     Redraw(window);
                   });
  QMenu* stats = menu->addMenu("Edit Player Statistics");
  stats->menuAction()->setObjectName("EditPlayerStatsMenu");
  EditStatsEntry(window, Entry(stats, "Real", "EditPlayerRealMene"), 1);
  EditStatsEntry(window, Entry(stats, "Replay", "EditPlayerReplayMenu"), 2);
}

// The sheets list the players in the order the grid shows them, sorted or not.
void ListInGridOrder(const BBROSTER& window) {
  // This list is shared state and is rebuilt each time, so a sheet never gets the order of an
  // earlier sort.
  std::vector<int>& listed = RosterScreen().ListSlotMap;
  listed.clear();
  for (int row = 0; row < window.GridModel().rowCount(); ++row) {
    // Rows without a player answer slot 0 and are left out. If the rows give 7, 0, 3, the list
    // becomes 7, 3, so an index in it need not equal the grid row.
    if (const int slot = window.GridModel().SlotAt(row); slot != 0) listed.push_back(slot);
  }
}

void AddPlayersMenu(BBROSTER& window) {
  QMenu* menu = window.Menus()->addMenu("Players");
  menu->menuAction()->setObjectName("Player2010Menu");
  QObject::connect(Entry(menu, "Create Player", "CreatePlayer2010"), &QAction::triggered, &window, [&window] {
    // A false answer stops before the information window opens, so FinishCreatePlayer runs only
    // for a player that was really begun.
    if (!CreatePlayerCommand(RosterScreen().CurrentTab)) return;
    OpenBBModifyPlayer();
    FinishCreatePlayer();
    Redraw(window);
  });
  // The draft writes its picks to the files and loads the drafting team into
  // side 1: the screen's team comes back from the files, draftee and all, so
  // its "Ok" saves what the draft left.
  QObject::connect(Entry(menu, "Draft Players", "DraftPlayer2010"), &QAction::triggered, &window, [&window] {
    // The || stops at the first refusal: when the warning is declined, the draft is not prepared
    // at all.
    if (!store::WarnRosterChange() || !PrepareRosterDraft()) return;
    OpenBBDRAFT();
    // Loads the team directly instead of through ReloadAfterMoves, so the availability marks and
    // the selected slot are not reset here.
    LoadSide(1, Transactions().SavedTeam);
    Redraw(window);
  });
  QObject::connect(Entry(menu, "Import Players", "ImportPlayer2010"), &QAction::triggered, &window, [&window] {
    if (!store::WarnRosterChange() || !PrepareDeskImport()) return;
    OpenBBImportPlayer();
    // The order matters: the league folder is put back first, then the league's teams are loaded,
    // and only then is side 1 filled, so the screen's team comes from its own league and not from
    // the import's.
    store::Folders().LeagueFolder = Transactions().SourceLeagueFolder;
    store::LoadLeagueTeams();
    ReloadAfterMoves(window);
  });
  QObject::connect(Entry(menu, "Move Multiple Players", "DeleteReleaseMultiplePlayersMenu"), &QAction::triggered,
                   &window, [&window] {
                     if (!store::WarnRosterChange()) return;
                     const int team = store::Cursor().CurrentTeam;
                     // ReloadAfterMoves reads this once the window is done, so it has to be
                     // recorded now.
                     Transactions().SavedTeam = team;
                     // Saving before loading carries the screen's present state of side 1 into the
                     // team. Otherwise the load on the next line, and the one after the moves,
                     // would bring back the older saved roster.
                     SaveSide(1, team);
                     LoadSide(1, team);
                     ListInGridOrder(window);
                     OpenBBMoveMultiplePlayers();
                     ReloadAfterMoves(window);
                   });
}

// The "Edit" menu: the team statistics sheets and the editors.
void AddEditMenu(BBROSTER& window) {
  QMenu* menu = window.Menus()->addMenu("Edit");
  menu->menuAction()->setObjectName("EDITROSTER");
  // The order is listed at the click, not when the menu is built, so a sheet follows the grid's
  // sorting at that moment. The opener is copied into the handler, as the parameter is gone by
  // then.
  const auto open = [&window](QAction* action, void (*opener)()) {
    QObject::connect(action, &QAction::triggered, &window, [&window, opener] {
      ListInGridOrder(window);
      opener();
    });
  };
  // Does the same for split sheets, where hand 1 is left and 2 is right, for opposing pitchers and
  // batters alike.
  const auto split = [&window](QAction* action, SplitKind kind, int hand) {
    QObject::connect(action, &QAction::triggered, &window, [&window, kind, hand] {
      ListInGridOrder(window);
      OpenSplitSheet(kind, hand);
    });
  };
  // Each sheet's split entries follow it.
  open(Entry(menu, "Edit General", "EDITGENERAL"), OpenGeneralSheet);
  open(Entry(menu, "Edit Batting", "EDITBATTING"), OpenBattingSheet);
  QMenu* batting = menu->addMenu("Edit Batting Versus");
  split(Entry(batting, "Left Handed Pitchers", "BATTINGVERSUSLEFTY"), SplitKind::Batting, 1);
  split(Entry(batting, "Right Handed Pitchers", "BATTINGVERSUSRIGHTY"), SplitKind::Batting, 2);
  open(Entry(menu, "Edit Pitching", "EDITPITCHING"), OpenPitchingSheet);
  QMenu* pitching = menu->addMenu("Edit Pitching Versus");
  split(Entry(pitching, "Left Handed Batters", "PITCHINGVERSUSLEFTY"), SplitKind::Pitching, 1);
  split(Entry(pitching, "Right Handed Batters", "PITCHINGVERSUSRIGHTY"), SplitKind::Pitching, 2);
  open(Entry(menu, "Edit Fielding", "EDITFIELDING"), OpenFieldingSheet);
  QObject::connect(Entry(menu, "Edit Batter/Pitcher &Display", "EDITBATTERPITCHERDISPLAY"), &QAction::triggered,
                   &window, [&window] {
                     ListInGridOrder(window);
                     OpenDisplaySelections();
                     window.DisplayRosterGrid();
                   });
  QObject::connect(Entry(menu, "Modify Team", "ModifyTeamMenu"), &QAction::triggered, &window, [&window] {
    // While a game is in progress the entry does nothing, not even a repaint.
    if (game::Game().GameInProgress) return;
    OpenTeamInformation(TeamInfoMode::Team);
    Redraw(window);
  });
  QObject::connect(Entry(menu, "Player Photos, Nicknames, Uniforms", "PlayerPhotosMenu"), &QAction::triggered, &window,
                   [&window] {
                     OpenBBPHOTOS();
                     Redraw(window);
                   });
}

void AddRosterTools(BBROSTER& window) {
  // One "Roster Tools" menu, whichever part of the window made it first.
  QMenu* menu = window.Menus()->findChild<QMenu*>("RosterToolsMenu");
  if (menu == nullptr) {
    menu = window.Menus()->addMenu("Roster Tools");
    menu->setObjectName("RosterToolsMenu");
  }
  OnEntry(window, Entry(menu, "Release All Players", "RELEASEALLPLAYERS"), ReleaseAllPlayersCommand);
  QObject::connect(Entry(menu, "Set All Players Active", "SetAllPlayersActiveMenu"), &QAction::triggered, &window,
                   [&window] {
                     // There is no answer to test, so the grid is repainted after each use.
                     SetAllPlayersActiveCommand();
                     window.DisplayRosterGrid();
                   });
  QMenu* limits = menu->addMenu("Set Roster");
  // The index picks the caption and the object name and is passed on to the command: 1 gives
  // "Opening Day Limit" and RosterLimitCt(1), 2 the September limit and RosterLimitCt(2). Each
  // handler keeps its own copy.
  for (int index : {1, 2}) {
    const char* caption = index == 1 ? "Opening Day Limit" : "September 1st Limit";
    QAction* action = limits->addAction(caption);
    action->setObjectName(QString("RosterLimitCt(%1)").arg(index));
    QObject::connect(action, &QAction::triggered, &window, [&window, index] {
      if (RosterLimitCommand(index)) window.DisplayRosterGrid();
    });
  }
  QAction* gm = Entry(menu, "Allow Computer GM To Make Roster Changes (Subject to league rules)",
                      "AlowComputerGMtoMakeRosterChangesMenu");
  gm->setCheckable(true);
  // Qt has already flipped the check mark when this runs, so it is set again from what the toggle
  // answers and cannot drift from the stored setting. setChecked does not raise triggered, so the
  // handler is not called again.
  QObject::connect(gm, &QAction::triggered, &window, [gm] { gm->setChecked(ToggleComputerGMAllowed()); });
  // Reads the setting each time the menu opens, which also picks up changes made elsewhere.
  QObject::connect(menu, &QMenu::aboutToShow, &window, [gm] { gm->setChecked(ComputerGMAllowed()); });
  OnEntry(window, Entry(menu, "Clear Player Notes", "DeletePlayerNotesMenu"), ClearPlayerNotesCommand);
  OnEntry(window, Entry(menu, "Reset Player Notes - Award History", "ResetPlayerNotesMenu"), ResetPlayerNotesCommand);
  OnEntry(window, Entry(menu, "Reset Player Nicknames", "ResetPlayerNicknamesMenu"), ResetPlayerNicknamesCommand);
  OnEntry(window, Entry(menu, "Reset Stats", "RESETSTATS"), ResetStatsCommand);
}

void AddGameCommands(BBROSTER& window) {
  // The entry joins an existing roster menu. That menu must be there before this runs, or no "Quit
  // Game" entry is made.
  if (auto* roster = window.findChild<QMenu*>("RosterMenu")) {
    QObject::connect(Entry(roster, "Quit Game", "QUITGAMEMENU"), &QAction::triggered, &window, [&window] {
      // A false answer keeps both windows up. Otherwise the roster hides first, then the game
      // window, if there is one and it is showing.
      if (!QuitGameCommand()) return;
      window.hide();
      if (gamescreen::BBPLAYGAME* game = gamescreen::BBPLAYGAME::Instance(); game != nullptr && game->isVisible()) {
        game->hide();
      }
    });
  }
  auto* card = window.findChild<QWidget*>("LineupList");
  // The button row goes into the box layout that holds the lineup card. The cast yields null for
  // any other kind of layout, and then everything below is skipped, the notice's "Ok" button
  // included.
  auto* column = card == nullptr ? nullptr : qobject_cast<QBoxLayout*>(card->parentWidget()->layout());
  if (column == nullptr) return;
  auto* row = new QHBoxLayout();
  // Position 2 puts the row after the first two items of the column.
  column->insertLayout(2, row);
  const auto button = [&window, row](const char* caption, const QString& name) {
    auto* b = new QPushButton(caption, &window);
    b->setObjectName(name);
    row->addWidget(b);
    return b;
  };
  QObject::connect(button("Computer Lineup", "ComputerCommand"), &QPushButton::clicked, &window, [&window] {
    // After an in-game edit the screen closes: the computer's lineup stands.
    if (game::Game().LineupEditedInGame) window.hide();
    // Hiding the window above does not end the handler: the lineup is still made, and the card and
    // grid are repainted when the command answers true.
    if (!ComputerLineupCommand()) return;
    window.DisplayLineupCard();
    window.DisplayRosterGrid();
  });
  for (int hand : {1, 2}) {
    const char* caption = hand == 1 ? "Computer Vs L" : "Computer Vs R";
    QObject::connect(button(caption, QString("CompVsCommand(%1)").arg(hand)), &QPushButton::clicked, &window,
                     [&window, hand] {
                       // Hand 1 is the lineup against left-handers, 2 against right-handers. The
                       // command gives no answer, so both views are repainted each time.
                       ComputerLineupVsCommand(hand);
                       window.DisplayLineupCard();
                       window.DisplayRosterGrid();
                     });
  }
  ConnectOpponentView(window, button("View Opponent", "OPPONENTCommand"));
  // The notice gets its own "Ok" button, pushed to the right by the stretch. It only hides the
  // notice and changes no lineup.
  if (auto* notice = window.findChild<QWidget*>("DoubleSwitchPicture")) {
    auto* layout = new QHBoxLayout(notice);
    layout->addStretch(1);
    auto* ok = new QPushButton("Ok", notice);
    ok->setObjectName("HideDoubleSwicthCommand");
    QObject::connect(ok, &QPushButton::clicked, notice, &QWidget::hide);
    layout->addWidget(ok);
  }
}

}  // namespace

// Meant to be called once for a window, after its own menus and lineup card exist, since several
// steps look those up by object name. Each call adds a new set of entries and buttons, so a second
// one would double them. The order of the calls also sets the order in the menu bar: Players, then
// Edit, then Roster Tools if that menu is not there yet.
void ConnectRosterCommands(BBROSTER& window) {
  AddPlayerEntries(window);
  AddPlayersMenu(window);
  AddEditMenu(window);
  AddRosterTools(window);
  AddGameCommands(window);
  ConnectNoteBox(window);
}

}  // namespace zephra::teams
