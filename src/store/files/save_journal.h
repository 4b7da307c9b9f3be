#pragma once

// A save that writes several league files either completes or leaves every
// one of them as it was: while it runs, each write first notes the bytes it
// replaces; when a write fails, the noted bytes go back before the error
// reaches the caller.
namespace zephra::store {

class SaveJournal {
 public:
  // Notes writes from now on; a journal begun inside another is the outer
  // one's part and changes nothing on its own.
  SaveJournal();
  // Ends the journal; unless Keep was called, puts every noted file back.
  ~SaveJournal();
  SaveJournal(const SaveJournal&) = delete;
  SaveJournal& operator=(const SaveJournal&) = delete;
  // The save completed: its writes stay.
  void Keep();

 private:
  bool outer_;
  bool kept_ = false;
};

}  // namespace zephra::store
