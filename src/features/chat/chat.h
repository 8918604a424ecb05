#pragma once

#include "contracts/chat.h"
#include "features/chat/window.h"

namespace ember {

class GameParts;

/// The one chat of a game: the window on its layer and the connection to the chat server, with the
/// ignore list of this login.
class Chat final : public ChatService {
public:
    Chat(GameParts& game, ChatRun& run);
    ~Chat() override;

    void create() override;
    void hide() override;
    void toggle() override;
    void setLocalZOrder(int z) override;
    void shareEquip(Amount eid, const std::string& linkText, int star) override;
    void updateClub(Amount clubid) override;
    void updateCvc(int countryId, int memberClass) override;
    void addToIgnoreList(Amount uid) override { ignorelist_.push_back(uid); }
    void chatSetup(int flag) override;
    void chatSetupAddr(int flag) override;
    void chatVipSetup(int flag) override;
    std::optional<ChatTickerLine> newestTickerLine() const override;
    bool connected() const override { return connection_ && connection_->connected(); }
    void checkMyServer() override;
    void sendText(const Value& record) override;

    /// Turns the voice service on or off; it is off on every system.
    void useVoice(bool on);
    Gotye* voice() const { return gotye_.get(); }

    /// The system is never ignored.
    bool isIgnored(Amount uid) const override;
    ChatWindow* window() const { return window_.get(); }
    ChatConnection* connection() const { return connection_.get(); }

private:
    ChatSinks sinks();
    void toLog(bool world, const std::string& text);
    void onBroadcast(const Value& list);
    void onThroneLog();
    void onPrivate(const chat::Message& line);

    GameParts& game_;
    ChatRun& run_;
    chat::EquipLink link_;
    std::vector<Amount> ignorelist_;
    Ptr<Node> layer_;
    std::unique_ptr<Gotye> gotye_;
    std::unique_ptr<VoiceRows> voiceRows_;
    std::unique_ptr<ChatConnection> connection_;
    std::unique_ptr<ChatWindow> window_;
};

} // namespace ember
