/*
 * Checks the dialog with the switches for music and effects against the stored settings and the
 * audio engine. A tap on a row applies and is stored at once, so saving has nothing left to write,
 * while cancelling has to put the earlier values back. The store holds "1" for on and "0" for off.
 */
#include "shell/shell_test.h"

namespace ember {
namespace {

constexpr const char* homeMusic = "res/sound/bg2.mp3";

class SoundTest : public ShellTest {
protected:
    Texts stored() { return {engine().store.get("music"), engine().store.get("effect")}; }
    bool isTicked(const std::string& row) { return Ui(*widget(row).node).check("checkbox").isSelected(); }
};

TEST_F(SoundTest, ASwitchAppliesAtOnceAndSavingKeepsIt) {
    start("mid");
    EXPECT_THAT(stored(), ElementsAre("1", "1"));
    int clicks = 0;
    engine().audio.effectPlayed.connect(lifetime, [&](const std::string&) { ++clicks; });
    kit().sounds.playGameMusic("bg2");
    open("SoundInfo");

    tap("row_sound1");
    EXPECT_EQ(engine().audio.music(), "");
    tap("row_sound2");
    EXPECT_THAT(stored(), ElementsAre("0", "0"));
    EXPECT_FALSE(isTicked("row_sound1") || isTicked("row_sound2"));

    tap("btn_save");
    // The second tap turns the effects off, yet its own click is still heard.
    EXPECT_EQ(clicks, 2) << "the third tap is silent";
    EXPECT_FALSE(isOpen("SoundInfo"));
    EXPECT_THAT(stored(), ElementsAre("0", "0"));
}

TEST_F(SoundTest, CancellingRestoresBothSwitches) {
    // Any such text counts as off here; cancelling writes it back as "0".
    engine().store.set("effect", "off");
    start("mid");
    open("SoundInfo");
    EXPECT_TRUE(isTicked("row_sound1"));
    EXPECT_FALSE(isTicked("row_sound2"));

    tap("row_sound1");
    tap("row_sound2");
    tap("btn_cancel");
    EXPECT_THAT(stored(), ElementsAre("1", "0"));
    EXPECT_EQ(engine().audio.music(), homeMusic);
    EXPECT_FALSE(isOpen("SoundInfo"));
}

TEST_F(SoundTest, EntryEndsTheMusicAndASwitchThatIsOffKeepsItSilent) {
    engine().store.set("music", "0");
    // Played on the engine directly, past the switch, so that there is music for the entry to end.
    engine().audio.playMusic(homeMusic);
    start("mid");
    kit().sounds.playGameMusic("bg2");
    EXPECT_EQ(engine().audio.music(), "");
}

} // namespace
} // namespace ember
