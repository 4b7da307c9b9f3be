#include "shell/windows/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QShortcut>
#include <array>
#include <cstdlib>
#include <string>

#include "platform/qt_text.h"
#include "shell/button_bar.h"
#include "shell/windows/main_openers.h"

namespace zephra::shell {

namespace {

constexpr double kTwipsPerPixel = 15;

constexpr std::array<const char*, 15> kPlayersEntries{
    "Database",        "Batting",          "Pitching", "Fielding",      "Replay vs Real Batting",
    "Replay vs Real Pitching", "Leader Boards", "Leaders By Date", "Playoff Leaders", "Encyclopedia",
    "Top Salaries",    "Top Ratings",      "All-Time Leaders", "Game Logs", "What If"};

constexpr std::array<const char*, 7> kImportEntries{
    "Games", "Managers", "Park Information From Previous Game Edition", "Team Colors, Nicknames, and Logos",
    "Player Photo Assignments From Past Season", "Historical Team Colors", "User Created Player Spreadsheet"};

constexpr std::array<const char*, 14> kMenuCaptions{"Play",   "Organize", "Reports",   "Draft",   "Ballparks",
                                                    "Internet", "Setup",  "Import",    "Export",  "Utilities",
                                                    "Install", "User Mods", "Help",    "Exit"};

QString ObjectName(std::string_view caption) {
  std::string name;
  for (const char c : caption) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  return QString::fromStdString(name);
}

void OpenNamed(std::string_view menu, std::string_view caption) {
  if (const MainEntry* entry = FindMainEntry(menu, caption)) {
    OpenMainEntry(*entry);
  } else {
    OpenMainEntry(MainEntry{menu, caption, caption, nullptr});
  }
}

}  // namespace

BBMAIN::BBMAIN(QWidget* parent)
    : QMainWindow(parent), leagueLabel_(new QLabel(this)), end_([] { std::quick_exit(0); }) {
  setObjectName("BBMAIN");
  setWindowTitle("Zephra Baseball from Orvel Quastin Sports Inc.");
  leagueLabel_->setObjectName("LeagueLabel");
  leagueLabel_->setAlignment(Qt::AlignCenter);
  setCentralWidget(leagueLabel_);
  BuildMenus();
  BuildButtonBar();
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setObjectName("ExitCommand");
  connect(escape, &QShortcut::activated, this, [] { ExitRoutine(); });
  resize(960, 720);
  ShowActiveLeague(QString());
  InstallMainWindow(this);
}

BBMAIN::~BBMAIN() {
  if (CurrentMainWindow() == this) InstallMainWindow(nullptr);
}

QMenu* BBMAIN::AddMenu(const char* caption) {
  QMenu* menu = menuBar()->addMenu(caption);
  menu->setObjectName(ObjectName(caption) + "Menu");
  menu->menuAction()->setObjectName(ObjectName(caption) + "MenuAction");
  return menu;
}

void BBMAIN::BuildMenus() {
  for (const char* caption : kMenuCaptions) {
    if (std::string_view(caption) == "Exit") {
      QAction* exit = menuBar()->addAction(caption);
      exit->setObjectName("EXITMENU");
      connect(exit, &QAction::triggered, this, [] { ExitRoutine(); });
      continue;
    }
    QMenu* menu = AddMenu(caption);
    for (const MainEntry& entry : MainEntries()) {
      if (entry.Menu != caption) continue;
      QAction* action = menu->addAction(platform::ToQString(std::string(entry.Caption)));
      action->setObjectName(ObjectName(entry.Caption) + "Entry");
      connect(action, &QAction::triggered, this, [&entry] { OpenMainEntry(entry); });
    }
    if (std::string_view(caption) == "Reports") {
      QMenu* players = menu->addMenu("Players");
      players->setObjectName("PlayersMenu");
      for (const char* entry : kPlayersEntries) {
        QAction* action = players->addAction(entry);
        action->setObjectName(QString("ReportsSubPlayers%1").arg(reportsSubPlayers_.size() + 1));
        connect(action, &QAction::triggered, this, [entry] { OpenNamed("Players", entry); });
        reportsSubPlayers_.push_back(action);
      }
    }
    if (std::string_view(caption) == "Import") {
      for (const char* entry : kImportEntries) {
        QAction* action = menu->addAction(entry);
        action->setObjectName(QString("ImportMenu%1").arg(importMenu_.size() + 1));
        connect(action, &QAction::triggered, this, [entry] { OpenNamed("Import", entry); });
        importMenu_.push_back(action);
      }
    }
  }
}

void BBMAIN::BuildButtonBar() {
  for (int i = 0; i < kBarButtons; ++i) {
    const std::string caption(kBarCaptions[i]);
    auto* button = new QCheckBox(QString::fromStdString(caption), this);
    button->setObjectName(QString("MainCommand%1").arg(i));
    if (caption == "Exit") {
      connect(button, &QCheckBox::clicked, this, [] { ExitRoutine(); });
    } else {
      connect(button, &QCheckBox::clicked, this, [button, caption] {
        button->setChecked(false);
        OpenNamed("Bar", caption);
      });
    }
    mainCommand_.push_back(button);
  }
}

void BBMAIN::LayOutBar() {
  const ButtonBarLayout bar = LayOutButtonBar(width() * kTwipsPerPixel, height() * kTwipsPerPixel);
  const int top = menuBar()->height();
  for (int i = 0; i < kBarButtons; ++i) {
    const BarButtonPlace& place = bar.Buttons[i];
    mainCommand_[i]->setGeometry(static_cast<int>(place.Left / kTwipsPerPixel),
                                 top + static_cast<int>(place.Top / kTwipsPerPixel),
                                 static_cast<int>(place.Width / kTwipsPerPixel), 24);
  }
}

void BBMAIN::ShowActiveLeague(const QString& leagueName) {
  leagueLabel_->setText(leagueName.isEmpty() ? QString("No league is open.")
                                             : QString("League: %1").arg(leagueName));
}

void BBMAIN::SetMenuEnabled(std::string_view caption, bool enabled) {
  const QString name = ObjectName(caption);
  if (auto* menu = findChild<QMenu*>(name + "Menu")) menu->menuAction()->setEnabled(enabled);
  if (auto* entry = findChild<QAction*>(name + "Entry")) entry->setEnabled(enabled);
}

void BBMAIN::SetWindowEnabled(bool enabled) { setEnabled(enabled); }

void BBMAIN::EndProgram() { end_(); }

void BBMAIN::closeEvent(QCloseEvent* event) {
  event->accept();
  ExitRoutine();
}

void BBMAIN::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayOutBar();
}

void BBMAIN::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ActivateBBMAIN();
}

}  // namespace zephra::shell
