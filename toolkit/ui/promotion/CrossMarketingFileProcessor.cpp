/*
 * Turns comma-separated text into promoted apps and their show flags. The import checks the
 * heading, cuts each further line into cells and reads each cell by the rule of its column. Rows
 * are appended as they are read, so a bad line ends the import without undoing earlier ones.
 */
#include "toolkit/ui/promotion/CrossMarketingFileProcessor.h"

#include "engine/core/Errors.h"
#include "engine/core/Unicode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "toolkit/foundation/text/StringUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace OrvantaTools::CrossMarketingFileProcessor {

namespace {

// Throws instead of falling back to a default id. No range is checked here.
int ReadIndex(const std::string& cell) {
    if (const std::optional<int> index = StringUtils::ParseInt(cell))
        return *index;
    throw FormatError(fmt::format("\"{}\" is not an index", cell));
}

// Ignores case and the space around the word, so " TRUE " reads as true, while "1" or an empty
// cell throws.
bool ReadFlag(const std::string& cell) {
    const std::string word = Unicode::ToLower(StringUtils::Trim(cell));
    if (word != "true" && word != "false")
        throw FormatError(fmt::format("\"{}\" is neither true nor false", cell));
    return word == "true";
}

// Only an empty cell becomes `noId`; a cell with just a space is kept as it is.
std::string ReadStoreId(const std::string& cell) {
    return cell.empty() ? noId : cell;
}

Ref<Sprite> FindIcon(const std::vector<std::string>& iconNames, const std::string& cell) {
    for (const std::string& name : iconNames)
        if (name.find(cell) != name.npos)
            return Resources::Load<Sprite>("icons/" + name);
    // A cell that matches no name leaves the app without an icon and does not stop the import.
    return {};
}

} // namespace

std::string columnsLine() {
    return fmt::to_string(fmt::join(columnNames, ","));
}

bool ImportCSV(std::string_view text, std::vector<CrossMarketingAppData>& apps,
               std::vector<CrossMarketingShowFlag>& flags) {
    const std::vector<std::string_view> lines = StringUtils::Split(text, '\n');
    if (lines.front() != columnsLine())
        return false;
    const std::vector<std::string> iconNames = Resources::List("art/icons", ".svg");
    for (const std::string_view line : std::span(lines).subspan(1)) {
        // An empty line, such as one after a final line feed, would fail the count of cells below.
        if (line.empty())
            continue;
        const std::vector<std::string> cells = SplitCSVLine(line);
        if (cells.size() != columnNames.size())
            return false;
        // The cells are read before anything is appended, so one that throws leaves neither a
        // partial app nor a flag without its app.
        apps.push_back({
            .id = ReadIndex(cells[0]),
            .appName = cells[1],
            .appleID = ReadStoreId(cells[2]),
            .androidPackageId = ReadStoreId(cells[3]),
            .icon = FindIcon(iconNames, cells[4]),
            .showIOS = ReadFlag(cells[5]),
            .showAndroid = ReadFlag(cells[6]),
        });
        flags.push_back({.id = apps.back().id, .show = true});
    }
    return true;
}

std::vector<std::string> SplitCSVLine(std::string_view line) {
    const std::vector<std::string_view> pieces = StringUtils::Split(line, ',');
    std::vector<std::string> cells; // From the last to the first, until the end.
    // Going backwards, a piece that opens a quote finds the rest of its cell on top of `cells`.
    // For 1,"a,b",c the pieces c and b" are stored first; then "a takes b" back and becomes "a,b"
    // again. A quote that never closes takes everything up to the end of the line.
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        std::string cell(*piece);
        for (; cell.starts_with('"') && !cell.ends_with('"') && !cells.empty(); cells.pop_back())
            cell += ',' + cells.back();
        cells.push_back(std::move(cell));
    }
    std::ranges::reverse(cells);
    return cells;
}

} // namespace OrvantaTools::CrossMarketingFileProcessor
