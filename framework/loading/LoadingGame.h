#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/loading/PromotedGames.h"
#include "framework/windows/UIBaseWindow.h"

namespace engine {
class AsyncLoad;
class Image;
class Object;
class RawImage;
}  // namespace engine

// The loading window on the way into a ride: it loads the ride in the background and holds it
// back until the load is ready and five seconds have passed, with a progress bar and either the
// ad banner or a promoted game meanwhile.
class LoadingGame : public UIBaseWindow {
public:
    // Loads `sceneName` behind the bar; the lobby starts it right after pushing this window.
    engine::Routine LoadScene(std::string sceneName);

    // The weighted pick of a promoted game: its position, or -1 when the first eight do not reach the draw.
    template <class Info>
    static int GetShowIndex(const std::vector<Info>& infoList) {
        std::vector<int> weights;
        weights.reserve(infoList.size());
        for (const Info& info : infoList) weights.push_back(info.showWeight);
        return GetShowIndexOfWeights(weights);
    }
    // The record to show: the pick, or the first one when the pick found none.
    template <class Info>
    static std::size_t PickShown(const std::vector<Info>& infoList) {
        const int index = GetShowIndex(infoList);
        return index >= 0 && static_cast<std::size_t>(index) < infoList.size() ? static_cast<std::size_t>(index) : 0;
    }
    static int GetShowIndexOfWeights(const std::vector<int>& weights);
    // The position the draw `r` (1 to the total weight) picks; weights below 1 count as 0.
    static int IndexOfDraw(const std::vector<int>& weights, std::int64_t r);

    void OnClickOpenBtn();
    void ShowAdHighlyRecommented();
    void UpdateRecommentedMessage(const PromotedGame& info);
    void HideAdHighlyRecommented();

    // The bar's marks turn green at these distances.
    static constexpr float kCheckpointA = 300.f;
    static constexpr float kCheckpointB = 600.f;
    // A load that has not got ready in this much real time is given up, and said so.
    static constexpr float kLoadGiveUpSeconds = 30.f;

    float _bannarShowTime = 5.f;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void showPosition(float p);

    engine::Ref<engine::Image> _image_SliderContent;
    engine::Ref<engine::Image> _image_Fill;
    engine::Ref<engine::Image> _checkpointA;
    engine::Ref<engine::Image> _checkpointB;
    engine::Ref<engine::Image> _start;
    engine::Ref<engine::Object> _appPlane;
    engine::Ref<engine::RawImage> _recommentedImg;
    PromotedGame adhrm;

    std::shared_ptr<engine::AsyncLoad> async;
    float _bulletPositionY = 0.f;
    float _bulletWidth = 666.f;
    float time = 0.f;
};
