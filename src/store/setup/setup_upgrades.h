#pragma once

#include "store/records/league/setup_record.h"

namespace zephra::store {

// Brings a setup record read from disk up to date: gives every group whose
// marker does not hold its value its defaults (all of them for an empty
// record), applies the first-run defaults to a new or damaged record, brings
// out-of-range choices back into range and sets the fields that every load
// sets. Running it again on its own result changes only those every-load
// fields. The first-run defaults also point `LeagueFolder` and the first
// recent league at the Seasons folder.
void UpgradeSetupRecord(SetupRecord& r);

// The record that a new, empty setup file loads to. The live setup record,
// the folders and the recent leagues are left as they were.
SetupRecord SetupDefaults();

// Once per setup record: when the loaded era table still holds the
// placeholder rates of the seasons from 2017 on (league 1's 2017 strikeout
// rate exactly 163), leagues 1..5 of seasons 2017..2050 take league 1's 2016
// hits, doubles, triples, home runs, walks, strikeouts, stolen bases and
// errors. The era file is saved at once, since it is the file the era table
// is loaded from again; the marker is set only once that save succeeded, and
// a failed save is reported.
void CorrectRecentEraSeasons(SetupRecord& r);

}  // namespace zephra::store
