#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <utility>

namespace zephra::game {

// Pages 1..Pages of a game's film, kept on the heap once first written. It
// knows the last page reached through writable access, and every page after
// it is blank, so that starting a new game blanks only the pages the last
// one filled instead of the whole film. A moved-from table is empty.
template <class Page, int Pages>
class FilmPageTable {
 public:
  static constexpr int kLo = 1;
  static constexpr int kHi = Pages;

  static constexpr bool Contains(int page) { return page >= kLo && page <= kHi; }

  FilmPageTable() = default;
  FilmPageTable(const FilmPageTable& other) { *this = other; }
  FilmPageTable(FilmPageTable&& other) noexcept
      : pages_(std::move(other.pages_)), used_(std::exchange(other.used_, 0)) {}
  FilmPageTable& operator=(const FilmPageTable& other) {
    if (this == &other) return *this;
    if (other.used_ == 0) {
      Clear();
      return *this;
    }
    if (!pages_) pages_ = std::make_unique<Storage>();
    // Past both used counts, both tables are blank already.
    std::copy_n(other.pages_->begin(), std::max(used_, other.used_), pages_->begin());
    used_ = other.used_;
    return *this;
  }
  FilmPageTable& operator=(FilmPageTable&& other) noexcept {
    pages_ = std::move(other.pages_);
    used_ = std::exchange(other.used_, 0);
    return *this;
  }
  ~FilmPageTable() = default;

  const Page& operator[](int page) const {
    const std::size_t at = Offset(page);
    return pages_ ? (*pages_)[at] : Blank();
  }
  Page& operator[](int page) {
    const std::size_t at = Offset(page);
    if (!pages_) pages_ = std::make_unique<Storage>();
    used_ = std::max(used_, page);
    return (*pages_)[at];
  }

  // Every page blank again; the storage stays for the next game.
  void Clear() {
    if (pages_) std::fill_n(pages_->begin(), used_, Page{});
    used_ = 0;
  }

 private:
  using Storage = std::array<Page, static_cast<std::size_t>(Pages)>;

  static std::size_t Offset(int page) {
    if (!Contains(page)) throw std::out_of_range("index outside table");
    return static_cast<std::size_t>(page - kLo);
  }
  static const Page& Blank() {
    static const Page blank{};
    return blank;
  }

  std::unique_ptr<Storage> pages_;
  int used_ = 0;
};

}  // namespace zephra::game
