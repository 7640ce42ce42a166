/*
 * Converts the balance configurations to one text and back, and moves that text through a file or
 * the clipboard. Export and import both walk the same filtered list sorted by class name, and that
 * shared order is what matches sections to configurations. The buttons and the tick boxes lead to
 * the same static functions.
 */
#include "toolkit/foundation/balance/ConfigExportImport.h"

#include "engine/platform/Platform.h"
#include "engine/scene/PlainJson.h"
#include "toolkit/foundation/sequences/Ordering.h"

#include <fmt/format.h>

#include <utility>

namespace OrvantaTools {
namespace {

constexpr std::string_view headerEnd = ":\n";
constexpr std::string_view sectionEnd = "\n\n";

PerRun<Event<>> configImported;

/// Takes the first section off `text` and gives its body.
std::string_view TakeSection(std::string_view& text) {
    // For "A:\n{}\n\nB:\n{}\n\n" the header end is at 1 and the section end at 5. The body is then
    // the three characters from 3, "{}\n", and the remaining text starts at "B".
    const std::size_t end = text.find(sectionEnd);
    const std::size_t header = text.find(headerEnd);
    if (end == text.npos)
        throw FormatError("the balance text has fewer sections than there are configurations");
    // The search covers all the remaining text, so a header end found beyond this section belongs
    // to a later one.
    if (header != text.npos && header > end)
        throw FormatError("a section of the balance text has no header");
    const std::size_t start = header == text.npos ? 1 : header + headerEnd.size();
    const std::string_view body = text.substr(start, end + 1 - start);
    text.remove_prefix(end + sectionEnd.size());
    return body;
}

} // namespace

Event<>& ConfigExportImport::ConfigImported() {
    return *configImported;
}

bool ConfigExportImport::IsExported(Ref<BalanceSettings> settings) {
    return !settings.As<ILocationBalanceSettings>();
}

std::vector<Ref<BalanceSettings>> ConfigExportImport::GetBalanceSettings() {
    std::vector<Ref<BalanceSettings>> exported = Utils::Filter(BalanceSettings::instances(), IsExported);
    // Creation order can differ between runs, while class names don't. Sorting works on the
    // filtered list and leaves the registry's order alone.
    Utils::SortBy(exported, [](Ref<BalanceSettings> settings) { return settings->type().name; });
    return exported;
}

std::string ConfigExportImport::Export() {
    std::string text;
    for (const Ref<BalanceSettings> settings : GetBalanceSettings())
        text += fmt::format("{}{}{}{}", settings->type().name, headerEnd,
                            PlainJson::Write(Value::Of(settings)), sectionEnd);
    return text;
}

void ConfigExportImport::Import(StringUtils::OptionalText text) {
    if (StringUtils::IsNullOrEmpty(text))
        return;
    // With CR LF line ends, as pasted text may have, neither separator would be found.
    std::string sections = StringUtils::ToLf(std::string(*text));
    // Text that has lost its closing empty line would otherwise fail at the last section.
    if (!sections.ends_with(sectionEnd))
        sections += sectionEnd;
    // This view points into `sections`, which must stay unchanged until the loop ends.
    std::string_view remaining = sections;
    for (const Ref<BalanceSettings> settings : GetBalanceSettings()) {
        // The section is taken before the test, so a configuration that is gone, for instance
        // destroyed by a handler of the event below, still uses up its own section and the later
        // ones stay aligned.
        const std::string_view body = TakeSection(remaining);
        if (!settings)
            continue;
        PlainJson::Overwrite(Value::Of(settings), body);
        configImported->Raise();
    }
}

int ConfigExportImport::GetConfigsCount(StringUtils::OptionalText text) {
    return StringUtils::IsNullOrEmpty(text) ? -1 : StringUtils::Count(*text, sectionEnd);
}

bool ConfigExportImport::saveExists() {
    return Platform::current().files().Exists(path);
}

std::optional<std::string> ConfigExportImport::TryReadFile() {
    // Without a file the result is empty, and `Import` then changes nothing.
    return saveExists() ? std::optional(Platform::current().files().Read(path)) : std::nullopt;
}

void ConfigExportImport::Save() {
    Platform::current().files().Write(path, Export());
}

void ConfigExportImport::ClearSave() {
    Platform::current().files().Delete(path);
}

void ConfigExportImport::OnFrame() {
    if (Platform::current().device().app.isPlaying)
        return;
    // The pairs hold references to this component's own fields, so clearing `ticked` below clears
    // the box itself. Boxes ticked together run in this order.
    const std::pair<bool&, void (*)()> actions[] = {
        {save, Save}, {load, Load}, {copy, Copy}, {paste, Paste}, {clear, ClearSave}};
    // The tick is cleared before the action runs, so an action that throws isn't repeated on the
    // next frame.
    for (const auto& [ticked, action] : actions)
        if (std::exchange(ticked, false))
            action();
}

void ConfigExportImport::Describe(TypeBuilder<ConfigExportImport>& type) {
    using Self = ConfigExportImport;
    type.Field("save", &Self::save)
        .Field("load", &Self::load)
        .Field("copy", &Self::copy)
        .Field("paste", &Self::paste)
        .Field("clear", &Self::clear)
        .Method("OnSavePressed", &Self::OnSavePressed)
        .Method("OnLoadPressed", &Self::OnLoadPressed)
        .Method("OnCopyPressed", &Self::OnCopyPressed)
        .Method("OnClearSavePressed", &Self::OnClearSavePressed)
        .Method("OnApplyFromClipboardPressed", &Self::OnApplyFromClipboardPressed);
}

} // namespace OrvantaTools
