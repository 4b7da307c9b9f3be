#pragma once

// Whether the player photos and draft windows are shown: each window says
// so when it opens and closes, and the team load asks.
namespace zephra::store {

void SetPhotoWindowVisible(bool visible);
bool PhotoWindowVisible();
void SetDraftWindowVisible(bool visible);
bool DraftWindowVisible();

}  // namespace zephra::store
