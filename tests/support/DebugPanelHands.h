#pragma once

#include "engine/platform/Screen.h"
#include "engine/platform/scripted/ScriptedPlatform.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Text.h"
#include "tests/support/EngineTest.h"

namespace Engine {

/// Adds what a tester does to the debug panel to a fixture that can `Tap` a screen point, `TapOn` an object,
/// find its `CenterOf` and run `Frames`, as `EngineTest` can, on the scripted platform. A path starts with
/// the name of an active object in the panel and goes on through its children.
template <class Fixture>
class DebugPanelHands : public Fixture {
protected:
    static Ref<GameObject> At(std::string_view path) {
        const std::size_t slash = std::min(path.find('/'), path.size());
        for (const Ref<Transform> each :
             Scenes::FindObject("DebugPanel")->GetComponentsInChildren<Transform>())
            if (each->name() == path.substr(0, slash))
                if (const Ref<Transform> found = each->Find(path.substr(slash)))
                    return found->gameObject();
        return {};
    }

    template <class T>
    static Ref<T> At(std::string_view path) {
        return At(path)->template GetComponent<T>();
    }

    static std::string TextAt(std::string_view path) { return At<Text>(path)->text(); }

    void TapCorner(int times = 3) {
        while (times-- > 0)
            this->Tap({5, Screen::height() - 5});
    }

    /// Scrolls the object into view and taps it.
    void Press(std::string_view path) {
        const Ref<GameObject> object = At(path);
        ASSERT_TRUE(object) << path;
        if (const Ref<ScrollView> list = object->GetComponentInParent<ScrollView>()) {
            const float depth = -list->content->InverseTransformPoint({Fixture::CenterOf(object), 0}).y;
            list->ScrollTo(depth - RectOf(list)->rect().height / 2);
        }
        this->TapOn(object);
        this->Frames();
    }

    /// Replaces the text of an input by keyboard and ends the edit.
    void Enter(std::string_view path, const std::string& text) {
        Press(path);
        PressKey(Key::End);
        for (std::size_t left = At<InputField>(path)->text().size(); left > 0; --left)
            PressKey(Key::Backspace);
        Keyboard().Type(text);
        this->Frames();
        PressKey(Key::Return);
    }

    void PressKey(Key key) {
        Keyboard().TapKey(key);
        this->Frames(2);
    }

private:
    static ScriptedInput& Keyboard() { return dynamic_cast<ScriptedPlatform&>(Platform::current()).input(); }
};

} // namespace Engine
