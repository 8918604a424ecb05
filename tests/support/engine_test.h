#pragma once

#include "support/client_test.h"

namespace ember {

/// An engine with an empty stage.
class EngineTest : public ClientTest {
protected:
    EngineTest() : ClientTest(Unlaunched()) { engine().resources.searchFirst(engine().dataFolder); }

    /// Puts a file on the search path, in front of the packaged ones.
    void provide(const std::string& name, std::string_view content) {
        writeFileAtomically(engine().dataFolder + "/" + name, content);
    }

    /// Shows a layout that is given as text.
    Ui show(const std::string& layout) {
        provide("test.json", layout);
        engine().layouts.purge();
        Node& root = scene.attach(engine().layouts.load("test.json"));
        root.layoutNow();
        return root;
    }

    /// The window's pixels, as a picture file holds them.
    std::string picture() {
        const std::string file = engine().dataFolder + "/frame.png";
        display().savePng(file);
        return readFile(file).value();
    }
    /// The frame drawn only where it changed is the same as the whole of it drawn again.
    void expectPartlyAsWhole(const std::string& why = "") {
        const std::string partly = picture();
        stage.requestDrawing();
        engine().draw();
        EXPECT_TRUE(partly == picture()) << why;
    }

    Stage& stage = engine().stage;
    Node& scene = stage.scene();
};

/// The kit without any feature, logged in to a server whose every answer the test scripts.
class KitTest : public EngineTest {
protected:
    KitTest() {
        kit.session = {
            .server = ServerEntry{.url = "sandbox/game"}, .uid = 7, .uidkey = "k&y", .platformName = "local"};
    }

    Kit kit{engine(), {}};
};

/// What `work` throws; empty when it does not.
inline std::string errorOf(const Callback& work) {
    try {
        work();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << "[" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "]";
}

} // namespace ember
