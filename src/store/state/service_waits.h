#pragma once

// One-time steps whose work is done by services of later areas. A service
// that is still a placeholder reports each call; a step that reached one
// leaves its stamp as it found it and makes none of its writes, so a record
// loaded before the service exists gets the work once it does.
namespace zephra::store {

// Called by every placeholder that a one-time step relies on.
void ReportPlaceholderService();

// Calls of placeholders reported so far.
int PlaceholderServiceCalls();

// Runs `work` and says whether it reached no placeholder.
template <class Work>
bool DoneByServices(Work&& work) {
  const int before = PlaceholderServiceCalls();
  work();
  return PlaceholderServiceCalls() == before;
}

// A one-time step: when `stamp` does not hold `value` it is set and `work`
// runs; when the work reached a placeholder the stamp goes back to what it
// was. True when the step ran and keeps its stamp: the caller then makes the
// step's writes.
template <class T, class Work>
bool StampOnceServed(T& stamp, int value, Work&& work) {
  if (stamp == value) return false;
  const T found = stamp;
  stamp = static_cast<T>(value);
  if (DoneByServices(work)) return true;
  stamp = found;
  return false;
}

}  // namespace zephra::store
