#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// One cell of the avatar picker: the avatar, its selection mark and the button choosing it.
class HeadIconItem : public engine::Component {
public:
    static constexpr const char* kHeadImage = "Image_Head";
    static constexpr const char* kChooseImage = "Image_Choose";
    static constexpr const char* kChooseButton = "Button_Choose";

    engine::Ref<engine::Image> _headImg;
    engine::Ref<engine::Image> _chooseImg;
    engine::Ref<engine::Button> _chooseBtn;
    // The avatar number of the cell, from 1.
    int _imageIndex = 0;

    void Init(int imageIndex, const std::string& sprite, int currentIndex);
    // The mark shows exactly when `chosen` is this cell's number.
    void SetChooseImgState(int chosen);
    void OnClickChooseBtn();

private:
    void onCreate() override;
};
