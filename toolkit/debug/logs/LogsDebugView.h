#pragma once

#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "toolkit/debug/logs/LogEntryView.h"
#include "toolkit/debug/logs/LogsCapturer.h"
#include "toolkit/debug/panel/ModuleDebugPanel.h"

#include <string>
#include <vector>

namespace OrvantaTools::DebugTools {

/// The page that lists the captured messages, and copies, mails or clears them.
class LogsDebugView : public OVTModuleDebugPanel {
public:
    Ref<LogEntryView> entryTemplate;
    Ref<Transform> itemsParent;
    Ref<LogEntryView> selectedView; ///< May be absent, like the three labels.
    Ref<Text> buildInfo;
    Ref<Text> systemInfo;
    Ref<Text> emailingStatus;

    static Ref<LogsCapturer> logs() { return LogsCapturer::instance(); }

    std::string tab() const override { return "Logs"; }
    std::string module() const override { return "DEBUG_LOGS"; }
    bool wholeTab() const override { return true; }
    /// Capturing starts here, long before the page is shown.
    void OnDebugPanelCreated() override { LogsCapturer::EnsureExists(); }

    void OnLogSelected(const LogEntryView::Entry& log);
    void EmailLogs();
    void CopyAllLogs() { logs()->CopyAllLogs(); }
    void ClearLogs() { logs()->ClearLogs(); }

    static void Describe(TypeBuilder<LogsDebugView>& type);

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    std::vector<Ref<LogEntryView>> views;
};

} // namespace OrvantaTools::DebugTools
