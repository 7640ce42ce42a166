#pragma once

#include "engine/Host.h"
#include "engine/core/Log.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/scripted/ScriptedPlatform.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"

#include <gmock/gmock.h>

#include <optional>

namespace Engine {

/// A running engine on the scripted platform, with an empty scene, the real content, and a data folder of its
/// own. A test fails when a fault was logged that it did not take with `TakeFaults`.
class EngineTest : public testing::Test {
protected:
    /// Adds the application's types, in module order.
    virtual void AddTypes(CodeModule&) {}

    void SetUp() override { Boot(); }
    void TearDown() override;

    /// Begins a run. One that is under way is cut off first, without being told that the app quits.
    void Boot();
    /// Quits as on a phone and begins a new run on the same device.
    void Restart();

    /// Runs frames of a sixtieth of a second.
    void Frames(int count = 1);
    /// Runs the frames of that much real time.
    void Pass(double seconds);
    /// Runs frames until the condition holds; false when it still does not after `seconds`.
    [[nodiscard]] bool PassUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Presses and releases at a screen point, with a frame for each.
    void Tap(Vector2 point);
    /// The same in the middle of a UI object's rectangle, whatever is in front of it there.
    void TapOn(Ref<GameObject> object) { Tap(CenterOf(object)); }
    void TapOn(Ref<Component> component) { TapOn(component->gameObject()); }
    /// For the first active object of that name.
    void TapOn(std::string_view name) { TapOn(Scenes::FindObject(name)); }
    /// Moves finger 0 in a straight line over that many frames, and lifts it without a pause.
    void Swipe(Vector2 from, Vector2 to, int frames = 10);
    /// The screen point in the middle of a UI object's rectangle.
    static Vector2 CenterOf(Ref<GameObject> object);

    /// Draws the last frame with real GL.
    Bitmap Screenshot();
    void SaveScreenshot(const std::filesystem::path& pngFile);

    /// Adds a content file, or hides the real one with that path.
    void WriteContent(const std::string& path, std::string_view text);
    /// Replaces the scene by these objects, given as the inside of a JSON list.
    void LoadObjects(std::string_view objects);
    /// A new component on a new object.
    template <class T>
    Ref<T> Spawn(std::string name = "Object", Ref<Transform> parent = {}) {
        return GameObject::Create(std::move(name), parent)->AddComponent<T>();
    }

    /// The errors, asserts and exceptions logged since the last call, as `Log::ToString` gives them.
    std::vector<std::string> TakeFaults();

    TemporaryFolder dataFolder;
    TemporaryFolder contentFolder;
    ScriptedPlatform platform{dataFolder.path()};
    std::vector<LogEntry> log;
    std::optional<Host> host;
};

} // namespace Engine
