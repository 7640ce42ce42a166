#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/reflect/Json.h"
#include "game/Game.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Marlox {

class VoxelModel;

/// One checked file of content/levels:
///
///     {
///       "name": "Heart",
///       "palette": {"r": "#e5484d", "w": "#fff4f2"},
///       "model": {"swapByColor": true},
///       "layers": [{"picture": ["rr.rr", "rwrrr", ".rrr.", "..r.."], "fixed": [[2, 0]], "swaps": [[1, 2, 2,
///       2]]}]
///     }
///
/// Rows run top to bottom, "." is empty, and cell (0, 0) is bottom left. Each of `swaps` exchanges the cubes
/// on two cells, in order, to give the starting cells. `model` sets authored fields of `VoxelModel`; there,
/// `"symmetryLine": true` draws a line down the middle. Layers are in play order, each in front of the last.
class LevelFile {
public:
    struct Cube {
        Color color;
        Vector2Int home;
        Vector2Int start;
        Color colorAtStart; ///< The picture's colour at the starting cell.
        bool fixed = false;
    };
    using Layer = std::vector<Cube>;

    /// Reads the file with this path in the content. Throws `ContentError`, naming the file and the fault.
    explicit LevelFile(const std::string& path);

    const std::string& name() const { return name_; }
    const std::vector<Layer>& layers() const { return layers_; }
    bool hasSymmetryLine() const { return hasSymmetryLine_; }
    /// Sets the fields that `model` names.
    void Configure(VoxelModel& model) const;

private:
    std::string name_;
    std::vector<Layer> layers_;
    Json model_ = Json::object();
    bool hasSymmetryLine_ = false;
};

} // namespace Marlox
