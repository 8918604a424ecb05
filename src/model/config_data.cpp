/*
 * Fills the game's static tables from one JSON file and answers lookups on them. The constructor
 * connects the tables to `missingRow`; `loadStaticTables` then has to run before rows can be
 * found, and does its work once. Lookups differ in how they treat a missing key: `find` is silent,
 * `lookup`, `checked` and `findProp` report it, and `operator[]` and `prop` throw.
 */
#include "model/config_data.h"

#include <mutex>

#include "engine/base/error.h"
#include "engine/io/files.h"
#include "model/fixed_tables.h"

namespace ember {
namespace {

constexpr const char* dataFile = "src/cfg/zh_cn/cfg.json";

// Pairs each table with the column that becomes its row key. A table listed here is both connected
// to `missingRow` and filled from the JSON list under its own name. `cfgHorse` and `cfgWCollect`
// are handled apart, since one has a composed key and the other is a group of tables.
constexpr std::pair<Table ConfigData::*, const char*> keyColumns[] = {
    {&ConfigData::cfgEquip, "eid"},        {&ConfigData::cfgBoss, "mid"},
    {&ConfigData::cfgTz, "eid"},           {&ConfigData::cfgTz2, "tzid"},
    {&ConfigData::cfgSkill, "sid"},        {&ConfigData::cfgMap, "mid"},
    {&ConfigData::cfgUserlv, "lv"},        {&ConfigData::cfgVip, "vip"},
    {&ConfigData::cfgChenghao, "chid"},    {&ConfigData::cfgTower, "tid"},
    {&ConfigData::cfgItem, "itemid"},      {&ConfigData::cfgPet, "pid"},
    {&ConfigData::cfgGem, "itemid"},       {&ConfigData::cfgClubSkill, "sid"},
    {&ConfigData::cfgSkillExp, "skilllv"}, {&ConfigData::cfgDaily, "mid"},
    {&ConfigData::cfgBuff, "bid"},         {&ConfigData::cfgPetBuff, "auraid"},
    {&ConfigData::cfgDarkTower, "order"},  {&ConfigData::cfgManor, "level"},
    {&ConfigData::cfgWBoss, "bossid"},     {&ConfigData::cfgWScience, "sid"},
    {&ConfigData::cfgWClub, "level"},      {&ConfigData::cfgClubBuild, "level"},
    {&ConfigData::cfgClubCar, "level"}};

std::vector<int> idsOf(const Value& column) {
    std::vector<int> ids;
    for (const auto& id : split(column.text(), ',')) ids.push_back(id.integer());
    return ids;
}

PropRow readProp(const Value& row) {
    PropRow read{row["name"].text(),      static_cast<PropsType>(row["ntype"].integer()),
                 row["nvalue"].number(),  idsOf(row["nsecondprops"]),
                 row["ndesc"].text(),     idsOf(row["ndescparam"]),
                 idsOf(row["nenhanceby"])};
    // The fallback is a printf-style pattern: a rate named Crit gets "Crit: %0.1f%%", with one
    // decimal and a literal percent sign, and other types get a whole number.
    if (read.desc.empty()) read.desc = read.name + (read.type == PropsType::Rate ? ": %0.1f%%" : ": %d");
    // Without listed parameters, the row's own id is the single parameter, matching the one
    // placeholder of the fallback pattern.
    if (read.descParams.empty()) read.descParams = {row["nid"].integer()};
    return read;
}

/// The data parsed from that text. A process that starts many clients, as the tests do, parses the same data
/// once: a value never changes, and its copies share what it holds.
Value parsedOnce(std::string text) {
    static std::mutex guard;
    static std::string lastText;
    static Value last;
    const std::lock_guard held(guard);
    // The second test matters after a parse that gave no map: the same text is then parsed again
    // instead of being answered from the cache.
    if (text != lastText || !last.isMap()) {
        last = Value::parse(text).value_or(Value());
        lastText = std::move(text);
    }
    // The copy is made before the lock is released, so another thread cannot replace `last`
    // meanwhile.
    return last;
}

} // namespace

const Value* Table::find(ServerKey key) const {
    const auto found = rows_.find(key.number());
    return found == rows_.end() ? nullptr : &found->second;
}

const Value* Table::lookup(ServerKey key) const {
    const Value* row = find(key);
    // Reporting does not replace the row: null is still returned, and callers have to test for it.
    if (!row && missing_) (*missing_)(std::string(name_) + " has no row " + toText(key));
    return row;
}

const Value& Table::checked(ServerKey key) const {
    // Static, so that the reference returned for a missing row stays valid after the call.
    static const Value absent;
    const Value* row = lookup(key);
    return row ? *row : absent;
}

const Value& Table::operator[](Amount key) const {
    if (const Value* row = find(ServerKey(key))) return *row;
    throw Error(std::string(name_) + " has no row " + toText(key));
}

ConfigData::ConfigData(const Lang& lang) : tr(lang) {
    for (const auto& [member, column] : keyColumns) (this->*member).reportTo(missingRow);
    cfgHorse.reportTo(missingRow);
}

void ConfigData::loadStaticTables(const Resources& resources) {
    // The flag is set at the very end, so a file that cannot be read leaves it false and a later
    // call tries again.
    if (cfgInited_) return;
    const Value data = parsedOnce(resources.read(dataFile));
    if (!data.isMap()) throw Error(std::string(dataFile) + " cannot be read");

    for (const auto& [member, column] : keyColumns) {
        Table& table = this->*member;
        for (const auto& row : data[table.name()].items()) table.put(row[column].whole(), row);
    }
    for (const auto& [eid, row] : cfgEquip) {
        if (row["ismain"].whole() != 0) cfgEquipSuit.push_back(row);
    }
    // Each pass overwrites the last, so the final row in iteration order decides; that is the
    // highest level only if the table iterates by ascending key.
    for (const auto& [vip, row] : cfgVip) cfgVipMax = row["vip"].integer();
    // Level and star share one key: level 3 with star 4 is stored under 34. Keys stay distinct
    // only while stars are 0 to 9, as level 2 with star 10 would also give 30.
    for (const auto& row : data["cfg_horse"].items())
        cfgHorse.put(10 * row["hlv"].whole() + row["star"].whole(), row);
    for (const auto& row : data["cfg_w_collect"].items()) {
        // `try_emplace` returns the table already there for a type, so rows of one type gather in
        // one table, keyed by level. These tables do not exist when the constructor runs, hence
        // the `reportTo` here.
        Table& collect = cfgWCollect.try_emplace(row["type"].integer(), "cfg_w_collect").first->second;
        collect.reportTo(missingRow);
        collect.put(row["level"].whole(), row);
    }
    for (const auto& row : data["cfg_name"].items()) cfgEquipProp[row["nid"].integer()] = readProp(row);
    cfgBuyCoin = data["cfg_buy_coin"].items();
    cfgInited_ = true;
}

// Counts up from 1 and stops at the first gap: maps 1, 2, 3 and 5 give 3, and without a map 1 the
// result is 0.
int ConfigData::getMaxPveMapId() const {
    int last = 0;
    while (cfgMap.has(last + 1)) ++last;
    return last;
}

std::string ConfigData::getItemName(ServerKey itemid) const {
    const Value* row = cfgItem.find(itemid);
    return row ? (*row)["name"].text() : tr("错误的道具名称");
}

std::string ConfigData::itemPicture(ServerKey itemid) const {
    const Value* row = cfgItem.lookup(itemid);
    return row ? "res/item/" + (*row)["picindex"].text() + ".png" : "";
}

std::string ConfigData::equipPicture(ServerKey ceid) const {
    const Value* row = cfgEquip.lookup(ceid);
    return row ? "res/equip/" + (*row)["picindex"].text() + ".png" : "";
}

std::string ConfigData::getJobName(int job) const {
    return tr(numberedName(cfgJobs, job));
}

const PropRow& ConfigData::prop(int id) const {
    const auto found = cfgEquipProp.find(id);
    if (found == cfgEquipProp.end()) throw Error("cfg_name has no row " + toText(id));
    return found->second;
}

const PropRow* ConfigData::findProp(int id) const {
    const auto found = cfgEquipProp.find(id);
    if (found != cfgEquipProp.end()) return &found->second;
    missingRow("cfg_name has no row " + toText(id));
    return nullptr;
}

std::string ConfigData::getPropStr(int id, double value) const {
    const PropRow* row = findProp(id);
    if (!row) return "";
    if (row->type == PropsType::Value) return row->name + formatNumbers(" %+d", std::array{value});
    // Rates are held in hundredths of a percent, so 1250 is written as +12.5%. Types other than
    // `Value` and `Rate` give an empty text.
    return row->type == PropsType::Rate ? row->name + formatNumbers(" %+.1f%%", std::array{value * 0.01})
                                        : "";
}

std::string ConfigData::artifactPropStr(int id, int level) const {
    const PropRow* row = findProp(id);
    // The value grows linearly with the level: 50 at level 3 passes 150, which a rate shows as
    // +1.5%.
    return row ? getPropStr(id, row->artifactValue * level) : "";
}

} // namespace ember
