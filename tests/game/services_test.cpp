/*
 * Shows what the service registry answers for a type without a provider, and how provided services
 * are found and destroyed. Small services write their lines to a shared list, which outlives the
 * registry and so also keeps what is written while it goes away.
 */
#include "contracts/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ember {
namespace {

std::vector<std::string> heard;

class Ledger : public Service {
public:
    virtual void note(const std::string&) {}
};
class KeptLedger final : public Ledger {
public:
    void note(const std::string& line) override { heard.push_back(line); }
};

class Mailbox : public Service {
public:
    virtual int unread() const { return 0; }
};
/// Writes to the ledger as it goes.
class ClosingMailbox final : public Mailbox {
public:
    explicit ClosingMailbox(Services& services) : services_(services) {}
    ~ClosingMailbox() override { services_.get<Ledger>().note("mailbox closed"); }
    int unread() const override { return 3; }

private:
    Services& services_;
};

TEST(Services, AServiceNobodyProvidesDoesNothingAndStaysTheSame) {
    Services services;
    Mailbox& first = services.get<Mailbox>();
    EXPECT_EQ(first.unread(), 0);
    EXPECT_EQ(&services.get<Mailbox>(), &first);
}

TEST(Services, EachTypeFindsItsOwnProvider) {
    heard.clear();
    {
        Services services;
        // Asking before anything is provided gets the default, which the later provider must still
        // replace.
        services.get<Mailbox>();
        // The ledger is provided before the mailbox because it must outlive it: the mailbox's
        // destructor writes to it.
        services.provide<Ledger, KeptLedger>();
        services.provide<Mailbox, ClosingMailbox>(services);
        EXPECT_EQ(services.get<Mailbox>().unread(), 3);
        services.get<Ledger>().note("kept");
    }
    // The mailbox went first, while the ledger still stood.
    EXPECT_EQ(heard, (std::vector<std::string>{"kept", "mailbox closed"}));
}

} // namespace
} // namespace ember
