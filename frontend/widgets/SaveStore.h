#pragma once

// Writes the key-value store's changes to disk now, as the screens do after a choice the player
// would not want to lose. A store that cannot be written is logged; the game goes on, and the
// changes stay in memory for the next save.
void SaveStore();
