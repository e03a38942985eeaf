#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A texture drawn as it is (an icon loaded at run time).
class RawImage : public Graphic {
public:
    const std::string& texture() const { return texture_; }
    void setTexture(std::string texture) { texture_ = std::move(texture); }

private:
    std::string texture_;
};

}  // namespace engine
