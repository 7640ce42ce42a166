/*
 * Registers the components of the UI layer with a code module, bases and derived types alike. It
 * holds no state and runs no widget code of its own.
 */
#include "engine/ui/WidgetTypes.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/immediate/GuiPanel.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace Engine {

void AddWidgetTypes(CodeModule& module) {
    module.Add<Canvas, CanvasGroup, RectMask, EventSystem, Graphic, Image, Text>();
    // `Control` goes in beside the types that name it as their base in their descriptions.
    // `ScrollView` is a plain component and describes just its own fields.
    module.Add<Control, Button, Toggle, Slider, InputField, Dropdown, ScrollView>();
    module.Add<LayoutGroup, LinearLayoutGroup, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
    module.Add<LayoutElement, ContentSizeFitter, GuiPanel>();
}

} // namespace Engine
