#pragma once

#include "tests/support/EngineTest.h"

#include <string>

namespace Engine {

/// A scene seen by an orthographic camera, on a green background, with 100 pixels to a unit and the world's
/// origin in the middle of a screen of 400 by 400.
class WorldTest : public EngineTest {
protected:
    /// `objects` is the inside of a JSON list. Runs the first frame.
    void LoadWorld(const std::string& objects) {
        platform.display().setSize({400, 400});
        LoadObjects(R"({"name": "Camera", "position": [0, 0, -10], "components": {"Camera":
            {"orthographic": true, "orthographicSize": 2, "backgroundColor": "#00ff00"}}},)" +
                    objects);
        Frames();
    }

    static Vector2 OnScreen(Vector2 world) { return world * 100.f + 200.f; }

    template <class T>
    static Ref<T> Named(std::string_view name) {
        for (const Ref<T> component : Scenes::FindAll<T>(true))
            if (component->name() == name)
                return component;
        return {};
    }
};

} // namespace Engine
