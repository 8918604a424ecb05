/*
 * Runs the packer as a separate program over recipes written into the engine's data folder, then
 * reads the results back through that engine. A test provides JSON, calls pack(), and checks the
 * returned log, the packed resources, or the exit status that pack() leaves in the fixture.
 */
#include <filesystem>

#include "support/engine_test.h"

namespace ember {
namespace {

class Pack : public EngineTest {
protected:
    /// Runs the packer, which stands beside this program, and gives what it printed.
    std::string pack(const std::string& options = "") {
        const std::string folder = engine().dataFolder;
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pack";
        // Errors go into the same log as normal output, so a complaint can be matched in the
        // returned text.
        succeeded = std::system(("'" + program + "' " + folder + "/content " + folder + " " + options + " >" +
                                 folder + "/log 2>&1")
                                    .c_str()) == 0;
        return readFile(folder + "/log").value();
    }

    bool succeeded = false;
};

TEST_F(Pack, ExpandsRulesIntoTablesOfTexts) {
    provide(
        "content/library/a.json",
        R"({"let": {"names": ["甲", "乙"]}, "define": {"row": {"params": {"id": 0, "cost": "=id * 1.5"}, "do": {"id": "=id", "cost": "=cost"}}}})");
    // Of n = 1, 2, 3 the condition drops 2, and row derives cost from id: 3 * 1.5 gives "4.5". In
    // the second rule index starts at 0, so the last row takes the other branch: -8 % 5 gives "2",
    // a remainder with the divisor's sign.
    provide("content/tables/cfg_x.json", R"json({"rows": [
        {"for": {"n": "=range(1, 3)"}, "if": "=n != 2", "use": "row", "id": "=n"},
        {"for": {"id, rest": [[7, 1], [8]]}, "name": "${names[index]}${pad(id, 2)}", "next": "=index < 1 ? names[index + 1] : -2 ^ 3 % 5"}]})json");
    pack();
    EXPECT_EQ(
        engine().resources.read("src/cfg/zh_cn/cfg.json"),
        R"({"cfg_x":[{"id":"1","cost":"1.5"},{"id":"3","cost":"4.5"},{"name":"甲07","next":"乙"},{"name":"乙08","next":"2"}]})");
}

TEST_F(Pack, MakesOnlyWhatChangedAndRemovesWhatIsGone) {
    provide("content/art/a.json",
            R"({"make": [{"file": "res/a.txt", "data": "a"}, {"file": "res/b.txt", "data": "b"}]})");
    EXPECT_THAT(pack(), HasSubstr("Packed 3 resources"));
    provide("content/art/a.json", R"({"make": [{"file": "res/a.txt", "data": "changed"}]})");
    // The resource that was up to date is the third of the first run, which the recipe does not
    // name.
    EXPECT_THAT(pack(), HasSubstr("Packed 1 resources; 1 were up to date"));
    EXPECT_EQ(engine().resources.read("res/a.txt"), "changed");
    EXPECT_FALSE(engine().resources.exists("res/b.txt"));
}

TEST_F(Pack, AnEncryptedSheetComesBackAsItWasDrawn) {
    provide(
        "content/art/a.json",
        R"({"make": [{"sheet": "res/s", "size": [100, 80], "frames": [{"name": "s/1", "draw": {"rect": [60, 10, 20, 10], "fill": "#f00"}}]}]})");
    pack("--texture-key 1,2,3,4");
    EXPECT_TRUE(cipher::isEncrypted(engine().resources.read("res/s.png")));
    engine().assets.setTextureKey(cipher::Key{1, 2, 3, 4});
    const SpriteFrame frame = engine().assets.frames("res/s.plist", "s/%d").at(0);
    EXPECT_EQ(frame.rect.size(), Size(20, 10));
    // The offset leads from the centre of the drawing to the centre of the trimmed frame, y
    // upwards: 70 - 50 = 20 and 40 - 15 = 25.
    EXPECT_EQ(frame.offset, Vec2(20, 25));
    EXPECT_EQ(frame.sourceSize, Size(100, 80));
}

TEST_F(Pack, NamesTheRecipeThatIsBroken) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"make": [{"file": "res/a", "data": "=1 + nothing"}]})", "unknown name nothing"},
        {R"({"make": [{"picture": "res/a.png", "size": [4, 4], "draw": {"rect": [0, 0, 1, 1], "colour": "#fff"}}]})",
         R"(res/a.png: "colour" means nothing)"},
        {R"({"make": [{"file": "res/a", "data": "1"}, {"file": "res/a", "data": "2"}]})", "res/a is made by"},
    };
    for (const auto& [recipe, complaint] : cases) {
        // Overwriting one file leaves a single broken recipe for each run.
        provide("content/art/broken.json", recipe);
        EXPECT_THAT(pack(), AllOf(HasSubstr("art/broken.json"), HasSubstr(complaint)));
        EXPECT_FALSE(succeeded);
    }
}

} // namespace
} // namespace ember
