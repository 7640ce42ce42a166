#pragma once

#include "engine/render/Margins.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// A label. It is laid out again only when its text, its style or its rectangle's size has changed.
class Text : public Graphic, public ILayoutSource {
public:
    Ref<Font> font; ///< Bold when absent.
    float size = 24;
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    /// Makes the text smaller, down to `minSize`, until it fits its rectangle.
    bool shrinkToFit = false;
    float minSize = 10;
    Margins margins;
    /// Grows the letters by this many ems all round, for a chunkier look than the font has.
    float thicken = 0;
    /// The width of a rim around the letters.
    float outline = 0;
    Color outlineColor = Color::black;
    /// A copy of the letters with their rim, behind them. None while the colour is clear.
    Color shadowColor = Color::clear;
    Vector2 shadowOffset{0, -3};

    Text() { raycastTarget = false; }

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    /// The text as it is drawn now, and the box in local space that it is aligned in.
    const TextLayout& layout();
    Rect box() const { return margins.Inset(rectTransform()->rect()); }

    /// Wants the width of its unbroken lines, and the height that it takes at its present width.
    void Measure(int axis, LayoutSize& wanted) override;

    static void Describe(TypeBuilder<Text>& type);

protected:
    void Draw(CanvasPainter& painter, const Rect& rect, Color color) override;

private:
    /// A result together with the inputs that it was made from.
    template <class Key, class Result>
    struct Memo {
        std::optional<Key> key;
        Result result{};

        bool NeedsUpdate(const Key& now) { return std::exchange(key, now) != now; }
    };
    struct FitKey {
        TextStyle style;
        Vector2 room; ///< Zero unless the text shrinks.
        float minSize;
        bool operator==(const FitKey&) const = default;
    };
    struct GlyphKey {
        Vector2 boxSize;
        float pixelsPerUnit;
        float thicken;
        float outline;
        int atlasGeneration;
        bool operator==(const GlyphKey&) const = default;
    };
    struct Glyphs {
        std::vector<AtlasQuad> letters;
        std::vector<AtlasQuad> rims;
    };

    TextStyle style() const;
    const Glyphs& glyphs(float pixelsPerUnit);

    std::string text_;
    std::array<Memo<TextStyle, Vector2>, 2> measured_;
    Memo<FitKey, TextLayout> layout_;
    Memo<GlyphKey, Glyphs> glyphs_;
};

} // namespace Engine
