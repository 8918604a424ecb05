#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sandbox {

using Amount = std::int64_t;

/// A row of a static table. A column that it lacks is 0, or empty.
struct Row {
    std::map<std::string, std::string, std::less<>> columns;

    std::string text(std::string_view column) const;
    double number(std::string_view column) const;
    Amount amount(std::string_view column) const { return static_cast<Amount>(number(column)); }
    int integer(std::string_view column) const { return static_cast<int>(number(column)); }
};

/// The static tables that the client ships with, by their names in the data ("cfg_equip").
class Tables {
public:
    explicit Tables(const std::string& resourceFolder);

    const std::vector<Row>& operator[](const std::string& table) const;
    /// The row whose `column` holds `key`, or null.
    const Row* find(const std::string& table, const std::string& column, Amount key) const;
    /// The same, but it throws when there is none.
    const Row& row(const std::string& table, const std::string& column, Amount key) const;

private:
    using ByName = std::map<std::string, std::vector<Row>>;
    /// Shared by every sandbox of the process that reads the same data.
    std::shared_ptr<const ByName> tables_;
    /// By table and column, each built at its first use.
    mutable std::map<std::pair<std::string, std::string>, std::map<Amount, const Row*>> indexes_;
};

} // namespace sandbox
