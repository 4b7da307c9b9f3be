#pragma once

// Whether the player photos, draft and Negro league import windows are
// shown: each window says so when it opens and closes, and the team load
// and the range ratings ask; asking shows nothing.
namespace zephra::store {

void SetPhotoWindowVisible(bool visible);
bool PhotoWindowVisible();
void SetDraftWindowVisible(bool visible);
bool DraftWindowVisible();
void SetNegroLeagueDataFormVisible(bool visible);
bool NegroLeagueDataFormVisible();

}  // namespace zephra::store
