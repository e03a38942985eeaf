/*
 * Keeps the older flow's money, guns, supplies and level records in the key-value store. onCreate
 * seeds missing keys and loads money and records into members, while gun and supply counts are
 * read from the store on each call. Changes go through write, which saves at once. Spending comes
 * in as a MONEYUSED event or a direct UseMoney call, and MONEYCHANGED follows once the new balance
 * is stored. OnGameFinish pays for the time left and raises the level record.
 */
#include "framework/legacy/Player.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenEvents.h"
#include "framework/legacy/Events.h"
#include "framework/legacy/GameRecords.h"
#include "framework/legacy/GameValue.h"
#include "framework/save/ArchiveData.h"
#include "framework/save/MoneyMath.h"

namespace {
constexpr const char* kMoney = "money";
constexpr const char* kLevelKeys[Player::kMaps] = {"Level1", "Level2", "Level3"};

engine::KeyValueStore& store() { return engine::App::current().store(); }

int read(const char* key, int fallback = 0) { return store().getInt(key, fallback); }

void write(const char* key, int value) {
    store().setInt(key, value);
    store().save();
}

// The sum is made in long long, so it cannot overflow int before clamped limits it.
void add(const char* key, int count) { write(key, money_math::clamped(static_cast<long long>(read(key)) + count)); }
}  // namespace

Player& Player::Instance() {
    if (_instance) return *_instance;
    if (const auto found = engine::findObjectsOfType<Player>(); !found.empty()) return *found.front();
    engine::Object& holder = engine::spawn(engine::Object::create(kHolderName));
    return holder.addComponent<Player>();
}

void Player::onCreate() {
    if (_instance && !_instance.is(this)) {
        // The object may outlive this call, so onEnable can still run on the copy; the flag stops
        // it from listening too, which would charge each spending twice.
        isCopy_ = true;
        engine::destroy(object());
        return;
    }
    _instance = this;
    engine::dontDestroyOnLoad(object());
    // Tests for the key, not the value: a saved balance of 0 stays 0, and only a new store gets
    // the start money.
    if (!store().hasKey(kMoney)) write(kMoney, kStartMoney);
    if (!store().hasKey("Medikit")) write("Medikit", kStartMedikits);
    Money = read(kMoney);
    for (int map = 0; map < kMaps; ++map) *levelRecord(map) = read(kLevelKeys[map]);
}

void Player::onEnable() {
    if (isCopy_) return;
    moneyUsed_ = engine::TweenEvents::addEventListener(eventId(Events::MONEYUSED), *this, [this](const engine::TweenEvent& e) {
        // The payload must hold exactly an int; a float amount is refused with a warning, not
        // rounded.
        if (const int* amount = std::get_if<int>(&e.data)) UseMoney(*amount);
        else engine::Log::warning("MONEYUSED without a whole amount spends nothing");
    });
}

void Player::onDisable() {
    if (moneyUsed_) engine::TweenEvents::removeEventListener(eventId(Events::MONEYUSED), moneyUsed_);
    // Zero stands for no registration, so a second disable, or that of a copy, removes nothing.
    moneyUsed_ = 0;
}

void Player::onDestroy() { engine::clearIfSelf(_instance, this); }

void Player::UseMoney(int moneyUse) {
    // A negative amount pays in: 100 with -30 gives 130. OnGameFinish relies on this.
    Money = money_math::clamped(static_cast<long long>(Money) - moneyUse);
    write(kMoney, Money);
    engine::TweenEvents::dispatch(eventId(Events::MONEYCHANGED));
}

