#pragma once

// Where a ride of the older flow stands; Escape acts on it.
enum class GameStatu : int { Init = 0, Paused = 1, InGame = 2, Failed = 3, Completed = 4 };
