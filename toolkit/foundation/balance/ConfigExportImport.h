#pragma once

#include "engine/core/Event.h"
#include "toolkit/foundation/balance/BalanceSettings.h"
#include "toolkit/foundation/text/StringUtils.h"

namespace OrvantaTools {

/// Moves the balance configurations to and from the balance text, in "SaveBalance.dat" or on the clipboard.
/// The text has one section for each, ordered by class name: the name, ":", a line feed, one line of JSON and
/// an empty line. As a component it carries the handlers of the configuration page's buttons.
class ConfigExportImport : public Component {
public:
    // Ticked in the authoring tool to run that action once.
    bool save = false;
    bool load = false;
    bool copy = false;
    bool paste = false;
    bool clear = false;

    /// Raised after each configuration that an import has overwritten, so that its editors can show it again.
    static Event<>& ConfigImported();

    /// False for the configuration of a location.
    static bool IsExported(Ref<BalanceSettings> settings);
    static std::string Export();
    /// Gives the n-th section to the n-th configuration, whatever its header says. Stops with `FormatError`
    /// at a configuration whose section is missing or malformed; those before it keep their new values.
    static void Import(StringUtils::OptionalText text);
    /// -1 for an absent or empty text.
    static int GetConfigsCount(StringUtils::OptionalText text);

    static bool saveExists();
    static std::optional<std::string> TryReadFile();
    static void Save();
    static void Load() { Import(TryReadFile()); }
    static void ClearSave();
    static void Copy() { StringUtils::CopyToClipboard(Export()); }
    static void Paste() { Import(StringUtils::PasteFromClipboard()); }

    void OnSavePressed() { Save(); }
    void OnLoadPressed() { Load(); }
    void OnCopyPressed() { Copy(); }
    void OnClearSavePressed() { ClearSave(); }
    void OnApplyFromClipboardPressed() { Paste(); }

    static void Describe(TypeBuilder<ConfigExportImport>& type);

private:
    static constexpr std::string_view path = "SaveBalance.dat"; ///< In the data folder.

    static std::vector<Ref<BalanceSettings>> GetBalanceSettings();

    void OnFrame() override;
};

} // namespace OrvantaTools
