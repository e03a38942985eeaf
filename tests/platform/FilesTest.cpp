/*
 * Checks that file access stays within two folders: data, which can be written, and assets, which
 * can only be read. The normal path is dataPath or assetPath for a folder, join for a bare file
 * name, then read, write, list or remove. Other tests skip those steps and pass raw paths, because
 * the operations must refuse outside paths by themselves. All of it runs on real files and links
 * under the fixture's temporary root.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "PlatformFixture.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace {

class FilesTest : public platformtest::PlatformFixture {};

TEST_F(FilesTest, JoinTakesOnlyABareFileNameUnderAKnownFolder) {
    const auto& files = platform::files();
    const auto cache = files.dataPath("Cache/JsonData");
    ASSERT_TRUE(cache);
    EXPECT_EQ(files.join(*cache, "Common.txt"), *cache / "Common.txt");
    // Only the exact names "." and ".." are refused; a longer name may begin with dots.
    EXPECT_EQ(files.join(assets_, "..hidden"), assets_ / "..hidden");
    // The explicit length 3 keeps the zero byte inside the last name. Without it the string would
    // end at "a", which is a valid name.
    for (const std::string& name : {std::string("../../etc/passwd"), std::string("a/b"), std::string(""),
                                    std::string("."), std::string(".."), std::string("a\\b"), std::string("/etc/passwd"),
                                    std::string("a\0b", 3)})
        EXPECT_FALSE(files.join(*cache, name)) << name;
    EXPECT_TRUE(engine::Log::contains("file name refused: ../../etc/passwd"));
    EXPECT_FALSE(files.join("/etc", "passwd"));
    // This folder starts with the data folder's path but leaves it through "..", so comparing
    // prefixes of the text is not enough.
    EXPECT_FALSE(files.join(data_ / ".." / "other", "x"));
    EXPECT_FALSE(files.dataPath("../x"));
    EXPECT_FALSE(files.dataPath("Cache//x"));
}

TEST_F(FilesTest, WholeFilesAreWrittenThroughATemporaryFileAndReadBack) {
    const auto& files = platform::files();
    const auto folder = files.dataPath("Cache/JsonData").value();
    const auto file = files.join(folder, "b.json").value();
    EXPECT_TRUE(files.write(file, "first"));
    // The 12 counts the embedded zero byte. The second write must replace "first" completely, not
    // append to it.
    EXPECT_TRUE(files.write(file, std::string("second\0bytes", 12)));
    EXPECT_EQ(files.read(file), std::string("second\0bytes", 12));
    // An empty file reads as an empty string, whereas a missing one below reads as no value;
    // callers can tell them apart.
    EXPECT_TRUE(files.write(files.join(folder, "a.json").value(), ""));
    EXPECT_EQ(files.read(files.join(folder, "a.json").value()), "");
    // b.json was written first, so this order also shows that the list is sorted by name.
    EXPECT_EQ(files.list(folder), (std::vector<std::string>{"a.json", "b.json"})) << "no temporary file is left";
    EXPECT_FALSE(files.read(files.join(folder, "missing.json").value()));
    EXPECT_TRUE(files.remove(file));
    EXPECT_FALSE(files.exists(file));
}

TEST_F(FilesTest, AssetsAreReadOnlyAndNothingOutsideTheTwoFoldersIsTouched) {
    const auto& files = platform::files();
    writeAsset("local_www/index.html", "page");
    const auto page = files.join(files.assetPath("local_www").value(), "index.html").value();
    EXPECT_EQ(files.read(page), "page");
    EXPECT_FALSE(files.write(page, "changed"));
    EXPECT_FALSE(files.remove(page));
    EXPECT_EQ(files.read(page), "page");

    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // reads below.
    std::ofstream(root_ / "outside.txt") << "secret";
    EXPECT_FALSE(files.read(root_ / "outside.txt"));
    EXPECT_FALSE(files.read(data_ / ".." / "outside.txt"));
    EXPECT_FALSE(files.write(data_ / ".." / "outside.txt", "x"));
    EXPECT_FALSE(files.makeFolder(root_ / "elsewhere"));
    EXPECT_EQ(files.read(root_ / "outside.txt"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(root_ / "elsewhere"));
}

TEST_F(FilesTest, APathIsInsideAFolderOnlyWithEveryLinkAlongItFollowed) {
    namespace fs = std::filesystem;
    const auto& files = platform::files();
    const fs::path cache = data_ / "Cache";
    fs::create_directories(cache / "Texture");
    std::ofstream(root_ / "outside.txt") << "secret";
    std::ofstream(cache / "plain.txt") << "mine";
    fs::create_symlink(root_ / "outside.txt", cache / "to-outside.txt");
    fs::create_symlink(cache / "plain.txt", cache / "to-inside.txt");
    // Through this link "Escape/outside.txt" names a real file outside the data folder without any
    // ".." in its text.
    fs::create_symlink(root_, cache / "Escape");
    // The target does not exist, but creating a file through this link would put it outside, so a
    // missing target must not pass as a new file.
    fs::create_symlink(root_ / "missing.txt", cache / "dangling.txt");
    fs::create_directories(data_ / "Elsewhere");
    fs::create_symlink(data_ / "Elsewhere", data_ / "LinkedCache");

    struct Case {
        fs::path path, folder;
        bool inside;
    };
    // A file that does not exist yet counts as inside when its folder does, so a path can be
    // checked before its first write. Path and folder are both resolved: LinkedCache leads to
    // Elsewhere for the two alike, so its file passes. The last case fails although the path lies
    // under root_, because root_ is neither in data nor in assets.
    const Case cases[] = {
        {cache / "plain.txt", cache, true},
        {cache / "not-yet.txt", cache, true},
        {cache / "Texture" / "new.png", cache, true},
        {cache / "to-inside.txt", cache, true},
        {cache / "to-outside.txt", cache, false},
        {cache / "dangling.txt", cache, false},
        {cache / "Escape" / "outside.txt", cache, false},
        {cache / ".." / "prefs.sqlite", cache, false},
        {data_ / "LinkedCache" / "a.txt", data_ / "LinkedCache", true},   // still within the data folder
        {cache / "plain.txt", root_, false},                             // a folder outside both
    };
    for (const Case& c : cases) EXPECT_EQ(files.resolvesInside(c.path, c.folder), c.inside) << c.path;
}

TEST(FilesWithoutDataFolder, DataPathsReadAsNothing) {
    // Default options name no data folder, which is why this test makes its own App instead of
    // using the fixture.
    engine::App app;
    EXPECT_FALSE(platform::files().dataPath("Cache"));
    EXPECT_TRUE(engine::Log::contains("no data folder"));
}

}  // namespace
