#pragma once
#include <string>

#include "engine/core/Component.h"

// Starts another of our installed apps when it starts, or opens that app's store page when it
// cannot be launched.
class FbLink : public engine::Component {
public:
    std::string package_name;

private:
    void onStart() override;
};
