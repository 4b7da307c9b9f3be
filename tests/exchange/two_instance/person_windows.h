#pragma once

class QWidget;

// What the scripted person looks for on the screen and presses
// (scripted_person.cpp).
namespace zephra::test {

// The window of that name when it is shown, nullptr otherwise.
QWidget* Shown(const char* name);
// The window of that name, shown or not.
QWidget* Any(const char* name);
// Presses the window's button when it is there and enabled.
void Click(QWidget* window, const char* button);
// The side has a batter in every spot and a fielder at every position.
bool LineupWhole(int side);

}  // namespace zephra::test
