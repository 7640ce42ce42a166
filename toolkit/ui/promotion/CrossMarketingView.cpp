/*
 * Describes a view's button, header and image to the type system, including the engine headers for
 * types that the view's header only declares.
 */
#include "toolkit/ui/promotion/CrossMarketingView.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace OrvantaTools {

void CrossMarketingView::Describe(TypeBuilder<CrossMarketingView>& type) {
    type.Field("button", &CrossMarketingView::button)
        .Field("header", &CrossMarketingView::header)
        .Field("image", &CrossMarketingView::image);
}

} // namespace OrvantaTools
