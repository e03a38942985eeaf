#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "services/promotion/PromotionGameManager.h"

namespace engine {
class AudioSource;
class Object;
class RawImage;
class Text;
}  // namespace engine

class LoadingGame;

// The level canvas on the ride's interface root (the object "graphics"). It holds the level state
// that every gameplay component of the ride reads, starts each level (weapon-trial offer, mission
// text, sound, weather), shows the running coins and shields, runs pause, resume, retry, menu and
// next level, fills the ride statistics, and runs both endings of a ride with their settlement
// and offers (in endlessmodeGraphicsEnd.cpp).
class endlessmodeGraphics : public engine::Component {
public:
    static inline engine::Ref<endlessmodeGraphics> instance;
    // "Idle", "Pause", "Revival", "GameOver" or "LevelComplete"; keeps its value between rides.
    static inline std::string gameMode;
    // Rivals knocked out in this ride.
    static inline int crashedOpponent = 0;

    // Scene references.
    engine::Ref<engine::Object> statsPanel;
    engine::Ref<engine::Text> coins;
    engine::Ref<engine::Text> coinCash;
    engine::Ref<engine::Text> gamePlayCoins;
    engine::Ref<engine::Object> levelclearButtons;
    engine::Ref<engine::Object> comingSoonButton;
    engine::Ref<engine::Object> shieldBtn;
    engine::Ref<engine::Object> loadingPanel;
    engine::Ref<engine::Text> noOfshield;
    engine::Ref<engine::Text> score;
    engine::Ref<engine::Text> distance;
    engine::Ref<engine::Text> enemyHit;
    engine::Ref<engine::Text> enemyHitCash;
    engine::Ref<engine::Text> DistanceCash;
    engine::Ref<engine::Text> doubleRewardTxt;
    engine::Ref<engine::Object> canvas;  // the revive screen
    engine::Ref<engine::Object> pausePanel;
    engine::Ref<engine::Object> gamePlayPanel;
    engine::Ref<engine::Object> levelCompletePanel;
    engine::Ref<engine::Object> gameOverPanel;
    engine::Ref<engine::Object> warningBox;  // the missile-launcher offer
    engine::Ref<engine::Object> notEnoughCash;
    engine::Ref<engine::Object> skipLevelBtn;
    engine::Ref<engine::Object> doubleRewardBtn;
    engine::Ref<engine::Object> homeBtn;
    engine::Ref<engine::Object> tryWeaponPanel;
    engine::Ref<engine::Object> buyWeaponPanel;
    engine::Ref<engine::Object> cashBundlePanel;
    // The player's bike in the scene; at the level start, the rider model it made.
    engine::Ref<engine::Object> player;

    // State.
    bool started = false;
    bool death = false;
    engine::AudioClip clickSound;
    int chances = 3;
    bool levelClear = false;
    int levelNumber = 0;
    int realLevel = 0;
    int extraReward = 0;
    bool levelCompleteAdd = false;
    engine::Ref<engine::Object> BgMusic;
    int totalCoins = 0;
    engine::Ref<engine::Object> _appPlane;
    engine::Ref<engine::RawImage> _recommentedImg;
    HighlyPromotionGameInfo adhrm;
    engine::Ref<LoadingGame> _loadingGame;
    // "skip_level", "double_reward" or "": the reward a rewarded video is awaited for.
    std::string currentReward;

    // Pause window and leaving the ride.
    void Paused();
    void resumeFtn();
    void restartFtn();
    void menuFtn();
    void nextLevelFtn();
    void statsPanelOpen();
    void statsPanelClose();
    void racePanelOpen();
    void racePanelClose();
    // The rider entered "Revival": the revive screen opens.
    void revivePlayer();
    // The weapon-trial offer of a level start (`level` is the real level); true when one shows.
    bool StartTryWeapon(int level);
    void CloseTryWeapon(bool complete);
    void ShowCashBundle();
    void CloseCashBundle();

    // The promoted game.
    void ShowAdHighlyRecommented();
    void HideAdHighlyRecommented();
    void OnClickOpenBtn();
    // The weighted pick; -1 when the first eight entries do not reach the draw.
    static int GetShowIndex(const std::vector<HighlyPromotionGameInfo>& list);
    void UpdateRecommentedMessage(const HighlyPromotionGameInfo& info);
    static std::string MyEscapeURL(const std::string& url);
    engine::Routine LoadALevel(std::string levelName);

    // The endings.
    void levelCompleteFtn();
    void gameOverFtn();
    void UnlockNextLevel();
    void DoubleReward();
    void DoDoubleReward();
    void SkipThisLevel();
    void DoSkipThisLevel();
    void OnRewardVideoComplete(bool complete);
    engine::Routine DynamicDisplayMoeny(int to, int from, int time);
    bool ShowRaceResult();
    bool ShowBuyTriedWeapon();
    void CloseBuyTriedWeapon();
    void BuyMissileLauncher();
    void SkipMissilePurchase();

    // The distance ridden and its coins, from the world z of the bike root.
    float distanceRidden() const;

    // The missile launcher's price and gun index.
    static constexpr int kMissilePrice = 70000;
    static constexpr int kMissileGun = 8;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    engine::AudioSource* ownSource() const;
    void playClick();
    void setListenerVolume(float volume) const;
    void showMissionText() const;
    void startWeather() const;
    // Saves the ride wallet plus the distance coins as the player's money.
    void settleRideWallet() const;
    void offerChain();
    void countUp(int to, int from);
};
