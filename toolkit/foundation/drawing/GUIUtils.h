#pragma once

#include "toolkit/foundation/reflection/EnumValues.h"

#include <string>
#include <vector>

/// Controls for tool panels, to be called inside the pass of a `GuiPanel`. A negative width is the natural
/// one.
namespace OrvantaTools::GUIUtils {

/// A button that opens `url`.
void URL(std::string_view name, const std::string& url);

/// The option that was clicked, or else `val`; the empty text when that is none of the options.
std::string Toolbar(const std::string& val, const std::vector<std::string>& options, float width = -1);

/// The named values of an enumeration, in lists that last for the run, and the position of one of them.
struct OptionsData {
    const std::vector<Value>& values;
    const std::vector<std::string>& names;
    int index; ///< -1 for a value without a name.
};

OptionsData GetOptionsData(const Value& currValue);
/// The value that was clicked, or else `val`.
Value Toolbar(const Value& val, float width = -1);

template <Utils::Enumeration T>
OptionsData GetOptionsData(T currValue) {
    return GetOptionsData(Value::Of(currValue));
}

template <Utils::Enumeration T>
T Toolbar(T val, float width = -1) {
    return Toolbar(Value::Of(val), width).template Get<T>();
}

/// A labelled field. An edit is written to `value`, sets `changed` (which is never cleared) and gives true.
bool TextField(std::string_view title, std::string& value, bool& changed, float width = -1);
/// The same, ignoring a text that is no integer.
bool IntField(std::string_view title, int& value, bool& changed, float width = -1);

} // namespace OrvantaTools::GUIUtils
