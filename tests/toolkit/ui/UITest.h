#pragma once

#include "tests/support/EngineTest.h"
#include "toolkit/foundation/FoundationTypes.h"
#include "toolkit/ui/UITypes.h"

#include <fmt/format.h>

namespace OrvantaTools {

/// An engine that knows the toolkit's types up to the UI layer.
class UITest : public EngineTest {
protected:
    void AddTypes(CodeModule& module) override {
        AddFoundationTypes(module);
        AddUITypes(module);
    }

    /// Loads a scene of an event system and the canvas "Canvas" with these children, and lays it out.
    void LoadUI(std::string_view children) {
        LoadObjects(fmt::format(R"({{"name": "Events", "components": {{"EventSystem": {{}}}}}},
                                   {{"template": "ui/Canvas", "children": [{}]}})",
                                children));
        Frames();
    }

    /// The first object of that name, active or not.
    static Ref<GameObject> Named(std::string_view name) { return Scenes::FindObject(name, true); }
    template <class T>
    static Ref<T> First() {
        return Scenes::Find<T>(true);
    }
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vector2(arg), Vector2(x, y)) < 1e-2f;
}

} // namespace OrvantaTools
