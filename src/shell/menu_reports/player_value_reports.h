#pragma once

#include <string>
#include <vector>

// The reports that rank players and teams by the values the ratings derive
// from the real season: "Player Ratings", "Player Salaries" and the
// "League Salary Report".
namespace zephra::shell {

// The 50 best batters and pitchers by overall rating, side by side.
std::vector<std::string> TopPlayerRatingLines();
// The 100 best-paid batters and pitchers: the computed value, or the real
// salary of the extended records when the league rules show that.
std::vector<std::string> TopPlayerSalaryLines();
// Every league team's roster salary, highest first, and their average;
// each team is loaded into side 1.
std::vector<std::string> LeagueSalaryReportLines();

// A rating 0..100 as tenths, right-aligned in 8; a salary with thousands
// separators, right-aligned in 12.
std::string RatingText(long long rating);
std::string SalaryText(long long amount);

// "Players" > "Top Salaries" and "Top Ratings"; Reports > League > "Team
// Salaries".
void TopSalariesClick();
void TopRatingsClick();
void SalaryReportClick();

}  // namespace zephra::shell
