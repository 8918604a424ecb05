/*
 * Checks two things a launch settles: which downloaded files and versions stay in use, and where
 * the game area sits on the screen.
 */
#include <filesystem>

#include "support/client_test.h"

namespace ember {
namespace {

using StartUp = ClientTest;

TEST_F(StartUp, AnAppUpdateDropsTheDownloadsAndTheUpdatersKeys) {
    KeyValueStore& store = engine().store;
    const std::string downloaded = kit().config.downloadDir + "/res/old.txt";
    writeFileAtomically(downloaded, "old");
    for (const char* key : {"downloadedVersion", stored::currentPackage, stored::downloadedPackage})
        store.set(key, "1.0.5");
    // The installed version is unchanged here, so the download stays and its 1.0.5 counts as
    // current.
    launch();
    EXPECT_TRUE(engine().resources.exists("res/old.txt"));
    EXPECT_EQ(kit().config.getCurVersion(), "1.0.5");

    // Pretends that an older app ran last, which makes the next launch see an update.
    store.set("installedVersion", "1.0.0");
    launch();
    EXPECT_FALSE(std::filesystem::exists(downloaded));
    EXPECT_EQ(store.get("installedVersion"), "1.0.1");
    EXPECT_EQ(kit().config.getCurVersion(), "1.0.1");
    EXPECT_EQ(store.get(stored::currentPackage) + store.get(stored::downloadedPackage), "");
}

TEST(GameArea, IsCentredOnAWideScreen) {
    // On 768 points the 640 wide area leaves 128 over, 64 on each side; at 640 nothing is left to
    // fill.
    for (const auto& [size, left] : {std::pair(Size(768, 1024), 64), {Size(640, 1136), 0}}) {
        drive::Driver driver({.size = size});
        driver.launch();
        EXPECT_EQ(driver.engine().stage.scene().worldBox(), Rect(left, 0, 640, size.height));
        EXPECT_EQ(driver.engine().stage.window().children().size(), left > 0 ? 2 : 1)
            << "a picture fills the bands";
    }
}

} // namespace
} // namespace ember
