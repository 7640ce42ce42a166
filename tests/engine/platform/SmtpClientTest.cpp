#include "engine/platform/desktop/SmtpClient.h"

#include "tests/support/MailServer.h"
#include "tests/support/Soak.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

OutgoingMail Mail() {
    return {"localhost", "game@example.org", MailServer::password, "devs@example.org", "Hello", "Text"};
}

/// A lookup that finds these addresses for any host.
HostLookup Finding(std::vector<std::string> addresses) {
    return [addresses](const std::string&) { return addresses; };
}

TEST(SmtpClient, AnyBodyArrivesIntactAndASubjectAddsNoHeader) {
    MailServer server;
    OutgoingMail mail = Mail();
    mail.subject = "Зламане збереження =?_ 🧊, and then some\r\nBcc: spy@example.org";
    mail.body = "one \r\n.\r\n.two\n=41 🧊\t\n" + std::string(300'000, 'x') + " ";
    SmtpClient client(server.port(), server.certificate());
    ASSERT_TRUE(client.Send(mail).get());

    const nlohmann::json message = server.messages().back();
    EXPECT_EQ(message["from"], "game@example.org");
    EXPECT_EQ(message["to"], nlohmann::json::array({"devs@example.org"}));
    EXPECT_EQ(message["headers"]["Subject"],
              "Зламане збереження =?_ 🧊, and then some  Bcc: spy@example.org");
    EXPECT_FALSE(message["headers"].contains("Bcc"));
    EXPECT_TRUE(message["body"] == mail.body);
}

TEST(SmtpClient, FailsOnARefusedLoginABadAddressAndAServerThatIsGone) {
    MailServer server;
    SmtpClient client(server.port(), server.certificate());
    OutgoingMail wrongPassword = Mail();
    wrongPassword.password = "wrong";
    OutgoingMail twoReceivers = Mail();
    twoReceivers.receiver += ">\r\nRCPT TO:<spy";

    EXPECT_FALSE(client.Send(twoReceivers).get());
    EXPECT_FALSE(server.sawLogin());
    EXPECT_FALSE(client.Send(wrongPassword).get());
    EXPECT_TRUE(server.sawLogin());
    server.Stop();
    EXPECT_FALSE(client.Send(Mail()).get());
    EXPECT_THAT(server.messages(), testing::IsEmpty());
}

TEST(SmtpClient, JudgesTheAnswerToTheMessageByTheLineThatEndsItAsTheTransferLibraryDoes) {
    // The line that ends it has a code of three digits followed by a space, or five characters in all, as a
    // code alone and its line end have. Only a code of 250 takes the message, and a server that has taken it
    // never answers the goodbye here.
    const std::pair<std::string_view, bool> cases[] = {
        {"250-fine so far\r\n554 refused after all\r\n", false},
        {"250x\r\n554 refused after all\r\n", false},
        {"2500 fine\r\n554 refused after all\r\n", false},
        {"250\tfine\r\n554 refused after all\r\n", false},
        {"250\n554 refused after all\r\n", false},
        {"2500\n250 taken\r\n", false},
        {"250\r\n", true},
        {"554x\r\n250 taken\r\n", true},
        {"250-\n", true},
    };
    for (const auto& [answer, taken] : cases) {
        MailServer server(taken ? "goodbye" : "tls", std::string(answer));
        SmtpClient client(server.port(), server.certificate());
        std::future<bool> accepted = client.Send(Mail());
        const std::string shown = testing::PrintToString(answer);
        // Long before the client's patience of 30 s.
        EXPECT_EQ(accepted.wait_for(std::chrono::seconds(10)), std::future_status::ready) << shown;
        EXPECT_EQ(accepted.get(), taken) << shown;
    }
}

TEST(SmtpClient, LogsInOnlyOverTlsToATrustedServer) {
    MailServer server;
    OutgoingMail otherName = Mail();
    otherName.host = "127.0.0.1";
    SmtpClient trustingTheSystem(server.port());
    SmtpClient trustingTheServer(server.port(), server.certificate());
    EXPECT_FALSE(trustingTheSystem.Send(Mail()).get());
    EXPECT_FALSE(trustingTheServer.Send(otherName).get());
    EXPECT_FALSE(server.sawLogin());

    MailServer plain("plain");
    SmtpClient client(plain.port(), plain.certificate());
    EXPECT_FALSE(client.Send(Mail()).get());
    EXPECT_FALSE(plain.sawLogin());
}

TEST(SmtpClient, WaitsForAServerThatIsSlowButNeverSilentForAsLongAsItsPatience) {
    // Replies come 0.6 s late, the greeting takes some seconds to come, and the message to be read.
    for (const char* mode : {"late", "drip", "slow"}) {
        MailServer server(mode);
        SmtpClient client(server.port(), server.certificate(), std::chrono::seconds(1));
        OutgoingMail mail = Mail();
        mail.body = std::string(2'000'000, 'x');
        EXPECT_TRUE(client.Send(mail).get()) << mode;
        ASSERT_EQ(server.messages().size(), 1u) << mode;
        EXPECT_TRUE(server.messages().back()["body"] == mail.body) << mode;
    }
}

TEST(SmtpClient, WaitsForAReplyThatIsSlowButNeverSilentForLongerThanTheTransferLibraryWould) {
    if (!Soaking())
        GTEST_SKIP() << "The answer to the message takes 140 s to arrive.";
    MailServer server("drip-answer");
    SmtpClient client(server.port(), server.certificate());
    EXPECT_TRUE(client.Send(Mail()).get());
}

TEST(SmtpClient, HasSentAMessageOnceTheServerHasTakenItWhateverTheGoodbyeDoes) {
    MailServer server("goodbye");
    SmtpClient client(server.port(), server.certificate());
    std::future<bool> accepted = client.Send(Mail());
    // A second or so after the message is taken, and long before the client's patience of 30 s.
    ASSERT_EQ(accepted.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(accepted.get());
    EXPECT_EQ(server.messages().size(), 1u);
}

TEST(SmtpClient, MovesOnFromAnAddressThatDoesNotTakeTheConnectionToTheHostsNext) {
    MailServer server("twin");
    // The dead address has half of the patience, and the transfer library takes a second to try the next.
    SmtpClient client(server.port(), server.certificate(), std::chrono::seconds(6),
                      Finding({"127.0.0.2", "127.0.0.1"}));
    EXPECT_TRUE(client.Send(Mail()).get());
    EXPECT_EQ(server.messages().size(), 1u);
}

TEST(SmtpClient, GivesUpOnAServerThatFallsSilent) {
    const std::pair<const char*, HostLookup> cases[] = {
        {"unanswered", LookUpHost},
        {"silent", LookUpHost},
        {"stalling", LookUpHost},
        // No address of the host answers.
        {"twin", Finding({"127.0.0.2", "127.0.0.2"})},
    };
    for (const auto& [mode, lookUp] : cases) {
        MailServer server(mode);
        SmtpClient client(server.port(), server.certificate(), std::chrono::milliseconds(200), lookUp);
        std::future<bool> accepted = client.Send(Mail());
        // Far longer than the client's patience, and far shorter than the transfer library's own.
        ASSERT_EQ(accepted.wait_for(std::chrono::seconds(10)), std::future_status::ready) << mode;
        EXPECT_FALSE(accepted.get()) << mode;
        EXPECT_EQ(server.messages().size(), mode == std::string_view("stalling")) << mode;
    }
}

TEST(SmtpClient, QuittingBreaksOffASendThatTheServerNeverAnswers) {
    MailServer server("stalling");
    std::future<bool> accepted;
    {
        SmtpClient client(server.port(), server.certificate());
        accepted = client.Send(Mail());
        while (server.messages().empty())
            ASSERT_EQ(accepted.wait_for(std::chrono::milliseconds(10)), std::future_status::timeout);
    }
    EXPECT_FALSE(accepted.get());

    // Nor does it wait for a lookup of the host that has not answered yet.
    std::promise<void> answer;
    const HostLookup hanging = [asked = answer.get_future().share()](const std::string&) {
        asked.wait();
        return std::vector<std::string>{"127.0.0.1"};
    };
    {
        SmtpClient client(server.port(), server.certificate(), std::chrono::seconds(30), hanging);
        accepted = client.Send(Mail());
    }
    EXPECT_FALSE(accepted.get());
    answer.set_value();
}

} // namespace
} // namespace Engine
