#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The garage's store tabs. Nothing in a scene carries them yet; the lobby's special offer asks
// for their sales tab only while they are there.
class storeBtnHandlers : public engine::Component {
public:
    static inline engine::Ref<storeBtnHandlers> Instance;

    virtual void OnClickSalesBtn() {}
};
