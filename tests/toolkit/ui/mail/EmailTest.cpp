/*
 * Sends mail to the developers through a real SMTP client and a local test server, and checks the
 * ways a send can fail. The shared mail configuration is filled in first, a send then returns a
 * task, and frames are run until that task holds an empty string or the error text. Address
 * checks, titles cut from the body and the link for the mail application need no server.
 */
#include "toolkit/ui/mail/Email.h"

#include "engine/platform/desktop/SmtpClient.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MailServer.h"
#include "toolkit/foundation/settings/BuildInfo.h"
#include "toolkit/ui/mail/EmailToDevs.h"
#include "toolkit/ui/mail/MailConfiguration.h"

#include <thread>

namespace OrvantaTools {
namespace {

class SupportMail : public EngineTest {
protected:
    static void Configure(std::string password = MailServer::password) {
        MailConfiguration::current() = {"localhost", "devs@example.org", "game@example.org",
                                        std::move(password)};
    }
    // Frames alternate with short real sleeps because the exchange with the server takes real
    // time, not the test's clock.
    std::string Await(const Task<std::string>& sending) {
        for (; !sending.done(); Frames())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return sending.result();
    }
};

TEST_F(SupportMail, ReachesARealServerOrGivesTheErrorText) {
    MailServer server;
    SmtpClient client(server.port(), server.certificate());
    platform.mail().relay = &client;
    // Minus 175 minutes is 2 h 55 min behind UTC, so the 09:05 expected in the subject is 12:00
    // UTC.
    platform.clock().setUtcOffset(std::chrono::minutes(-175));

    Configure("not the password");
    const Task<std::string> refused = EmailToDevs::Send("Text");
    // The password changes while the first send is still pending. That send must fail all the
    // same, so each send has to keep the account it was started with.
    Configure();
    const Task<std::string> accepted = EmailToDevs::Send("Broken save", "AAAA");
    EXPECT_EQ(Await(accepted), "");
    EXPECT_EQ(Await(refused), "Error - can't send a message");

    ASSERT_EQ(server.messages().size(), 1u);
    EXPECT_EQ(server.messages()[0]["headers"]["Subject"],
              "Broken save from Marlox Scripted phone 09:05 build " + BuildInfoManager::buildInfo());
    EXPECT_EQ(server.messages()[0]["body"], "AAAA");
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(SupportMail, QuittingDuringASendEndsIt) {
    MailServer server("stalling");
    SmtpClient client(server.port(), server.certificate());
    platform.mail().relay = &client;
    Configure();
    const Task<std::string> sending = EmailToDevs::Send("Text");
    Frames(3);
    EXPECT_FALSE(sending.done());
    Restart();
}

TEST_F(SupportMail, NothingIsSentWithoutAnAccountOrToAMalformedAddress) {
    MailConfiguration::current() = {};
    EXPECT_EQ(EmailToDevs::Send("Title", "Text").result(), Email::sendError);
    EXPECT_EQ(Email::SendFromGoogleSMTPServer("a@b", "", "", "c@d", "").result(), Email::sendError);
    Configure();
    // The last two addresses try to add a header through a line break and a second recipient
    // through a comma.
    for (const char* address : {"", "devs", "@example.org", "a@b\r\nBcc: spy", "a@b, c"})
        EXPECT_THROW(Email::SendFromGoogleSMTPServer(address, "", "", "c@d", "").result(), FormatError)
            << address;
    EXPECT_THAT(platform.mail().sent, testing::IsEmpty());
}

TEST_F(SupportMail, ASubjectFromTheBodyIsItsFirstLineOnlyWhenItIsLong) {
    const std::string thirty(30, 'a');
    // A body counts as long from 30 characters: 2 + 27 = 29 is kept whole, 2 + 28 = 30 is cut to
    // its first line. The limit counts characters, not bytes, so 29 letters and two Ж keep exactly
    // one Ж.
    const std::pair<std::string, std::string> cases[] = {
        {"a\n" + thirty.substr(3), "a\n" + thirty.substr(3)},
        {"a\n" + thirty.substr(2), "a"},
        {thirty + "b\n", thirty},
        {"\n" + thirty, ""},
        {thirty.substr(1) + "ЖЖ", thirty.substr(1) + "Ж"},
    };
    for (const auto& [body, title] : cases)
        EXPECT_EQ(EmailToDevs::GetTitleFromBody(body), title);
}

TEST_F(SupportMail, TheMailApplicationGetsAnEscapedLink) {
    Email::SendFromDefaultApplication("devs@example.org", "1 + 1", "é&\n");
    EXPECT_THAT(platform.shell().openedUrls,
                testing::ElementsAre("mailto:devs@example.org?subject=1%20%2B%201&body=%C3%A9%26%0A"));
}

} // namespace
} // namespace OrvantaTools
