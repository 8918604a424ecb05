#include "features/login/server_choice.h"

#include <algorithm>

#include "engine/io/key_value_store.h"

namespace ember {
namespace {

constexpr const char* serverKey = "server_id";
constexpr const char* rememberedKey = "hasLoginRecent";

} // namespace

void ServerChoice::offer(std::vector<ServerEntry> servers) {
    servers_ = std::move(servers);
    const bool isRemembered = Value(store_.get(rememberedKey)).number() == 1;
    recent_ = isRemembered ? listed(Value(store_.get(serverKey)).integer()) : std::nullopt;
    if (!recent_ && !servers_.empty()) recent_ = servers_.front();
    choose(recent_);
    if (!isRemembered) remember();
}

void ServerChoice::choose(std::optional<ServerEntry> server) {
    session_.server = std::move(server);
    changed();
}

void ServerChoice::remember() {
    if (!chosen()) return;
    recent_ = chosen();
    store_.set(rememberedKey, "1");
    store_.set(serverKey, Value(recent_->index).text());
}

std::optional<ServerEntry> ServerChoice::listed(int index) const {
    const auto found = std::ranges::find(servers_, index, &ServerEntry::index);
    return found == servers_.end() ? std::nullopt : std::optional(*found);
}

} // namespace ember
