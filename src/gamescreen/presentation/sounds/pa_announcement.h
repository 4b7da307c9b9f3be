#pragma once

#include <string>

// The stadium's public-address announcements between plays.
namespace zephra::gamescreen {

// Now and then a fan is called to the service or fan assistance centre:
// the text is built from the draws every time, and spoken (in the
// narrator's voice, loud as the ambient crowd) only with fewer than two
// out, one time in ten, before the last scheduled inning of a game in
// progress with the crowd heard. Returns the text spoken, or empty.
std::string MakePAAnnouncement();

}  // namespace zephra::gamescreen
