#include "framework/save/GamePlayData.h"

#include "framework/save/ArchiveData.h"
#include "framework/save/MoneyMath.h"

void GamePlayData::AddLocalDataVersion() {
    ArchiveData& archive = ArchiveData::GetInstance();
    archive.SetLocalSavedVersion(money_math::clamped(static_cast<long long>(archive.GetLocalSavedVersion()) + 1));
}
