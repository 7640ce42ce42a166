#pragma once

#include "engine/platform/Clock.h"

#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The ways of handing a text to the rest of the device.
class SystemShell {
public:
    virtual ~SystemShell() = default;

    /// Nothing when the clipboard offers no text.
    virtual std::optional<std::string> clipboardText() const = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    /// Opens the address with the system's handler.
    virtual void OpenUrl(const std::string& url) = 0;
    /// Opens the share sheet, which reports nothing back.
    virtual void Share(const std::string& text, const std::string& title) = 0;
};

/// `text` as a value of a URL's query: UTF-8, percent-encoded, a blank written as "+".
std::string EscapeUrlQuery(std::string_view text);

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;

    bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotification {
    std::string title;
    std::string body;
    LocalTime deliveryTime;
};

/// Notifications that the device shows at a set time, whether or not the app runs.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    virtual void RegisterChannels(const std::vector<NotificationChannel>& channels) = 0;
    /// Gives the notification's id, or nothing when the system makes none.
    virtual std::optional<int> Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
};

/// One plain-text message and the account that sends it.
struct OutgoingMail {
    std::string host;
    std::string sender; ///< Also the user name of the login.
    std::string password;
    std::string receiver;
    std::string subject;
    std::string body;
};

/// Whether `text` is one bare address, "name@host", with nothing in it that could end a header or a command.
bool IsMailAddress(std::string_view text);

class MailClient {
public:
    virtual ~MailClient() = default;

    /// Sends in the background. The result says whether the server accepted the message; dropping it does
    /// not block.
    virtual std::future<bool> Send(OutgoingMail mail) = 0;
};

/// The publisher's analytics service.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    /// Reports an event, with its value as text when it has one.
    virtual void Report(const std::string& event, const std::string& value = {}) = 0;
};

} // namespace Engine
