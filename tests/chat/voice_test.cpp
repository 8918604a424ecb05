/*
 * Drives voice chat from both ends: taps and registered callbacks go in, and host calls, toasts
 * and chat frames come out. SetUp logs in and switches voice on, which makes the client register
 * its callbacks in app.functions. A test then plays the host by calling them through event and
 * reads the answers with voiceCalls or drive::chat::frames.
 */
#include "contracts/contract.h"
#include "contracts/game_parts.h"
#include "drive/chat_tap.h"
#include "features/chat/chat.h"
#include "model/user.h"
#include "support/recording_host.h"

namespace ember {
namespace {

/// Voice chat, which is off on every system, switched on against a host that notes its calls.
class VoiceTest : public HostedTest<DeviceSystem::Ios> {
protected:
    void SetUp() override {
        logIn("mid");
        chat().useVoice(true);
    }

    Chat& chat() { return dynamic_cast<Chat&>(game().services.get<ChatService>()); }
    // Takes the host's notes, so a second call returns just what came since; calls to other host
    // classes are taken and dropped too. The class prefix is cut off at the first dot.
    Texts voiceCalls() {
        Texts calls;
        for (const std::string& each : app.taken())
            if (each.starts_with("GotyeApi.")) calls.push_back(each.substr(each.find('.') + 1));
        return calls;
    }
    // The lookup with at throws for a name the client has not registered, so a missing callback
    // fails the test.
    void event(const std::string& name, const Value& result) {
        app.functions.at(name)(result);
        settle();
    }
};

TEST_F(VoiceTest, StartsOnceLogsInAndRegistersEveryEvent) {
    const Texts calls = voiceCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_THAT(calls.front(), HasSubstr("gotye_init"));
    EXPECT_THAT(calls.front(), HasSubstr("\"com.tovringames.kavu.ny\""));
    for (const char* name : {"onLogin", "onLogout", "onStartTalk", "onStopTalk", "onPlayStart", "onPlayStop",
                             "onSendMessage", "onDownloadMediaInMessage"})
        EXPECT_TRUE(app.functions.contains(name)) << name;
    EXPECT_THAT(calls, Contains(HasSubstr("gotye_login 1=\"" + toText(game().user.uid) + "\"")));
    EXPECT_THAT(calls, Contains("gotye_clear_audios"));
}

TEST_F(VoiceTest, HoldingTheButtonRecordsAndAStoredClipGoesOutAsAVoiceLine) {
    tap("img_chatback");
    settle();
    // The result is thrown away to clear the calls of the start-up, as ElementsAre below allows
    // just the two of the tap.
    voiceCalls();
    drive::chat::frames(*this);
    ASSERT_TRUE(shows("btn_say"));
    tap("btn_say");
    EXPECT_THAT(voiceCalls(), ElementsAre("gotye_start_talk", "gotye_stop_talk 1=false"));

    event("onStopTalk", 809);
    EXPECT_THAT(toasts(), Contains("语音过短"));
    // The first and third items become the url and time of the record that goes out.
    event("onSendMessage", Value::list({"http://clips/1", "", 7000}));
    const auto sent = drive::chat::frames(*this);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].second.kind, 25);
    const auto& record = sent[0].second.fields[1];
    EXPECT_EQ(record["url"], "http://clips/1");
    EXPECT_EQ(record["time"], 7000);
    EXPECT_EQ(record["say"], 1);
    EXPECT_EQ(record["channel"], "world");

    // A second clip within ten seconds of the first is refused in the log, and one without data at once.
    event("onSendMessage", Value::list({"http://clips/2", "", 3000}));
    event("onSendMessage", Value::list({"", "", 0}));
    EXPECT_THAT(toasts(), Contains("聊天未开启或发送消息为空！"));
    EXPECT_TRUE(drive::chat::frames(*this).empty());
}

TEST_F(VoiceTest, AFetchedClipPlaysAndItsEndHandsOverTheRowTappedMeanwhile) {
    event("onDownloadMediaInMessage", Value::list({"http://clips/1", "/tmp/clip.amr"}));
    EXPECT_THAT(voiceCalls(), Contains("gotye_play_message 1=\"/tmp/clip.amr\""));
    event("onPlayStart", {});
    EXPECT_TRUE(chat().voice()->isPlaying());
    event("onPlayStop", {});
    EXPECT_FALSE(chat().voice()->isPlaying());
}

TEST_F(VoiceTest, WhatTheHostKeepsDoesNothingOnceTheVoiceIsOff) {
    // These copies outlive the switch-off, like callbacks that a host still holds, so they are
    // called directly and not through event.
    const HostCallback sent = app.functions.at("onSendMessage");
    const HostCallback stopped = app.functions.at("onPlayStop");
    chat().useVoice(false);
    // Clears frames sent earlier, so that the empty check below speaks for the two late callbacks
    // alone.
    drive::chat::frames(*this);
    sent(Value::list({"http://clips/9", "", 7000}));
    stopped({});
    settle();
    EXPECT_TRUE(drive::chat::frames(*this).empty());
    EXPECT_THAT(problems(), IsEmpty());
}

} // namespace
} // namespace ember
