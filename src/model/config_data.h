#pragma once

#include <array>

#include "core/text.h"
#include "engine/base/lifetime.h"
#include "model/props.h"

namespace ember {

/// The rows of one static table by their key. The columns stay the texts that they are in the data.
class Table {
public:
    explicit Table(const char* name) : name_(name) {}

    /// Throws when there is no such row: for keys that the client itself holds.
    const Value& operator[](Amount key) const;
    /// A key from the server may name no row: it is found with `lookup` or `checked`.
    const Value& operator[](ServerKey key) const = delete;
    const Value* find(ServerKey key) const;
    /// For a key from the server: null when there is no such row, which is then a problem told to `missing`.
    const Value* lookup(ServerKey key) const;
    /// The same, for a reader of columns: an absent row, whose columns all read as empty or 0, when there is
    /// no such row.
    const Value& checked(ServerKey key) const;
    void reportTo(const Signal<const std::string&>& missing) { missing_ = &missing; }
    bool has(ServerKey key) const { return rows_.contains(key.number()); }
    std::size_t size() const { return rows_.size(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    const char* name() const { return name_; }
    void put(Amount key, const Value& row) { rows_[key] = row; }

private:
    const char* name_;
    std::map<Amount, Value> rows_;
    const Signal<const std::string&>* missing_ = nullptr;
};

/// What the static data says of one attribute.
struct PropRow {
    std::string name;
    PropsType type = PropsType::Error;
    /// What it is worth on an artifact, for each artifact level.
    double artifactValue = 0;
    std::vector<int> secondProps;
    /// A format for `formatNumbers`, filled with the values of `descParams`.
    std::string desc;
    std::vector<int> descParams;
    /// The rates that raise this attribute.
    std::vector<int> enhancedBy;
};

/// The static game tables. They are empty until the login loads them.
class ConfigData {
public:
    static constexpr int maxLv = 100;
    static constexpr double baseCcDmg = 18000;

    explicit ConfigData(const Lang& lang);
    ConfigData(const ConfigData&) = delete;
    ConfigData& operator=(const ConfigData&) = delete;

    /// Does nothing once it has succeeded. Throws when the data is missing or unreadable.
    void loadStaticTables(const Resources& resources);

    /// The maps counted from 1 without a gap.
    int getMaxPveMapId() const;
    /// These answer empty, or 0, for a key that the tables lack, which is a problem; an empty picture is left
    /// out.
    std::string getMapName(ServerKey mid) const { return cfgMap.checked(mid)["mname"].text(); }
    /// "错误的道具名称" for an unknown item.
    std::string getItemName(ServerKey itemid) const;
    std::string itemPicture(ServerKey itemid) const;
    /// The level of an equipment template, which sets its prices and what it may be forged into.
    int equipLevel(ServerKey ceid) const { return cfgEquip.checked(ceid)["lv"].integer(); }
    std::string equipPicture(ServerKey ceid) const;
    /// Empty for what is no job.
    std::string getJobName(int job) const;
    /// Throws for an unknown attribute.
    const PropRow& prop(int id) const;
    /// For an attribute that the server names: null, and a problem told to `missingRow`, for an unknown one.
    const PropRow* findProp(int id) const;
    /// The attribute's name and signed value: "暴击 +12", "生命加成 +1.5%". Empty for an unknown attribute,
    /// which is a problem.
    std::string getPropStr(int id, double value) const;
    /// What an artifact attribute gives at that artifact level; empty as above.
    std::string artifactPropStr(int id, int level) const;

    const Lang& tr;
    /// A number from the server names a row that the tables lack. The game goes on without that row.
    Signal<const std::string&> missingRow;

    Table cfgEquip{"cfg_equip"}, cfgBoss{"cfg_boss"}, cfgTz{"cfg_tz"}, cfgTz2{"cfg_tz2"},
        cfgSkill{"cfg_skill"};
    Table cfgMap{"cfg_map"}, cfgUserlv{"cfg_exp"}, cfgVip{"cfg_vip"}, cfgChenghao{"cfg_chenghao"};
    Table cfgTower{"cfg_tower"}, cfgItem{"cfg_item"}, cfgPet{"cfg_pet"}, cfgGem{"cfg_gem"};
    Table cfgClubSkill{"cfg_club_skill"}, cfgSkillExp{"cfg_skill_exp"}, cfgDaily{"cfg_daily"};
    Table cfgBuff{"cfg_buff"}, cfgPetBuff{"cfg_pet_buff"}, cfgDarkTower{"cfg_dark_tower"},
        cfgManor{"cfg_manor"};
    Table cfgWBoss{"cfg_w_boss"}, cfgWScience{"cfg_w_science"}, cfgWClub{"cfg_w_club"};
    Table cfgClubBuild{"cfg_club_build"}, cfgClubCar{"cfg_club_car"};
    /// By 10 × `hlv` + `star`.
    Table cfgHorse{"cfg_horse"};
    /// By `type`, then by `level`.
    std::map<int, Table> cfgWCollect;
    /// The rows of `cfgEquip` that belong to a suit.
    Value::List cfgEquipSuit;
    Value::List cfgBuyCoin;
    std::map<int, PropRow> cfgEquipProp;
    int cfgVipMax = 0;

private:
    bool cfgInited_ = false;
};

/// The emblem of a campaign map; the four lands come in turn.
inline std::string mapPicture(int mid) {
    return "res/ui/images2/img_" + toText(101 + (mid % 4 + 4) % 4) + ".png";
}

} // namespace ember
