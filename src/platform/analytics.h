/*
 * Gives the game typed methods for two analytics services. Each method packs its arguments into a
 * list and names the host's method and its parameter types; `doLogger` in the shared base then
 * tells the log and calls the bridge. The services differ in their host class name and in the
 * methods they offer, and hold no state of their own beyond that.
 */
#pragma once

#include "platform/bridge.h"

namespace ember {

/// One report that the client makes to the host's analytics: the service, its method and the arguments.
struct AnalyticsReport {
    // The host class name as given to the constructor, without the "Log" suffix that the iOS call
    // adds.
    std::string service;
    std::string method;
    std::vector<Value> arguments;
};

/// Hears every report as the client makes it, also on the desktop, whose missing host hears none.
using AnalyticsLog = Signal<const AnalyticsReport&>;

/// An analytics service whose SDK lives in the host. Nothing is buffered, retried or answered.
class AnalyticsService {
protected:
    // The bridge and the log are kept by reference, so both must outlive the service.
    AnalyticsService(Bridge& bridge, const AnalyticsLog& log, std::string hostClass)
        : bridge_(bridge), log_(log), hostClass_(std::move(hostClass)) {}

    // `arguments` must match the letters of `typeText` in number and order: "(IS)V" takes a whole
    // number, then a text.
    void doLogger(const std::string& method, const std::string& typeText, const HostList& arguments = {});

private:
    Bridge& bridge_;
    const AnalyticsLog& log_;
    std::string hostClass_;
};

// The inheritance is private, so callers reach only the typed methods and cannot send a free-form
// report through `doLogger`.
class TalkingData : AnalyticsService {
public:
    TalkingData(Bridge& bridge, const AnalyticsLog& log) : AnalyticsService(bridge, log, "TalkingData") {}

    void setAccount(const std::string& id) { doLogger("setAccount", "(S)V", {id}); }
    void setGameServer(const std::string& name) { doLogger("setGameServer", "(S)V", {name}); }
    void setLevel(int level) { doLogger("setLevel", "(I)V", {level}); }
    // The five letters SSIIS stand for order, product, price, diamonds and platform name;
    // reordering the list means reordering the letters.
    void doChargeRequest(const std::string& orderId, const std::string& product, int price, Amount diamonds,
                         const std::string& platformName) {
        doLogger("doChargeRequest", "(SSIIS)V", {orderId, product, price, diamonds, platformName});
    }
    void onChargeSuccess(const std::string& orderId) { doLogger("onChargeSuccess", "(S)V", {orderId}); }
    void onReward(Amount amount, const std::string& reason) {
        doLogger("onReward", "(IS)V", {amount, reason});
    }
    void onPurchase(const std::string& item, Amount count, Amount price) {
        doLogger("onPurchase", "(SII)V", {item, count, price});
    }
    void onUse(const std::string& item, Amount count) { doLogger("onUse", "(SI)V", {item, count}); }
    // The host's name for this is "onMissionBegin"; the two methods below differ from their host
    // names in the same way.
    void onMissBegin(const std::string& mission) { doLogger("onMissionBegin", "(S)V", {mission}); }
    void onMissComplete(const std::string& mission) { doLogger("onMissionComplete", "(S)V", {mission}); }
    void onMissFailed(const std::string& mission, const std::string& reason) {
        doLogger("onMissionFailed", "(SS)V", {mission, reason});
    }
};

class DataEye : AnalyticsService {
public:
    DataEye(Bridge& bridge, const AnalyticsLog& log) : AnalyticsService(bridge, log, "DataEye") {}

    void login(const std::string& id, const std::string& server) { doLogger("login", "(SS)V", {id, server}); }
    void logout() { doLogger("logout", "()V"); }
    void setLevel(int level) { doLogger("setLevel", "(I)V", {level}); }
    void setGender(int gender) { doLogger("setGender", "(I)V", {gender}); }
    void setVersion(const std::string& version) { doLogger("setVersion", "(S)V", {version}); }
    void reportError(const std::string& title, const std::string& detail) {
        doLogger("reportError", "(SS)V", {title, detail});
    }
    void onEvent(const std::string& event) { doLogger("onEvent", "(S)V", {event}); }
    // Shares the host method "onEvent" with the call above; the longer type text "(SS)V" and the
    // second argument set the two apart.
    void onEventLabel(const std::string& event, const std::string& label) {
        doLogger("onEvent", "(SS)V", {event, label});
    }
};

} // namespace ember
