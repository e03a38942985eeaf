#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Rotate1;

// Plays its clip alone when it starts.
class run : public engine::Component {
public:
    std::string race1;
    engine::Ref<Rotate1> rotate;

private:
    void onStart() override;
};
