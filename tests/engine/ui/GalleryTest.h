#pragma once

#include "engine/scene/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace Engine {

/// The scene that shows every widget of the UI kit.
class GalleryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Scenes::LoadNow("Gallery");
        Frames(2);
    }

    /// That component of the object with this name.
    template <class T>
    static Ref<T> Widget(std::string_view name) {
        return Scenes::FindObject(name, true)->GetComponent<T>();
    }
    static Vector2 At(std::string_view name) { return CenterOf(Scenes::FindObject(name)); }
};

} // namespace Engine
