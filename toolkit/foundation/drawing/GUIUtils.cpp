/*
 * Puts small controls on the current `GuiPanel` and turns what the panel reports back into
 * strings, enumeration values and integers. The enumeration toolbar takes its choices from
 * `GetOptionsData`, which keeps the lists of each type in `optionsData` and hands out references
 * into that cache. `IntField` is built on `TextField` and adds the parsing.
 */
#include "toolkit/foundation/drawing/GUIUtils.h"

#include "engine/core/PerRun.h"
#include "engine/platform/Platform.h"
#include "engine/ui/immediate/GuiPanel.h"
#include "toolkit/foundation/sequences/Indices.h"
#include "toolkit/foundation/sequences/Searching.h"
#include "toolkit/foundation/text/StringUtils.h"

#include <map>

namespace OrvantaTools::GUIUtils {
namespace {

using Options = std::pair<std::vector<Value>, std::vector<std::string>>;
PerRun<std::map<const TypeDescriptor*, Options>> optionsData;

} // namespace

void URL(std::string_view name, const std::string& url) {
    if (GuiPanel::current().Button(name))
        Platform::current().shell().OpenUrl(url);
}

std::string Toolbar(const std::string& val, const std::vector<std::string>& options, float width) {
    return Utils::GetElementSafe(options,
                                 GuiPanel::current().Toolbar(Utils::IndexOf(options, val), options, width));
}

OptionsData GetOptionsData(const Value& currValue) {
    const TypeDescriptor& type = currValue.type();
    if (!type.isEnum())
        throw ArgumentError(type.name + " is no enumeration");
    // Keyed by the descriptor's address. Adding another type to a `std::map` does not move the
    // entries already there, so references given out earlier stay good.
    const auto& [values, names] = Utils::GetOrAddValue(*optionsData, &type, [&] {
        return Options(Utils::EnumValues(type),
                       Utils::ConvertAll(type.enumValues, &TypeDescriptor::EnumValue::name));
    });
    return {values, names, Utils::IndexOf(names, type.EnumName(type.operations.number(currValue.address())))};
}

Value Toolbar(const Value& val, float width) {
    const OptionsData options = GetOptionsData(val);
    const int reported = GuiPanel::current().Toolbar(options.index, options.names, width);
    // A negative report keeps `val`, so the -1 of a value without a name is never used as a
    // subscript.
    return reported < 0 ? val : options.values[reported];
}

bool TextField(std::string_view title, std::string& value, bool& changed, float width) {
    GuiPanel& panel = GuiPanel::current();
    panel.BeginHorizontal();
    panel.Label(title);
    std::string edited = panel.TextField(value, width);
    panel.EndHorizontal();
    if (edited == value)
        return false;
    // `changed` is written only after a real difference, so several fields can share one flag.
    value = std::move(edited);
    return changed = true;
}

bool IntField(std::string_view title, int& value, bool& changed, float width) {
    std::string text = std::to_string(value);
    // A flag of its own keeps a rejected text from setting the caller's `changed`: with 12 in the
    // field, an edit to "abc" leaves both `value` and `changed` as they were.
    bool edited = false;
    TextField(title, text, edited, width);
    const std::optional<int> number = StringUtils::ParseInt(text);
    if (!edited || !number)
        return false;
    value = *number;
    return changed = true;
}

} // namespace OrvantaTools::GUIUtils
