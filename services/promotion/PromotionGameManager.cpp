/*
 * Loads two lists of promoted games from cached JSON, seeding a file from the resources when the
 * cache has none, and supplies them to the pop-up, the rotating icon and the more-games window. A
 * load gathers the resource textures, finds the text, parses it and passes it to `apply`, which
 * splits the entries into visible and pending ones by whether an icon was found. `ApplyJsonData`
 * enters the same path later, by replacing the cached file and reloading. The lists are separate,
 * but `showInterval` is shared, so the later successful load decides it.
 */
#include "services/promotion/PromotionGameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "framework/events/EventStringEnum.h"
#include "framework/startup/GameConfig.h"
#include "platform/Files.h"
#include "services/promotion/PromotionFile.h"

namespace {
const engine::StaticReset resetPromotionGameManager{[] { PromotionGameManager::instance.reset(); }};

// The text as ASCII bytes: every character beyond ASCII, and every byte that is not UTF-8,
// becomes one '?'.
std::string asciiBytes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        const std::size_t length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 1;
        std::size_t taken = 1;
        while (length > 1 && taken < length && i + taken < text.size() &&
               (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80)
            ++taken;
        out += '?';
        i += taken == length ? length : 1;
    }
    return out;
}

std::string stemOf(const char* fileName) {
    const std::string name = fileName;
    return name.substr(0, name.size() - 4);
}
}  // namespace

void PromotionGameManager::onCreate() {
    if (instance && !instance.is(this)) {
        // Made once by the first scene; another copy removes itself before it does anything.
        engine::destroy(object());
        return;
    }
    instance = this;
    install(*this, *this);
}

void PromotionGameManager::onStart() {
    if (!instance.is(this)) return;
    engine::dontDestroyOnLoad(object());
    LoadFromLocalJsonData();
}

void PromotionGameManager::onDestroy() { engine::clearIfSelf(instance, this); }

// The common file goes second, so when both load, its "ShowInterval" is the one kept; if it is
// refused, the highly file's value stays.
void PromotionGameManager::LoadFromLocalJsonData() {
    LoadAndCheckLocalJsonTxt(true);
    LoadAndCheckLocalJsonTxt(false);
}

void PromotionGameManager::LocalLoadJsonData() { LoadAndCheckLocalJsonTxt(false); }

// The early exits leave the game lists and `showInterval` as the last good load left them. The
// textures are refreshed first because `findIcon` searches them during `apply`.
void PromotionGameManager::LoadAndCheckLocalJsonTxt(bool isHighly) {
    std::vector<engine::Texture> icons;
    for (const auto& [path, texture] : engine::Resources::getAll<engine::Texture>(kIconFolder)) icons.push_back(*texture);
    // Both lists receive the same textures whichever file is loading. The copy has to come before
    // the move, which gives `icons` away.
    _commonLocalTexture2d = icons;
    _highlyLocalTexture2d = std::move(icons);

    const auto folder = _cache.jsonFolder();
    if (!folder) return;
    targetFilePath = folder->string();

    const char* fileName = isHighly ? _highlyJsonTxtName : _commonJsonTxtName;
    std::optional<std::string> text;
    if (!_cache.hasJson(fileName)) {
        const auto seed = engine::Resources::loadText(stemOf(fileName));
        if (!seed) {
            engine::Log::error(std::string("promotion: no seed for ") + fileName);
            return;
        }
        // Converted before it is both stored and parsed, so this run and later ones read the same
        // bytes. After a failed write the seed still fills the list this time.
        text = asciiBytes(*seed);
        if (!_cache.writeJson(fileName, *text)) engine::Log::error(std::string("promotion: ") + fileName + " not cached");
    } else {
        text = _cache.readJson(fileName);
        if (!text) return;
    }
    if (text->empty()) return;

    std::string why;
    const auto file = PromotionFile::parse(*text, isHighly ? PromotionType::Highly : PromotionType::Common, why);
    if (!file) {
        engine::Log::error(std::string("promotion: ") + fileName + " refused: " + why);
        return;
    }
    apply(*file, isHighly);
    engine::Log::info(std::string("promotion: ") + fileName + " loaded, " + std::to_string(file->entries.size()) +
                      " games");
}

std::optional<engine::Texture> PromotionGameManager::findIcon(PromotionType type, const std::string& gameTextureName) const {
    // A bare name and an extension of four characters, or there is no icon to look for.
    if (!platform::Files::isBareName(gameTextureName) || gameTextureName.size() <= 4) return std::nullopt;
    // "bike.png" gives "bike". The length check above keeps the subtraction from wrapping and
    // refuses ".png", which would leave an empty stem.
    const std::string stem = gameTextureName.substr(0, gameTextureName.size() - 4);
    const auto& local = type == PromotionType::Highly ? _highlyLocalTexture2d : _commonLocalTexture2d;
    for (const engine::Texture& texture : local)
        if (texture.name == stem) return texture;
    return _cache.icon(type, gameTextureName, stem);
}

