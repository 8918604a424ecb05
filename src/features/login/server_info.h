#pragma once

#include "core/session.h"
#include "kit/runs.h"

namespace ember {

/// None for news that is absent, false or empty.
inline std::optional<Runs> readNews(const Value& news) {
    if (news.isText() ? news.text().empty() : news.size() == 0) return std::nullopt;
    return readRuns(news);
}

/// What the server-configuration endpoint answers.
struct ServerInfo {
    std::string payurl;
    /// Where a newer app is; empty when there is none.
    std::string newVersionUrl;
    bool newVersionForced = false;
    std::string updateVersion;
    std::string updateZip;
    std::optional<Runs> news;
    /// The newest first.
    std::optional<std::vector<ServerEntry>> serverlist;
    bool noOpenCdk = false;

    static ServerInfo from(const Value& reply) {
        const Value& force = reply["newVersion"]["force"];
        const Value& servers = reply["serverlist"];
        return {reply["payurl"].text(),
                reply["newVersion"]["url"].text(),
                force.isGiven() && force.strictNumber() != 0,
                reply["updateVersion"].text(),
                reply["updateZip"].text(),
                readNews(reply["news"]),
                servers.isGiven() ? std::optional(servers.listOf<ServerEntry>()) : std::nullopt,
                reply["noOpenCDK"].isGiven()};
    }
};

} // namespace ember
