#pragma once

#include <functional>

class QWidget;

// Modal windows. A window opened modally from another runs while its opener
// waits; when it closes, the opener's activation runs once, as it does each
// time the opener becomes the active window again.
namespace zephra::platform {

// Shows `window` modally and returns once it is hidden or closed, then runs
// `activateOpener` (when given) exactly once. The window's own code hides
// it; it is not deleted.
void RunModal(QWidget* window, const std::function<void()>& activateOpener = {});

// For tests: `hook` acts on the next window that RunModal shows, as soon as
// it is on screen (to set its controls and close it); it is then removed.
// An empty hook removes one not yet used.
void ActOnNextModal(std::function<void(QWidget*)> hook);

}  // namespace zephra::platform
