// Sine and cosine that give the same double on every build. The C runtimes
// of the platforms disagree in the last bit for a few arguments in every
// thousand, and a last bit can move a row across a hundredth; these return
// the correctly rounded value (to within a chance of about 1 in 2^35 per
// call) from plain double arithmetic that every build performs alike.
#pragma once

namespace quib::calc {

// For 0 <= x <= pi/2, the angles of 0 to 90 degrees the shots use; other
// arguments are handed to the C runtime.
double ExactSin(double x);
double ExactCos(double x);

}  // namespace quib::calc
