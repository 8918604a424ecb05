/*
 * Sends one sample command through a component and checks which handler gets the answer: the typed
 * one, the one for refusals or the one for requests left unanswered. feed() scripts the reply,
 * sends the request and returns the events, while the fixture gathers what the error service
 * reports.
 */
#include "kit/component.h"
#include "support/engine_test.h"

namespace ember {
namespace {

/// A command for which 2 counts as success too.
struct FeedMount {
    static constexpr std::string_view name = "feedMount";
    static constexpr std::array success{1, 2};
    int hayEaten = 0;
    // Item 0 is the status, so the data begins at item 1; need() fails the reading when that item
    // is missing.
    static FeedMount read(const Reply& reply) { return {need(reply, 1).integer()}; }
};

class Asker : public Component {
public:
    using Component::Component;
    using Component::request;
};

class Requests : public KitTest {
protected:
    Requests() {
        kit.errors.reported.connect(lifetime,
                                    [this](const std::string& message) { reported.push_back(message); });
    }

    /// Feeds with this envelope as the answer, and returns what reached the handlers.
    Texts feed(const std::string& body, bool handlesRefusal = false) {
        Texts events;
        // An empty body stands for a reply that gets lost on the way.
        body.empty() ? wire().drop("feedMount") : wire().reply("feedMount", body);
        Asking asking{.onUnanswered = [&events] { events.push_back("unanswered"); }};
        // Without this handler the refusal is left to the kit, which shows the server's message as
        // a toast.
        if (handlesRefusal)
            asking.onRefused = [&events](const Reply& reply) {
                events.push_back("refused " + reply.message());
            };
        asker.request<FeedMount>(
            {3}, [&events](const FeedMount& meal) { events.push_back("ate " + toText(meal.hayEaten)); },
            asking);
        // The handlers hold the local events by reference, so the answer has to arrive before
        // feed() returns.
        settle();
        return events;
    }

    Asker asker{kit};
    Texts reported;
};

TEST_F(Requests, OnlyTheCommandsSuccessesReachTheHandlerTyped) {
    EXPECT_THAT(feed("[1,[1,5]]"), ElementsAre("ate 5"));
    EXPECT_THAT(feed("[1,[2,4]]"), ElementsAre("ate 4"));
    // 3 is not among the command's successes, so the meal handler is not called.
    EXPECT_THAT(feed(R"([1,[3,"草料不足"]])"), IsEmpty());
    EXPECT_THAT(toasts(), Contains("草料不足"));
    EXPECT_THAT(feed(R"([1,[0,"没有坐骑"]])", true), ElementsAre("refused 没有坐骑"));
    EXPECT_THAT(toasts(), Not(Contains("没有坐骑")));
    EXPECT_THAT(reported, IsEmpty());
}

TEST_F(Requests, AReplyThatDoesNotFitIsAProblemAndAToastNotACrash) {
    // The error report is itself a request, so it is given an answer of its own.
    wire().reply("logreport", "[1,[1]]");
    EXPECT_THAT(feed("[1,[1]]"), ElementsAre("unanswered"));
    EXPECT_THAT(sent("logreport"), ElementsAre(HasSubstr("no item 1")));
    EXPECT_THAT(reported, ElementsAre("the reply to feedMount does not fit: no item 1"));
    EXPECT_THAT(toasts(), Contains("服务器错误"));
    EXPECT_THAT(alert(), IsEmpty());
}

TEST_F(Requests, ARequestThatBringsTheHandlerNothingEndsAsUnanswered) {
    // A reply that does not fit ends it as a lost one does, so that nothing waits for ever on it.
    const std::pair<std::string, Texts> cases[] = {
        {"[1,[1,5]]", {"ate 5"}},
        {"[1,[1]]", {"unanswered"}},
        {R"([1,[0,"没有坐骑"]])", {"refused 没有坐骑"}},
        {"", {"unanswered"}},
    };
    for (const auto& [body, events] : cases)
        EXPECT_THAT(feed(body, true), testing::ElementsAreArray(events)) << body;
    // Of the four cases only the misfit is reported; a refusal or a lost reply is not an error of
    // that kind.
    EXPECT_THAT(reported, ElementsAre(HasSubstr("does not fit")));
}

} // namespace
} // namespace ember
