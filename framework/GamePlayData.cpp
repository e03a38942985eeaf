/*
 * Raises the saved version by one, adding as long long so the sum cannot overflow before it is
 * clamped.
 */
#include "framework/GamePlayData.h"

#include "framework/ArchiveData.h"
#include "framework/MoneyMath.h"

void GamePlayData::AddLocalDataVersion() {
    ArchiveData& archive = ArchiveData::GetInstance();
    archive.SetLocalSavedVersion(money_math::clamped(static_cast<long long>(archive.GetLocalSavedVersion()) + 1));
}