// Rebuilds one list. Games with an icon keep their file order and one game without follows them:
// if A, B and C arrive and A and B have no icon, the list becomes C, A and B stays pending.
void PromotionGameManager::apply(const PromotionFile& file, bool isHighly) {
    showInterval = file.showInterval;
    if (isHighly) {
        _highlyPromotionGameList.clear();
        needUpdateHighlyPromotionInfo.clear();
    } else {
        _commonPromotionGameList.clear();
        needUpdateCommonPromotionInfo.clear();
    }
    int position = 0;
    for (const PromotionEntry& entry : file.entries) {
        // The app never offers itself in the pop-up, with or without an icon.
        if (isHighly && entry.gamePackageId == GameConfig::appPackageId) continue;
        const auto icon = findIcon(isHighly ? PromotionType::Highly : PromotionType::Common, entry.gameTextureName);
        if (!icon) engine::Log::info("Image Not Load");
        if (isHighly) {
            HighlyPromotionGameInfo info;
            info.gameName = entry.gameName;
            info.highlyGamePackageId = entry.gamePackageId;
            info.showWeight = entry.displayWeight;
            if (!icon) {
                needUpdateHighlyPromotionInfo.push_back(std::move(info));
                continue;
            }
            info.highlyGameIconTexture = *icon;
            _highlyPromotionGameList.push_back(std::move(info));
            EventStringEnum::OnHighlyRecommentedDataDownload.raise();
        } else {
            CommonPromotionGameInfo info;
            info.gameName = entry.gameName;
            info.commonGamePackageId = entry.gamePackageId;
            // Counted before the icon check, so a game without an icon still uses up its place:
            // the third entry gets 2 even when the first two are pending.
            info.showWeight = position++;
            if (!icon) {
                needUpdateCommonPromotionInfo.push_back(std::move(info));
                continue;
            }
            info.commonGameIconTexture = *icon;
            _commonPromotionGameList.push_back(std::move(info));
            EventStringEnum::OnCommonRecommentedIconChanged.raise();
        }
    }
    if (isHighly) DonwLoadHighlyPromotionInfos();
    else DonwLoadCommonPromotionInfos();
}

void PromotionGameManager::DonwLoadHighlyPromotionInfos() {
    if (needUpdateHighlyPromotionInfo.empty()) return;
    _currentUpdateHighlyPromotionInfo = needUpdateHighlyPromotionInfo.front();
    needUpdateHighlyPromotionInfo.erase(needUpdateHighlyPromotionInfo.begin());
    _highlyPromotionGameList.push_back(*_currentUpdateHighlyPromotionInfo);
}

// The moved game keeps the `showWeight` given in `apply`, so it can stand last in the list and
// still carry 0.
void PromotionGameManager::DonwLoadCommonPromotionInfos() {
    if (needUpdateCommonPromotionInfo.empty()) return;
    _currentUpdateCommonPromotionInfo = needUpdateCommonPromotionInfo.front();
    needUpdateCommonPromotionInfo.erase(needUpdateCommonPromotionInfo.begin());
    _commonPromotionGameList.push_back(*_currentUpdateCommonPromotionInfo);
}

std::vector<CommonPromotionGameInfo> PromotionGameManager::GetMoreGameIconListWithOutSelf() const {
    std::vector<CommonPromotionGameInfo> others;
    for (const CommonPromotionGameInfo& info : _commonPromotionGameList)
        if (info.commonGamePackageId != GameConfig::appPackageId) others.push_back(info);
    return others;
}

std::optional<CommonPromotionGameInfo> PromotionGameManager::GetIconAdsMessageItem() {
    const std::vector<CommonPromotionGameInfo> others = GetMoreGameIconListWithOutSelf();
    // The index counts within the filtered list, and can lie past its end after the last game or
    // after a reload with fewer games. With two games the calls use 0, then 1, then 2 wraps to 0.
    // An empty list also leaves it at 0.
    if (adsIconIndex < 0 || static_cast<std::size_t>(adsIconIndex) >= others.size()) adsIconIndex = 0;
    if (others.empty()) {
        EventStringEnum::OnPromotionAdsOn.raise(false);
        return std::nullopt;
    }
    CommonPromotionGameInfo item = others[static_cast<std::size_t>(adsIconIndex)];
    ++adsIconIndex;
    EventStringEnum::OnPromotionAdsOn.raise(true);
    return item;
}

std::vector<PromotedGame> PromotionGameManager::HighlyPromotedGames() const {
    std::vector<PromotedGame> games;
    games.reserve(_highlyPromotionGameList.size());
    for (const HighlyPromotionGameInfo& info : _highlyPromotionGameList)
        games.push_back({info.highlyGameIconTexture, info.showWeight});
    return games;
}

// The parse here is a check whose result is dropped; the reload reads and parses the stored file
// again. When the folder is missing or the write fails, no reload is scheduled and the current
// list stays.
void PromotionGameManager::ApplyJsonData(const std::string& text, bool isHighly) {
    const char* fileName = isHighly ? _highlyJsonTxtName : _commonJsonTxtName;
    std::string why;
    // A bad text in the cache would hide the seeds for good: it is refused before it is stored.
    if (!PromotionFile::parse(text, isHighly ? PromotionType::Highly : PromotionType::Common, why)) {
        engine::Log::error(std::string("promotion: ") + fileName + " refused: " + why);
        return;
    }
    if (!_cache.jsonFolder() || !_cache.writeJson(fileName, text)) return;
    // The manager may be gone when the delay ends, so the callback holds a `Ref` and tests it
    // before use.
    engine::Ref<PromotionGameManager> self = this;
    DelayTimeCallBack(0.2f, [self, isHighly] {
        if (!self) return;
        (isHighly ? self->_isHighlyPromotionDataDownLoad : self->_isCommonPromotionDataDownLoad) = true;
        self->LoadAndCheckLocalJsonTxt(isHighly);
    });
}

void PromotionGameManager::DelayTimeCallBack(float time, std::function<void()> callBack) {
    startRoutine(delayed(time, std::move(callBack)));
}

// `callBack` is taken by value because the coroutine keeps its own parameters across the wait,
// whereas a reference could dangle by then.
engine::Routine PromotionGameManager::delayed(float time, std::function<void()> callBack) {
    co_await wait(time);
    if (callBack) callBack();
}
