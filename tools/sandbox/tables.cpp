/*
 * Loads the static tables from one JSON file and finds rows in them by number. The parsed rows are
 * shared between sandboxes that read identical text, while each `Tables` builds its own indexes
 * over them on demand. Those indexes point into the shared rows, which must therefore never
 * change.
 */
#include "sandbox/tables.h"

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

namespace sandbox {
namespace {

/// The tables read from that text. A process that starts many sandboxes, as the tests do, reads the same data
/// once; the rows never change.
template <class ByName>
std::shared_ptr<const ByName> readOnce(std::string text) {
    static std::mutex guard;
    static std::string lastText;
    static std::shared_ptr<const ByName> last;
    const std::lock_guard held(guard);
    // Only the latest text is remembered. Sandboxes that use older tables keep them alive through
    // their own pointers.
    if (last && text == lastText) return last;
    auto tables = std::make_shared<ByName>();
    const auto data = nlohmann::json::parse(text);
    for (const auto& [name, rows] : data.items()) {
        auto& table = (*tables)[name];
        for (const auto& row : rows) row.get_to(table.emplace_back().columns);
    }
    lastText = std::move(text);
    return last = std::move(tables);
}

} // namespace

std::string Row::text(std::string_view column) const {
    const auto found = columns.find(column);
    return found == columns.end() ? "" : found->second;
}

double Row::number(std::string_view column) const {
    // Text without a leading number gives 0, and "12abc" gives 12. As `amount` passes through a
    // double, whole numbers are exact only up to 2^53.
    return std::strtod(text(column).c_str(), nullptr);
}

Tables::Tables(const std::string& resourceFolder) {
    std::ifstream file(resourceFolder + "/src/cfg/zh_cn/cfg.json");
    if (!file) throw std::runtime_error("no static tables in " + resourceFolder);
    std::ostringstream text;
    text << file.rdbuf();
    tables_ = readOnce<ByName>(std::move(text).str());
}

const std::vector<Row>& Tables::operator[](const std::string& table) const {
    const auto found = tables_->find(table);
    if (found == tables_->end()) throw std::runtime_error("no table " + table);
    return found->second;
}

const Row* Tables::find(const std::string& table, const std::string& column, Amount key) const {
    auto& index = indexes_[{table, column}];
    if (index.empty()) {
        // Of several rows with the same key the last one wins, and rows that lack the column are
        // found under 0. This writes to `indexes_` although the method is const, so threads must
        // not share a `Tables` without a lock.
        for (const auto& each : (*this)[table]) index[each.amount(column)] = &each;
    }
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

const Row& Tables::row(const std::string& table, const std::string& column, Amount key) const {
    if (const Row* found = find(table, column, key)) return *found;
    throw std::runtime_error(table + " has no row with " + column + " " + std::to_string(key));
}

} // namespace sandbox
