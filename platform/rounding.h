#pragma once
// Rounding the way the game rounds numbers: halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).

namespace engine {

// Infinities and NaN come back unchanged.
double RoundHalfEven(double value);
// Saturates at the int range; NaN gives 0.
int RoundToIntHalfEven(double value);

}  // namespace engine
