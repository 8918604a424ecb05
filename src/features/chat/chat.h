#pragma once

#include "contracts/chat.h"
#include "features/chat/window.h"

namespace ember {

class GameParts;

/// The one chat of a game: the connection to the chat server, with the ignore list of this login, and the
/// window on its layer.
class Chat final : public ChatService {
public:
    Chat(GameParts& game, ChatRun& run);
    ~Chat() override;

    void create() override;
    void hide() override;
    void toggle() override;
    void setLocalZOrder(int z) override;
    void shareEquip(Amount eid, const std::string& linkText, int star) override;
    void updateClub(Amount clubid) override { connection_.updateClub(clubid); }
    void updateCvc(int countryId, int memberClass) override { connection_.updateCvc(countryId, memberClass); }
    void addToIgnoreList(Amount uid) override { connection_.ignore(uid); }
    bool isIgnored(Amount uid) const override { return connection_.isIgnored(uid); }
    void chatSetup(int flag) override { connection_.chatSetup(flag); }
    void chatSetupAddr(int flag) override;
    void chatVipSetup(int flag) override;
    bool connected() const override { return connection_.connected(); }
    void checkMyServer() override { connection_.checkMyServer(); }
    void sendPrivate(const PrivateText& line) override;

    /// Turns the voice service on or off; it is off on every system.
    void useVoice(bool on);
    Gotye* voice() const { return gotye_.get(); }

    ChatWindow* window() const { return window_.get(); }
    ChatConnection& connection() { return connection_; }

private:
    GameParts& game_;
    ChatRun& run_;
    ChatStream& stream_;
    EquipLink link_;
    Ptr<Node> layer_;
    ChatConnection connection_;
    std::unique_ptr<Gotye> gotye_;
    std::unique_ptr<VoiceRows> voiceRows_;
    std::unique_ptr<ChatWindow> window_;
    Lifetime lifetime_;
};

} // namespace ember