int Player::Gun2Active() const { return read("Gun2Active"); }
void Player::SetGun2Active(int active) { write("Gun2Active", active); }
int Player::Gun2Ammo() const { return read("Gun2Ammo"); }
void Player::SetGun2Ammo(int ammo) { write("Gun2Ammo", ammo); }
int Player::Gun3Active() const { return read("Gun3Active"); }
void Player::SetGun3Active(int active) { write("Gun3Active", active); }
int Player::Gun3Ammo() const { return read("Gun3Ammo"); }
void Player::SetGun3Ammo(int ammo) { write("Gun3Ammo", ammo); }
int Player::Bomb() const { return read("Bomb"); }
void Player::SetBomb(int bombs) { write("Bomb", bombs); }
int Player::lpmi() const { return read("lpmi"); }
void Player::Setlpmi(int mapIndex) { write("lpmi", mapIndex); }
int Player::Medikit() const { return read("Medikit", kStartMedikits); }
void Player::SetMedikit(int medikits) { write("Medikit", medikits); }

void Player::BuyGun(int id) {
    if (id == 2) {
        SetGun2Active(1);
        // Sets the rounds instead of adding, so those left from before are replaced; BuyGunAmmo is
        // the one that adds.
        SetGun2Ammo(kGunRounds);
    } else if (id == 3) {
        SetGun3Active(1);
        SetGun3Ammo(kGunRounds);
    }
}

void Player::BuyGunAmmo(int id, int count) {
    switch (id) {
        case 2: add("Gun2Ammo", count); break;
        case 3: add("Gun3Ammo", count); break;
        // Not done through add, which counts a missing key as 0, while Medikit() counts it as
        // kStartMedikits.
        case kMedikitId: SetMedikit(money_math::clamped(static_cast<long long>(Medikit()) + count)); break;
        case kBombId: add("Bomb", count); break;
        default: break;
    }
}

int Player::GetMaterialCount(int id) const {
    switch (id) {
        case 2: return Gun2Ammo();
        case 3: return Gun3Ammo();
        case kMedikitId: return Medikit();
        case kBombId: return Bomb();
        default: return 0;
    }
}

bool Player::IsGunActived(int id) const {
    if (id == 1) return true;
    if (id == 2) return Gun2Active() == 1;
    if (id == 3) return Gun3Active() == 1;
    return false;
}

int* Player::levelRecord(int map) {
    switch (map) {
        case 0: return &_level1Max;
        case 1: return &_level2Max;
        case 2: return &_level3Max;
        default: return nullptr;
    }
}

// The cast only lets both overloads share one switch; nothing is written, and the result is const
// again.
const int* Player::levelRecord(int map) const { return const_cast<Player*>(this)->levelRecord(map); }

int Player::LevelMax(int map) const {
    const int* record = levelRecord(map);
    return record ? *record : 0;
}

void Player::SetLevelMax(int map, int level) {
    int* record = levelRecord(map);
    // Records only rise: with 5 stored, 3 and 5 change nothing and 6 is saved. The null test also
    // keeps map within kLevelKeys below.
    if (!record || level <= *record) return;
    *record = level;
    write(kLevelKeys[map], level);
}

// One level past the record is open: a record of 4 opens 5 but not 6. An unknown map has record 0,
// so its level 1 counts as open.
bool Player::IsLevelUnlocked(int map, int level) const { return level <= LevelMax(map) + 1; }

int Player::GetSceneCurrentLevel(int map) const {
    const int next = LevelMax(map) + 1;
    const int count = GameValue::GetMapLevelCount(map);
    // Capped at the map's level count: with 40 levels, a record of 4 gives 5 and a record of 40
    // gives 40, not 41. Without a stored count the result is 0.
    return next > count ? count : next;
}

void Player::OnGameFinish(const GameRecords& records) {
    // At 5 per unit, 12 left pays 60. It is paid whatever the finish type, into this balance and
    // the ArchiveData one, so both calls belong together.
    const long long pay = static_cast<long long>(records.TimeLeft) * GameValue::moneyPerTimeLeft;
    if (pay > 0) {
        const int amount = money_math::clamped(pay);
        UseMoney(-amount);
        ArchiveData::GetInstance().UseMoney(-amount);
    }
    // A failed or timed-out ride leaves the record alone, so it opens no further level.
    if (records.FinishType == GameFinishType::Completed) SetLevelMax(records.MapId, records.Level);
}
