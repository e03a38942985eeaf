#pragma once

// The race-started flag. It turns true at the rider's start call and at each revival and nothing
// turns it back, so a second ride of a run begins with it already set.
class handleArrow {
public:
    static inline bool start = false;
};
