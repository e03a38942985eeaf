// The developer screenshot tools write PNG files, and only under the data folder.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/App.h"
#include "engine/render/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Screen.h"
#include "framework/util/CaptureScreenshot.h"
#include "framework/util/GameUtility.h"
#include "framework/util/HiResScreenShots.h"

namespace fs = std::filesystem;

namespace {

// Runs the screenshot components in an App whose data folder is a temporary directory, then reads
// the PNG files back from disk. Size and colour type come from readHeader, and one test also
// inflates the image data with pixelsOf to compare whole rows. Shots asked for by key or by
// TakeHiResShot are looked for after further frames have run, while Capture and CaptureScreenshot2
// are checked straight after the call.
struct Png {
    bool valid = false;
    std::uint32_t width = 0, height = 0;
    int colourType = -1;
};

// A missing file yields no bytes and so an invalid result, as does a short or wrongly signed one.
// The 33 bytes are the 8-byte signature plus the IHDR chunk: 4 for length, 4 for type, 13 of data
// and 4 of checksum. Past that check the fixed offsets stay inside the buffer.
Png readHeader(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Png png;
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 33 || !std::equal(signature, signature + 8, bytes.begin())) return png;
    const auto word = [&](std::size_t at) {
        // PNG stores numbers with the high byte first. Each byte is widened before its shift,
        // because a byte of 128 or more promoted to int would overflow when shifted by 24.
        return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
    };
    // A file cut off halfway still has its IHDR, so the end is checked too: the type of the
    // closing chunk sits just before its 4-byte checksum.
    png.valid = std::string(bytes.begin() + 12, bytes.begin() + 16) == "IHDR" &&
                std::string(bytes.end() - 8, bytes.end() - 4) == "IEND";
    png.width = word(16);
    png.height = word(20);
    png.colourType = bytes[25];
    return png;
}

class Screenshots : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep parallel runs and different tests out of each other's
        // folder. Leftovers under the same name are removed before the App starts.
        data = fs::temp_directory_path() / ("bikegame-shots-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(data);
        engine::AppOptions options;
        options.dataFolder = data;
        app = std::make_unique<engine::App>(std::move(options));
    }
    void TearDown() override {
        // The App is destroyed while its data folder still exists; the other order would pull the
        // folder away from under it.
        app.reset();
        fs::remove_all(data);
    }
    fs::path data;
    std::unique_ptr<engine::App> app;
};

