#include "game/monkey.h"

namespace ember {
namespace {

class BadNetwork : public Monkey {
    void TearDown() override {}
};

TEST_P(BadNetwork, BreaksNothingAndTheHeroFightsOn) {
    wire().meddle = [this](const drive::SentRequest& request, HttpResponse& response, double& delay) {
        if (chance(0.2)) delay = random.unit() * (chance(0.2) ? 20 : 3);
        if (chance(0.03)) response = {};
        if (!request.form.starts_with("cmd="))
            return; // the configuration server answers in a shape of its own
        if (chance(0.02)) response.body = R"([0,"服务器繁忙"])";
        if (chance(0.03)) response.body = R"([1,[0,"请稍后再试"]])";
    };
    const int steps = setting("EMBERWATCH_STEPS", 600);
    for (int done = 0; done < steps; ++done) {
        step();
        ASSERT_THAT(errors(), IsEmpty()) << "at step " << done << " of seed " << GetParam();
        tellProgress(done + 1, "steps");
    }
    RecordProperty("steps", steps);
    calmDown();
    expectAPlayableGame();
}

INSTANTIATE_TEST_SUITE_P(Seeds, BadNetwork, Monkey::seeds(6), testing::PrintToStringParamName());

class BadReplies : public Monkey {
protected:
    void TearDown() override {}

    /// The value with one part of it, somewhere below, dropped or replaced.
    Value mangled(const Value& value) {
        static const Value::List wrong = {Value(),
                                          "",
                                          "abc",
                                          "1|2,,|",
                                          Value::list({}),
                                          Value::list({Value::list({1})}),
                                          Value::map({{"a", 1}}),
                                          true,
                                          0,
                                          -1,
                                          0.5,
                                          11,
                                          1e9,
                                          -1e9,
                                          1e18,
                                          -1e18,
                                          1e300,
                                          std::string(3000, '9')};
        if (value.isText() && value.text().size() > 2 && chance(0.5)) return mangledText(value.text());
        if (value.size() == 0 || chance(0.1)) return pick(wrong);
        const int at = random.between(0, static_cast<int>(value.size()) - 1);
        auto items = value.items();
        auto fields = value.fields();
        if (chance(0.1)) {
            value.isList() ? items.resize(at) : void(fields.erase(fields.begin() + at));
        } else {
            Value& part = value.isList() ? items[at] : fields[at].second;
            part = mangled(part);
        }
        return value.isList() ? Value::list(items) : Value::map(fields);
    }

private:
    /// Fight logs and attributes are numbers joined by commas.
    Value mangledText(const std::string& text) {
        if (chance(0.3)) return text.substr(0, text.size() / 2);
        return join(mangled(Value::list(split(text, ','))).items(), ",");
    }
};

TEST_P(BadReplies, AreToldOrLeftAsideAndThePlayerPlaysOn) {
    int mangledReplies = 0;
    wire().meddle = [&](const drive::SentRequest& request, HttpResponse& response, double&) {
        const Value envelope = Value::parse(response.body).value_or(Value());
        if (!envelope.isList() || request.func == "logreport" || !chance(0.5)) return;
        ++mangledReplies;
        Value payload = envelope[1];
        for (int times = random.between(1, 4); times > 0; --times) payload = mangled(payload);
        response.body = chance(0.04) ? response.body.substr(0, response.body.size() / 2)
                                     : Value::list({1, payload}).dump();
    };
    int steps = 0, mangled = 0;
    for (const int wanted = setting("EMBERWATCH_STEPS", 200); mangledReplies < wanted; ++steps) {
        step();
        // A reply that cannot be shown reaches the error report, which the test build shows; nothing else
        // may put up the crash screen, nor leave a question or the loading alert standing for ever.
        const bool reported = !errors().empty();
        ASSERT_TRUE(reported || !showsCrash()) << "a crash screen without a report, seed " << GetParam();
        // Only a fight that cannot be replayed is such a reply: a row or a figure that the tables lack leaves
        // the screen without that piece.
        if (showsCrash()) {
            EXPECT_THAT(text("lbl_error"), testing::Not(testing::ContainsRegex("has no row|picIndex")))
                << GetParam();
        }
        if (mangled != mangledReplies) tellProgress(mangled = mangledReplies, "replies");
    }
    RecordProperty("steps", steps);
    RecordProperty("replies", mangledReplies);
    calmDown();
    expectAPlayableGame();
}

INSTANTIATE_TEST_SUITE_P(Seeds, BadReplies, Monkey::seeds(6), testing::PrintToStringParamName());

} // namespace
} // namespace ember
