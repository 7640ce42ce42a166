#pragma once

#include "toolkit/ui/promotion/CrossMarketingConfig.h"
#include "toolkit/ui/promotion/CrossMarketingShowSettings.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// Imports the table of promoted apps from comma-separated text.
namespace OrvantaTools::CrossMarketingFileProcessor {

inline constexpr std::array<std::string_view, 7> columnNames{
    "Index", "AppName", "Apple ID", "Google ID", "Icon Name", "Show IOS", "Show Android"};
inline constexpr const char* noId = CrossMarketingAppData::noId;

/// The first line of a table: the column names, joined by commas.
std::string columnsLine();

/// Appends an app and a raised show flag for each line of a table whose lines end in line feeds alone. An
/// app's icon is the first of the pictures in art/icons whose name contains its cell. False at a wrong first
/// line or a line without seven cells; `FormatError` at an index or a flag that cannot be read. Either way
/// the apps of the earlier lines stay appended.
bool ImportCSV(std::string_view text, std::vector<CrossMarketingAppData>& apps,
               std::vector<CrossMarketingShowFlag>& flags);

/// The cells of one line. Commas between double quotes do not separate, and the quotes stay in the cell.
std::vector<std::string> SplitCSVLine(std::string_view line);

} // namespace OrvantaTools::CrossMarketingFileProcessor
