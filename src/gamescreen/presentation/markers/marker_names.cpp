/*
 * Turns a position, base or box number into the control names of that marker. One array holds them
 * in a row: fielders at 0 to 8, runners at 9 to 11, batter boxes at 12 and 13; each lookup adds
 * its group's start and takes off 1.
 */
#include "gamescreen/presentation/markers/marker_names.h"

#include <array>

#include "gamescreen/screen_table.h"

namespace zephra::gamescreen {

namespace {

constexpr int kMarkers = 14;  // fielders, runners, batter boxes
constexpr int kFirstRunner = 9;
constexpr int kFirstBatter = 12;

// The names are given in the field order of `MarkerControls`, so the name lists and the struct
// must change together.
MarkerControls Controls(const char* const (&names)[5], int index) {
  return {Item(names[0], index), Item(names[1], index), Item(names[2], index), Item(names[3], index),
          Item(names[4], index)};
}

const std::array<MarkerControls, kMarkers>& Markers() {
  // Filled on the first call and kept until the program ends, so the references handed out stay
  // valid.
  static const std::array<MarkerControls, kMarkers> markers = [] {
    static const char* const kFielder[5] = {"DlabPicture", "Dlab2", "Dlab", "DlabShape", "FielderImage"};
    static const char* const kRunner[5] = {"RunnerLabelPicture", "RunnerLabel2", "RunnerLabel", "RunnerLabelShape",
                                           "BaseRunnerImage"};
    static const char* const kBatter[5] = {"BatterLabelPicture", "BatterLabel2", "BatterLabel", "BatterLabelShape",
                                           "BatterImage"};
    std::array<MarkerControls, kMarkers> m;
    for (int p = 1; p <= 9; ++p) m[p - 1] = Controls(kFielder, p);
    for (int b = 1; b <= 3; ++b) m[kFirstRunner + b - 1] = Controls(kRunner, b);
    for (int b = 1; b <= 2; ++b) m[kFirstBatter + b - 1] = Controls(kBatter, b);
    return m;
  }();
  return markers;
}

}  // namespace

const MarkerControls& FielderMarker(int position) { return Markers()[position - 1]; }
const MarkerControls& RunnerMarker(int base) { return Markers()[kFirstRunner + base - 1]; }
const MarkerControls& BatterMarker(int box) { return Markers()[kFirstBatter + box - 1]; }

}  // namespace zephra::gamescreen
