#pragma once
#include <string>

#include "engine/core/Component.h"

// The promoted game's icon on the loading window: a press opens the more-games page.
class HighRecommentInLoading : public engine::Component {
public:
    std::string _highlyGamePackageId;

    void OnClickOpenBtn();

private:
    void onCreate() override;
};
