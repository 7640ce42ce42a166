/*
 * Checks the capture of log entries, the page that lists them, and mailing them out. Tests write
 * entries through Log, which the capturer keeps and the page shows as rows; its buttons copy, mail
 * or clear them. The last test sends through a real client to a local server, so it waits in real
 * time as well as stepping frames.
 */
#include "engine/platform/desktop/SmtpClient.h"
#include "tests/support/MailServer.h"
#include "tests/toolkit/debug/DebugToolsTest.h"
#include "toolkit/debug/logs/LogsDebugView.h"
#include "toolkit/ui/mail/Email.h"
#include "toolkit/ui/mail/MailConfiguration.h"

#include <thread>

namespace OrvantaTools::DebugTools {
namespace {

using Logs = DebugToolsTest;

TEST_F(Logs, KeepsTheFirstEntriesOfEachClassAndNoWarnings) {
    LoadPanel({"Logs"});
    const Ref<LogsCapturer> capturer = Scenes::Find<LogsCapturer>();
    // Drops what start-up logged, so the counts below begin at zero.
    capturer->ClearLogs();
    Log::Warning("unseen");
    for (int i = 0; i < 50; ++i)
        Log::Write({i == 0 ? LogType::Assert : LogType::Log, std::to_string(i)});
    for (int i = 0; i < 12; ++i)
        Log::Write({i % 2 ? LogType::Error : LogType::Exception, fmt::format("fault {}", i)});
    TakeFaults();

    // Of the 50 plain entries the first 40 stay, and of the 12 errors and exceptions the first 10,
    // which makes 50. The assert counts as a plain entry, or "39" would not be at index 39.
    ASSERT_EQ(capturer->capturedLogs.size(), 50u);
    EXPECT_EQ(capturer->capturedLogs[39]->logString, "39");
    EXPECT_EQ(capturer->capturedLogs[49]->logString, "fault 9");
}

TEST_F(Logs, ThePageListsSelectsCopiesMailsAndClears) {
    OpenPages({"Logs"});
    Press("ClearLogs");
    Log::Write({LogType::Log, "hello", "here"});
    Log::Write({LogType::Assert, "broken", "there"});
    TakeFaults();
    Frames(2);

    const std::vector<Ref<LogEntryView>> rows = At("Entries")->GetComponentsInChildren<LogEntryView>();
    ASSERT_EQ(rows.size(), 2u);
    TapOn(rows[0]);
    TapOn(rows[1]);
    for (const int i : {0, 1}) {
        // Only the assert carries the error mark, and the second tap has moved the selection away
        // from the first row.
        EXPECT_EQ(rows[i]->generalErrorParent->activeSelf(), i == 1);
        EXPECT_EQ(rows[i]->selectedParent->activeSelf(), i == 1);
    }
    Press("CopyEntry");
    EXPECT_EQ(platform.shell().clipboard, "Assert:broken\nthere");
    Press("CopyLogs");
    // Each entry is its type and text, then its stack, then an empty line, in the order of
    // logging.
    EXPECT_THAT(*platform.shell().clipboard,
                testing::AllOf(testing::StartsWith("2 Logs from "),
                               testing::EndsWith("\nLog:hello\nhere\n\nAssert:broken\nthere\n\n")));

    Press("EmailLogs");
    // This test sets up no relay, so sending ends in the error text.
    EXPECT_EQ(TextAt("Status"), Email::sendError);
    TakeFaults();

    Press("ClearLogs");
    EXPECT_FALSE(At("Entries")->GetComponentInChildren<LogEntryView>());
}

TEST_F(Logs, TheMailedLogsReachARealServer) {
    MailServer server;
    SmtpClient client(server.port(), server.certificate());
    // The relay keeps a plain pointer to a local object, so the client must live for as long as
    // mail is being sent.
    platform.mail().relay = &client;
    MailConfiguration::current() = {"localhost", "devs@example.org", "game@example.org",
                                    MailServer::password};
    OpenPages({"Logs"});
    Press("ClearLogs");
    Log::Write({LogType::Log, "hello", "here"});

    Press("EmailLogs");
    EXPECT_EQ(TextAt("Status"), "sending email...");
    // The reply comes over a real connection, so simulated time alone would not bring it. Up to
    // 5000 rounds of 2 milliseconds allow at least 10 seconds, and each round steps a frame so
    // that the page can update its status.
    for (int frame = 0; frame < 5000 && TextAt("Status") == "sending email..."; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frames();
    }
    EXPECT_EQ(TextAt("Status"), "email sent successfully");
    ASSERT_EQ(server.messages().size(), 1u);
    EXPECT_THAT(server.messages()[0]["headers"]["Subject"].get<std::string>(),
                testing::StartsWith("1 Logs from Marlox "));
    EXPECT_EQ(server.messages()[0]["body"], "Log:hello\nhere\n\n");
}

} // namespace
} // namespace OrvantaTools::DebugTools
