#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// An immediate-mode panel for tools; the template "ui/GuiPanel" makes one. Once a frame it raises `onGui`,
/// whose handlers call the functions below. Each call shows one control, from top to bottom, and tells what
/// the user has done to it since the last pass. A negative width is the control's natural one.
class GuiPanel : public Component {
public:
    // What the controls are copies of.
    Ref<GameObject> rowTemplate;
    Ref<GameObject> labelTemplate;
    Ref<GameObject> buttonTemplate;
    Ref<GameObject> fieldTemplate;
    /// The toolbar buttons that are not selected.
    Color unselectedColor = Color::gray;

    Event<> onGui;

    /// The panel whose pass is running; `InvalidOperationError` outside one.
    static GuiPanel& current();

    /// The controls between the two stand side by side. A row that is left open ends with the pass.
    void BeginHorizontal(float width = -1);
    void EndHorizontal();

    void Label(std::string_view text, float width = -1);
    /// Whether it was clicked.
    bool Button(std::string_view text, float width = -1);
    /// The position of the option that was clicked, or else `selected`.
    int Toolbar(int selected, std::span<const std::string> options, float width = -1);
    /// What the user has made of the text, or else `text`. An edit that the caller does not take over stays
    /// in the field until that loses the focus.
    std::string TextField(const std::string& text, float width = -1);

    static void Describe(TypeBuilder<GuiPanel>& type);

protected:
    void OnFrame() override;

private:
    /// A control that is kept for as long as each pass asks for the same kind at its place.
    struct Item {
        Ref<GameObject> source;
        Ref<GameObject> object;
        Ref<Transform> parent;
        std::string text;  ///< As the caller gave it last.
        bool used = false; ///< Clicked or edited since the last pass.
    };

    Item& NextItem(Ref<GameObject> source, float width);
    Item& NextButton(std::string_view text, float width);
    void DropItemsFrom(std::size_t first);

    static inline Ref<GuiPanel> current_;

    std::vector<Item> items_; ///< In the order of the calls.
    std::size_t itemsShown_ = 0;
    Ref<Transform> openGroup_;
};

} // namespace Engine
