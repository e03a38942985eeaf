#pragma once
#include <ostream>

// The combat block of `show`: what the rider holds and does, the ride's knock-outs, and where each
// rival rides and what it does.
void describeCombat(std::ostream& out);