TEST_F(Screenshots, EachPressOfKSavesTheNextFreeNumberedFile) {
    fs::create_directories(data / "Assets/Screenshots");
    // Takes number 0 with a file that is not an image, so numbering has to move on to 1. The text
    // is read back at the end to show it was not overwritten.
    std::ofstream(data / "Assets/Screenshots/Shot-0.png") << "taken before";
    auto o = engine::Object::create("Shots");
    auto& shots = o->addComponent<CaptureScreenshot>();
    // The .jpg ending does not survive: the files expected below are named Shot-1.png and
    // Shot-2.png.
    shots.fileName = "Shot.jpg";
    shots.quality = CaptureScreenshot::SCQuality::MEDIUM;
    engine::spawn(std::move(o));
    engine::Screen::setSize(200.f, 100.f);
    app->frame();
    engine::Input::pressKey(engine::Key::K);
    app->runFrames(2);
    engine::Input::pressKey(engine::Key::K);
    app->runFrames(2);
    const Png first = readHeader(data / "Assets/Screenshots/Shot-1.png");
    EXPECT_TRUE(first.valid);
    EXPECT_EQ(first.width, 400u);  // the screen at the quality's multiple
    EXPECT_EQ(first.height, 200u);
    EXPECT_EQ(first.colourType, 2);  // RGB
    EXPECT_TRUE(readHeader(data / "Assets/Screenshots/Shot-2.png").valid);
    std::ifstream kept(data / "Assets/Screenshots/Shot-0.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "taken before");
}

TEST_F(Screenshots, AFolderOutsideTheDataFolderIsRefused) {
    // One relative path that climbs out with two dots and one absolute path, as each leaves the
    // data folder in a different way.
    for (const std::string& folder : {std::string("../elsewhere"), (fs::temp_directory_path() / "abs").string()}) {
        auto o = engine::Object::create("Shots");
        auto& shots = o->addComponent<CaptureScreenshot>();
        shots.path = folder;
        engine::spawn(std::move(o));
        app->frame();
        EXPECT_EQ(shots.Capture(), "");
        EXPECT_TRUE(engine::Log::contains("is not a place under the data folder")) << folder;
    }
    EXPECT_FALSE(fs::exists(data.parent_path() / "elsewhere"));
}

TEST_F(Screenshots, TheHighResolutionShotRendersTheMainCameraAfterTheFrame) {
    auto cameraObject = engine::Object::create("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->addComponent<engine::Camera>();
    engine::spawn(std::move(cameraObject));
    auto o = engine::Object::create("HiRes");
    auto& shots = o->addComponent<HiResScreenShots>();
    shots.resWidth = 64;
    shots.resHeight = 32;
    engine::spawn(std::move(o));
    app->frame();
    shots.TakeHiResShot();
    app->frame();
    const Png png = readHeader(data / "screenshot.png");
    EXPECT_TRUE(png.valid);
    EXPECT_EQ(png.width, 64u);
    EXPECT_EQ(png.colourType, 6);  // RGBA
    EXPECT_TRUE(engine::Log::contains("Took screenshot to: " + (data / "screenshot.png").string()));
    EXPECT_EQ(engine::Camera::main()->targetTexture, nullptr);  // the camera draws to the screen again
}

// The image data of a PNG of one IDAT chunk, inflated.
std::vector<unsigned char> pixelsOf(const fs::path& file, std::size_t expectedSize) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string all(bytes.begin(), bytes.end());
    const std::size_t at = all.find("IDAT");
    // A chunk is laid out as length, type, data, checksum, so the length sits in the four bytes
    // before the name and the data starts four bytes after it. A match below offset 4 would have
    // no room for a length.
    if (at == std::string::npos || at < 4) return {};
    const uLong length = uLong(bytes[at - 4]) << 24 | uLong(bytes[at - 3]) << 16 | uLong(bytes[at - 2]) << 8 | bytes[at - 1];
    // The spare byte lets data that is one byte too long inflate and report its true size.
    // Anything longer makes uncompress fail and returns an empty vector, so both cases miss the
    // size the caller expects.
    std::vector<unsigned char> pixels(expectedSize + 1);
    uLongf size = static_cast<uLongf>(pixels.size());
    if (uncompress(pixels.data(), &size, bytes.data() + at + 4, length) != Z_OK) return {};
    pixels.resize(size);
    return pixels;
}

TEST_F(Screenshots, TheHighResolutionShotIsACompressedImageOfTheCameraBackground) {
    auto cameraObject = engine::Object::create("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->addComponent<engine::Camera>().backgroundColor = {0.f, 0.5f, 1.f, 1.f};
    engine::spawn(std::move(cameraObject));
    auto o = engine::Object::create("HiRes");
    auto& shots = o->addComponent<HiResScreenShots>();  // 2550 × 3300
    engine::spawn(std::move(o));
    app->frame();
    shots.TakeHiResShot();
    app->frame();

    const fs::path file = data / "screenshot.png";
    EXPECT_LT(fs::file_size(file), 200'000u);  // 33 MB of pixels, stored plainly, would not be
    // Each PNG row is one filter byte followed by four bytes a pixel: 1 + 2550 × 4 = 10201, or
    // 33,663,300 bytes for 3300 rows.
    const std::size_t rowBytes = 1 + 2550 * 4;
    const std::vector<unsigned char> pixels = pixelsOf(file, rowBytes * 3300);
    // Must stop the test on a mismatch, since the row comparisons below step through the vector by
    // computed offsets.
    ASSERT_EQ(pixels.size(), rowBytes * 3300);
    const std::vector<unsigned char> expectedRow = [&] {
        std::vector<unsigned char> row{0};  // no filter
        // The background's 0.5 is 127.5 on the byte scale and is expected as 128, so rounded
        // rather than cut off.
        for (int x = 0; x < 2550; ++x) row.insert(row.end(), {0, 128, 255, 255});
        return row;
    }();
    // Visits rows 0, 1100 and 2200; the last row is compared separately afterwards.
    for (std::size_t y = 0; y < 3300; y += 1100)
        EXPECT_TRUE(std::equal(expectedRow.begin(), expectedRow.end(), pixels.begin() + static_cast<std::ptrdiff_t>(y * rowBytes))) << y;
    EXPECT_TRUE(std::equal(expectedRow.begin(), expectedRow.end(), pixels.end() - static_cast<std::ptrdiff_t>(rowBytes)));
}

TEST_F(Screenshots, TheUtilityCapturesARectangleOfTheScreen) {
    auto o = engine::Object::create("Utility");
    auto& utility = o->addComponent<GameUtility>();
    engine::spawn(std::move(o));
    const engine::Texture shot = utility.CaptureScreenshot2({0.f, 0.f, 40.f, 20.f});
    EXPECT_EQ(shot.width, 40);
    EXPECT_EQ(readHeader(data / "Screenshot.png").height, 20u);
    EXPECT_TRUE(engine::Log::contains("截屏了一张图片: " + (data / "Screenshot.png").string()));
}

}  // namespace
