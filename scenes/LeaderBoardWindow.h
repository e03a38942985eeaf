#pragma once

namespace scenes {

// The leaderboard window "UIInterface/LeaderBoard" (title, kill-board tab, the rows' scroll view,
// the own row, the waiting spinner and the empty-board notice) and its row template
// "UIInterface/LeaderBoardItem".
void registerLeaderBoardWindow();

}  // namespace scenes
