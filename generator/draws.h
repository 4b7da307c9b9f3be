#pragma once

// Draws of the generator, all from the program's one seeded generator, so a
// given seed always builds the same league.
namespace zephra::generator {

double Gaussian(double mean, double deviation);
int UniformInt(int low, int high);
double UniformReal(double low, double high);

}  // namespace zephra::generator
