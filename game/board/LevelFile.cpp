/*
 * Reads a level from JSON and checks it in full while it is constructed, so that a finished object
 * can be built without further checks of its cells. The palette is read first, then each layer's
 * picture, fixed cells and swaps, and last the settings for the model. Faults are thrown with the
 * place in the JSON, and the constructor puts the path in front. The model settings stay as JSON,
 * which Configure can apply to one model after another.
 */
#include "game/board/LevelFile.h"

#include "engine/core/Unicode.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/scene/Resources.h"
#include "game/board/VoxelModel.h"

#include <fmt/format.h>

#include <map>

namespace Marlox {
namespace {

constexpr std::size_t longestSide = 256;
constexpr std::size_t mostLayers = 16;

using Palette = std::map<char32_t, Color>;

// A layer as it is written in the JSON, before its characters and cells are matched with cubes.
struct LayerText {
    std::vector<std::string> picture;
    std::vector<Vector2Int> fixed;
    std::vector<std::vector<int>> swaps;

    static void Describe(TypeBuilder<LayerText>& type) {
        type.Field("picture", &LayerText::picture)
            .Field("fixed", &LayerText::fixed)
            .Field("swaps", &LayerText::swaps);
    }
};

// The fault text is built by the caller even when the condition holds, so a costly one belongs
// behind a branch, as in ReadPicture.
void Require(bool holds, std::string_view place, std::string_view fault) {
    if (!holds)
        throw FormatError(fmt::format("{}: {}", place, fault));
}

template <class T>
T Read(const Json& json, const std::string& place) {
    T value{};
    JsonCodec().Read(Value::Borrow(value), json, place);
    return value;
}

Palette ReadPalette(const Json& json) {
    Require(json.is_object(), "palette", "expected an object");
    Palette palette;
    for (const auto& [key, color] : json.items()) {
        // Counted in code points, so a letter that takes several bytes in UTF-8 is still one
        // character. The dot is kept for empty cells.
        const std::u32string letters = Unicode::ToCodePoints(key);
        Require(letters.size() == 1 && key != ".", "palette." + key,
                "a colour is named by one character, and not by a dot");
        palette[letters.front()] = Read<Color>(color, "palette." + key);
    }
    return palette;
}

LevelFile::Layer ReadPicture(const std::vector<std::string>& rows, const Palette& palette,
                             const std::string& place) {
    const std::size_t width = rows.empty() ? 0 : Unicode::ToCodePoints(rows.front()).size();
    Require(std::max(width, rows.size()) <= longestSide, place,
            fmt::format("a side is longer than {}", longestSide));
    LevelFile::Layer cubes;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        // Text runs from the top down and y from the bottom up: of 3 rows, the one with index 2
        // becomes y 0. Faults name the index in the text.
        const std::size_t line = rows.size() - 1 - y;
        const std::string rowPlace = fmt::format("{}[{}]", place, line);
        const std::u32string row = Unicode::ToCodePoints(rows[line]);
        Require(row.size() == width, rowPlace, "the row is not as long as the first");
        for (std::size_t x = 0; x < width; ++x) {
            if (const auto entry = palette.find(row[x]); entry != palette.end())
                cubes.push_back({entry->second, {x, y}, {x, y}, entry->second});
            else if (row[x] != '.')
                Require(false, rowPlace,
                        fmt::format("\"{}\" is not in the palette", Unicode::ToUtf8(row.substr(x, 1))));
        }
    }
    Require(!cubes.empty(), place, "there is no cube");
    return cubes;
}

LevelFile::Layer ReadLayer(const LayerText& text, const Palette& palette, const std::string& place) {
    LevelFile::Layer cubes = ReadPicture(text.picture, palette, place + ".picture");
    const auto cubeOn = [&cubes](Vector2Int cell, const std::string& where) -> LevelFile::Cube& {
        // Searches by the current start cell, so each swap sees the result of those before it.
        const auto cube = std::ranges::find(cubes, cell, &LevelFile::Cube::start);
        Require(cube != cubes.end(), where, fmt::format("there is no cube on ({}, {})", cell.x, cell.y));
        return *cube;
    };
    // Fixed cells are marked before the swaps, which refuse to move them.
    for (std::size_t i = 0; i < text.fixed.size(); ++i)
        cubeOn(text.fixed[i], fmt::format("{}.fixed[{}]", place, i)).fixed = true;
    for (std::size_t i = 0; i < text.swaps.size(); ++i) {
        const std::string where = fmt::format("{}.swaps[{}]", place, i);
        const std::vector<int>& cells = text.swaps[i];
        Require(cells.size() == 4, where, "expected 4 numbers");
        LevelFile::Cube& a = cubeOn({cells[0], cells[1]}, where);
        LevelFile::Cube& b = cubeOn({cells[2], cells[3]}, where);
        Require(!a.fixed && !b.fixed, where, "a fixed cube cannot be swapped");
        // Home and color stay with the cube, while start and colorAtStart change hands together.
        // That keeps colorAtStart the finished picture's colour on the start cell: after a red
        // cube from (0, 0) and a blue one from (1, 0) swap, the red one starts on (1, 0) with blue
        // beneath it.
        std::swap(a.start, b.start);
        std::swap(a.colorAtStart, b.colorAtStart);
    }
    return cubes;
}

} // namespace

LevelFile::LevelFile(const std::string& path) {
    Json json = Resources::ReadJson(path);
    try {
        Require(json.is_object(), "the level", "expected an object");
        // Unknown keys are refused, so a misspelt one is reported and not passed over.
        for (const auto& [key, value] : json.items())
            Require(key == "name" || key == "palette" || key == "model" || key == "layers", key,
                    "unknown key");
        name_ = Read<std::string>(json.value("name", Json("")), "name");

        const Palette palette = ReadPalette(json["palette"]);
        const auto texts = Read<std::vector<LayerText>>(json["layers"], "layers");
        Require(!texts.empty() && texts.size() <= mostLayers, "layers",
                fmt::format("expected 1 to {} layers", mostLayers));
        for (const LayerText& text : texts)
            layers_.push_back(ReadLayer(text, palette, fmt::format("layers[{}]", layers_.size())));

        model_ = json.value("model", model_);
        // The flag is taken out of the settings because symmetryLine in VoxelModel is a line
        // object, which BuildModel creates when the flag is set.
        if (model_.contains("symmetryLine")) {
            hasSymmetryLine_ = Read<bool>(model_["symmetryLine"], "model.symmetryLine");
            model_.erase("symmetryLine");
        }
        // A trial run on a throwaway model brings faults in the settings to light here, where the
        // path is still known, and not in BuildModel.
        VoxelModel scratch;
        Configure(scratch);
    } catch (const Error& error) {
        throw ContentError(fmt::format("{}: {}", path, error.what()));
    }
}

void LevelFile::Configure(VoxelModel& model) const {
    // Resolves references by name: assets are loaded as resources, and a reference of another type
    // is a fault.
    const JsonCodec codec{[](const std::string& name, const TypeDescriptor& type) {
        Require(type.Is(TypeOf<Asset>()), name, "a level cannot refer to objects");
        return &Resources::Load(type, name);
    }};
    codec.Read(Value::Borrow(model), model_, "model");
}

} // namespace Marlox
