#pragma once

// The ids of the lobby's stacked windows; each but UnKnown has a template named after it.
enum class UIType { UnKnown = 0, StartGame = 1, GameMenu = 2, Loading = 3, MapChoosePlane = 4, ShopPlane = 5,
                    Setting = 6, MoreGame = 7, LeaderBoard = 8, SelfProfile = 9 };
