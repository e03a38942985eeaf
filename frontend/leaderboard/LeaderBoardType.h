#pragma once

// The boards the leaderboard window can show; only the kill board exists.
enum class LeaderBoardType { Null = 0, Kills = 1 };
