#pragma once

#include <string>

// The start-up sequence that loads the program's and the active league's
// tables before the main window shows them.
namespace zephra::shell {

// Holds the data root for the run: when another running program holds it,
// says so and returns false with nothing written. Then writes "Open" into
// the run-state marker; fills the seasons' run-value weights; installs the shipped program files the program folder lacks and, on a
// first start (or when the first recent league holds none), the demo league;
// finishes a package install a killed run was moving into place, telling
// which packages it was, and clears the staging folders an install cut
// short by a killed run left;
// then runs the loaders in their fixed order: setup file, name tables,
// phrases, the league, its teams, the era table, the parks, the record book
// and the statistic names. A file that cannot be written is reported and the
// start goes on.
bool RunStartup();

// The open league's name as the main window shows it.
std::string ActiveLeagueName();

}  // namespace zephra::shell
