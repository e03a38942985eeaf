/*
 * Carries a ride's result as plain data to Player::OnGameFinish, which pays by TimeLeft and
 * records Level under MapId.
 */
#pragma once
#include "framework/legacy/GameFinishType.h"

// What one finished ride of the older flow leaves behind.
class GameRecords {
public:
    // Counts from 0, as Player::levelRecord expects 0 to 2, whereas Level starts at 1.
    int MapId = 0;
    int LevelDiffcutly = 0;
    int Level = 1;
    GameFinishType FinishType = GameFinishType::Completed;
    int TimeLeft = 0;

    int EnemyKills() const { return _enemyKills; }
    void SetEnemyKills(int kills) { _enemyKills = kills; }
    int HeadShotCount() const { return _headShotCount; }
    void SetHeadShotCount(int count) { _headShotCount = count; }

private:
    int _enemyKills = 0;
    int _headShotCount = 0;
};
