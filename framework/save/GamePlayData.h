#pragma once

// The cloud-save record. Only the local save version lives here so far; the record itself
// (building and applying it) joins this class later.
class GamePlayData {
public:
    // "SavedDataVersion" + 1; every change the cloud copy should receive calls it.
    static void AddLocalDataVersion();
};
