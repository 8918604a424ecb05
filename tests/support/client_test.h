#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"

namespace ember {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Texts = std::vector<std::string>;

/// A test that plays the whole client. It fails when it leaves problems behind that it has not collected.
class ClientTest : public testing::Test, public drive::Driver {
protected:
    explicit ClientTest(drive::Options options = {});
    /// For tests of the engine and the kit, which want an empty stage.
    struct Unlaunched {};
    explicit ClientTest(Unlaunched, drive::Options options = {});
    void TearDown() override;

    /// Logs in, and forgets the requests that that took.
    void start(const std::string& account);
    /// Logs in and goes to the world map by the bottom bar, and forgets the requests that that took.
    void startOnTheWorldMap(const std::string& account);
    /// Answers the alerts that stand and lets a fight that may have begun end; then forgets the problems and
    /// the requests that that took. For a series of replies of the wrong shape.
    void answerAndLetFightsEnd();
    /// Until this call the idle loop's first request is held back, so that no loot disturbs what a test
    /// counts.
    void letHeroFight() { wire().release("pve"); }
    /// Lets a few frames pass, enough for a short chain of requests and replies.
    void settle() { wait(0.1); }
    /// These two settle afterwards; `Driver::tap` does not.
    void tap(const std::string& target);
    void open(const std::string& name);
    /// Scrolls the views around the widget of that name until it shows.
    void scrollTo(const std::string& name);

    /// The next such command is accepted with this payload.
    void replyWith(const std::string& func, const std::string& payload) {
        wire().reply(func, "[1," + payload + "]");
    }
    void refuse(const std::string& func, const std::string& message) {
        replyWith(func, "[0,\"" + message + "\"]");
    }

    /// The arguments of each such command since the requests were last forgotten, as sent: "[1,2]", "{}".
    Texts sent(const std::string& func);
    /// The names of all of them, in order.
    Texts commands();
    void forgetRequests() { requests(); }

    /// The client and the sandbox both hold `count` of that item.
    void holdItem(int itemid, Amount count);

    /// Whether a widget of that name or text is visible.
    bool shows(const std::string& target) { return find(target).has_value(); }
    /// Of the topmost visible widget of that name; throws when there is none.
    std::string text(const std::string& target) { return widget(target).text; }
    /// The picture that it shows now; for a button, its selected or disabled one where that applies.
    std::string picture(const std::string& target) { return widget(target).picture; }
    /// Of text in one colour, through the tints above it; throws for none or several.
    Color color(const std::string& target);
    double percent(const std::string& target) { return widget(target).percent.value(); }
    bool isTicked(const std::string& target) { return widget(target).ticked.value(); }
    drive::Widget widget(const std::string& target);
    /// Every visible text, in drawing order.
    Texts texts();
    /// The texts of every visible widget of that name, in drawing order.
    Texts all(const std::string& name);
    Texts toasts();
    /// The title and the message of the alert on screen; empty when there is none.
    Texts alert();
    /// Also for a dialog named as the second of a name that a screen has too.
    bool isOpen(std::string_view dialog) {
        return kit().dialogs.isOpen(dialog.ends_with(secondOfAName)
                                        ? dialog.substr(0, dialog.size() - secondOfAName.size())
                                        : dialog);
    }
    const std::string& screen() { return kit().screens.getCurUIName(); }
    /// Whether that route was asked for, although no feature has registered it.
    bool wasAskedFor(const std::string& route) const;

    /// Every line written to the console.
    Texts logged;
    Lifetime lifetime;
};

} // namespace ember
