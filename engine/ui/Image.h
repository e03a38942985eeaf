#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite drawn in the object's rectangle. A filled image shows only the fill amount of it
// (a progress bar, a gauge); other types ignore the fill amount.
class Image : public Graphic {
public:
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string sprite) { sprite_ = std::move(sprite); }
    ImageType type() const { return type_; }
    void setType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    // Kept within 0..1.
    void setFillAmount(float amount);

    bool isPartlyFilled() const { return type_ == ImageType::Filled && fillAmount_ < 1.f; }

private:
    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.f;
};

}  // namespace engine
