#pragma once

// How a ride of the older flow ended.
enum class GameFinishType : int { Completed = 0, Failed = 1, TimeUp = 2 };
