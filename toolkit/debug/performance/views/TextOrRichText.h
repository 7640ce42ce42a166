#pragma once

#include "engine/ui/graphics/Text.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::DebugTools {

/// One text output: the plain label, or without one the rich label.
struct TextOrRichText {
    Ref<Text> _text;
    Ref<Text> _richText;

    /// Whether there is either.
    explicit operator bool() const { return _text || _richText; }
    const std::string& text() const { return label()->text(); }
    void setText(std::string_view text) { label()->setText(text); }

    static void Describe(TypeBuilder<TextOrRichText>& type) {
        type.Class()
            .Attribute(Serializable{})
            .Field("_text", &TextOrRichText::_text)
            .Field("_richText", &TextOrRichText::_richText);
    }

private:
    Ref<Text> label() const { return _text ? _text : _richText; }
};

} // namespace OrvantaTools::DebugTools
