/*
 * Reads and feeds the chat room of the sandbox in this process; without one, Driver::server()
 * throws.
 */
#include "drive/chat_tap.h"

namespace drive::chat {

std::vector<std::pair<ember::Amount, sandbox::chat::Frame>> frames(Driver& driver) {
    driver.server().chat->poll();
    const auto heard = std::exchange(driver.server().chat->room.heard, {});
    return {heard.begin(), heard.end()};
}

void send(Driver& driver, int kind, const std::string& fieldsJson) {
    // With exceptions turned off, unreadable text comes back as a discarded value, which is no
    // array either, so one check catches both.
    const auto fields = sandbox::Json::parse(fieldsJson, nullptr, false);
    if (!fields.is_array()) throw ember::Error("the fields of a frame are a JSON list: " + fieldsJson);
    driver.server().chat->room.push(0, {kind, fields});
}

void sendRaw(Driver& driver, const std::string& hex) {
    std::string bytes;
    std::string digits;
    for (const char each : hex) {
        if (each == ' ') continue;
        if (!std::isxdigit(static_cast<unsigned char>(each)))
            throw ember::Error("no hexadecimal digit: " + hex);
        digits += each;
        // The exchange empties the pair for the next two digits: "0a ff" gives the bytes 10 and
        // 255.
        if (digits.size() == 2)
            bytes.push_back(static_cast<char>(std::stoi(std::exchange(digits, {}), nullptr, 16)));
    }
    if (!digits.empty()) throw ember::Error("an odd number of hexadecimal digits: " + hex);
    driver.server().chat->room.pushBytes(0, bytes);
}

void close(Driver& driver) {
    driver.server().chat->room.drop(0);
}

} // namespace drive::chat
