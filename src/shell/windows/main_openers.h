#pragma once

#include <span>
#include <string_view>

// Which window each of the main window's bar buttons and menu entries opens.
namespace zephra::shell {

// Opens a window modally and returns when it closes.
using WindowOpener = void (*)();

struct MainEntry {
  std::string_view Menu;     // the menu's caption, or "Bar" for a bar button
  std::string_view Caption;  // the entry's or button's caption
  std::string_view Window;   // the window it opens
  WindowOpener Open;         // none while the window is not built
};

std::span<const MainEntry> MainEntries();

// The entry of a menu and caption; none when the table lacks it.
const MainEntry* FindMainEntry(std::string_view menu, std::string_view caption);

// Opens the entry's window, or tells that it is not built yet.
void OpenMainEntry(const MainEntry& entry);

}  // namespace zephra::shell
