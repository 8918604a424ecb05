#include "support/client_test.h"

namespace ember {
namespace {

class Mailbox : public ClientTest {
protected:
    void SetUp() override { start("late"); }
};

TEST_F(Mailbox, Opens) {
    tap("btn_mail");
    EXPECT_TRUE(isOpen("Mail"));
}

} // namespace
} // namespace ember
