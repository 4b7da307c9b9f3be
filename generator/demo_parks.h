#pragma once

#include <array>
#include <string>
#include <vector>

// The shipped ballparks: the neutral park, the demo league's invented parks
// with neutral factors and walls of their own, and a screen layout for each
// park's picture.
namespace zephra::generator {

struct DemoPark {
  int Number = 0;
  std::string Name;
  std::string City;
  int Capacity = 0;
  // In feet, from the left field line: left, left-centre, centre,
  // right-centre and right field. A park given none has the neutral park's.
  std::array<int, 5> WallDistances = {320, 370, 410, 370, 320};
  std::array<int, 5> WallHeights = {8, 8, 8, 8, 8};
};

// The picture name a demo park's layout is keyed by.
std::string DemoParkPicture(const DemoPark& park);

// Writes "PARKS" (park 1 neutral, the given parks, every other stock slot
// empty), an empty "Parks-User" and "ParkLayouts" into the program folder
// of the store's folders.
void WriteDemoParks(const std::vector<DemoPark>& parks);

}  // namespace zephra::generator
