#pragma once

namespace zephra::reports {

// Forgets what was read of the current encyclopedia: the opening screen's
// career totals (it reloads them at its next refresh) and the seasons
// counted by the file set. Start-up pairs it with the player card's name
// index (store::LoadServices::ForgetEncyclopediaCaches), so code that
// changes an encyclopedia calls that entry.
void ForgetEncyclopediaCaches();

// The opening screen reloads its career totals at its next refresh.
void ForgetOpeningScreenCareers();

}  // namespace zephra::reports
