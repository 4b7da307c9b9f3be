#pragma once

namespace zephra::postgame {

// The situation of the coming play as its film page heads it: each side's
// abbreviation and runs, the half inning, the outs and the occupied bases
// ("VIS 0 HOM 0   Top 1st   Out: 0   On: "). Sets `FilmPageHeading`.
void SetFilmPageHeading();

// Adds the play just described as the film's next page: the heading, the
// play's lines cut to 55 and "-" on each line after them. A full film of 300
// pages has its last page replaced.
void AddFilmPage();

// Writes the film so far into its file: new pages whole, the last page
// again, and every older page's count when the count has changed. Pages
// left in the file from an earlier, longer film stay.
void WriteGameFilm();

}  // namespace zephra::postgame
