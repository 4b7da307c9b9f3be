#pragma once

#include <span>
#include <string_view>

// Which window each of the main window's menu entries and bar buttons
// opens. An opener opens its window modally and returns when it closes.
namespace zephra::shell {

using WindowOpener = void (*)();

// A menu of the menu bar: its control name and caption, in bar order.
struct MainMenu {
  std::string_view Control;
  std::string_view Caption;
};

// An entry of a menu; entries without an opener have no operation here. A
// submenu is an entry that later entries name as their menu.
struct MainEntry {
  std::string_view Menu;  // the control name of its menu
  std::string_view Control;
  std::string_view Caption;
  WindowOpener Open;
  bool Submenu = false;
};

// A bar button's caption and its opener ("Exit" has none: it ends the
// program).
struct BarEntry {
  std::string_view Caption;
  WindowOpener Open;
};

std::span<const MainMenu> MainMenus();
std::span<const MainEntry> MainEntries();
WindowOpener BarOpener(std::string_view caption);

// The entries of the run-time submenus: Reports > "Players" (1..15) and
// Import (1..7).
std::span<const std::string_view> PlayersEntries();
std::span<const std::string_view> ImportEntries();
void OpenImportEntry(int index);

}  // namespace zephra::shell
