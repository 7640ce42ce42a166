#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/graphics/Text.h"
#include "toolkit/debug/logs/LogsCapturer.h"

#include <functional>
#include <memory>

namespace OrvantaTools::DebugTools {

/// Shows one captured message. Each of its labels and markers may be absent.
class LogEntryView : public Component {
public:
    using Entry = std::shared_ptr<const LogEntry>;

    Ref<Text> message;
    Ref<Text> stacktrace;
    Ref<GameObject> generalErrorParent; ///< Shown for an error, an assert or an exception.
    Ref<GameObject> selectedParent;

    /// Null before the first `Show`.
    const Entry& log() const { return log_; }
    void Show(Entry log, std::function<void(Entry)> onSelected = {});
    void SetSelected(bool selected);

    void OnSelected();
    void OnCopyPressed();

    static void Describe(TypeBuilder<LogEntryView>& type);

protected:
    void OnCreated() override { SetSelected(false); }

private:
    Entry log_;
    std::function<void(Entry)> onSelected;
};

} // namespace OrvantaTools::DebugTools
