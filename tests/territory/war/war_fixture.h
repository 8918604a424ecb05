#pragma once

#include "contracts/contract.h"
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "contracts/territory.h"
#include "engine/layout/ui.h"
#include "engine/widgets/list_view.h"
#include "features/territory/map/map_state.h"
#include "kit/dialog_manager.h"
#include "kit/view.h"
#include "model/user.h"
#include "sandbox/rules/marches.h"
#include "support/client_test.h"

namespace ember {

/// "late" on the world map, with a war log that each test writes.
class WarTest : public ClientTest {
protected:
    void SetUp() override {
        start("late");
        tap("btn_throne");
        wait(1);
        ASSERT_EQ(screen(), "ThroneMap");
    }

    sandbox::WarLog& log() { return sandbox::stateOf<sandbox::WarLog>(player()); }

    /// The log holds these entries alone; each gets the next id, now as its time and itself as its order
    /// unless it says otherwise.
    void logOnly(std::vector<sandbox::Json> entries) {
        log().entries.clear();
        for (sandbox::Json& entry : entries) {
            if (!entry.contains("logid")) entry["logid"] = log().nextId++;
            if (!entry.contains("ts")) entry["ts"] = static_cast<Amount>(server().realm.now());
            if (!entry.contains("order")) entry["order"] = entry["logid"];
            entry["time"] = entry.value("time", std::string("12-29 10:00"));
            entry["x"] = entry.value("x", 70);
            entry["y"] = entry.value("y", 120);
            log().entries.push_back(entry);
        }
    }

    /// Opens the log by its button on the map.
    void openLog() {
        tap("btn_record");
        wait(0.5);
        ASSERT_TRUE(isOpen("ThroneBattleLog"));
    }
    /// Writes the entry alone into the log, opens the log and taps the entry's button.
    void tapOnlyEntry(sandbox::Json entry) {
        logOnly({std::move(entry)});
        openLog();
        tap("btn_view");
        wait(0.5);
    }

    Ui dialog(std::string_view name) { return Ui(kit().dialogs.built(name)->root()); }
    ListView& list(std::string_view name, std::string_view list) { return dialog(name).list(list); }
    Ui row(std::string_view name, std::string_view list, std::size_t index) {
        return Ui(this->list(name, list).row(index));
    }
    /// The texts of one label of every row.
    Texts column(std::string_view name, std::string_view listName, std::string_view label) {
        Texts texts;
        ListView& rows = list(name, listName);
        for (std::size_t index = 0; index < rows.rowCount(); ++index)
            texts.push_back(Ui(rows.row(index)).label(label).text());
        return texts;
    }
    /// Answers whatever alert a bad reply raised.
    void dismissAlerts() {
        while (!alert().empty()) {
            const char* answer = "btn_close";
            for (const char* each : {"btn_cancel", "btn_ok", "btn_yes"})
                if (shows(each)) answer = each;
            tap(answer);
            wait(0.3);
        }
    }

    Node& root(std::string_view name) { return dialog(name).root(); }

    /// Waits for the fight's result, then closes it with a tap.
    void finishFight() {
        ASSERT_TRUE(waitUntil([this] { return game().services.get<FightService>().hasShowResult(); }, 600));
        wait(2);
        touch({320, 568});
        ASSERT_TRUE(waitUntil([this] { return !game().services.get<FightService>().isRunning(); }));
        settle();
    }

    bool isShown(std::string_view name, std::string_view widget) {
        return dialog(name).node(widget).isVisible();
    }
};

} // namespace ember
