/*
 * Gives model tests a ConfigData of their own, filled from the shipped tables or from a test's
 * JSON.
 */
#pragma once

#include "model/config_data.h"
#include "support/engine_test.h"

namespace ember {

class TablesTest : public EngineTest {
protected:
    void loadShipped() { tables.loadStaticTables(engine().resources); }
    void load(std::string_view json) {
        provide("src/cfg/zh_cn/cfg.json", json);
        loadShipped();
    }

    // Must stand before tables, which is constructed with it.
    Lang tr;
    ConfigData tables{tr};
};

inline Value json(std::string_view text) {
    return Value::parse(text).value();
}

} // namespace ember
