/*
 * Connects a click on the object's Button to the share sheet. Creation subscribes the handler, and
 * each click builds the text from the fields as they stand at that moment.
 */
#include "toolkit/ui/share/ShareButton.h"

#include "engine/ui/controls/Button.h"
#include "toolkit/ui/share/ShareManager.h"
#include "toolkit/ui/share/ShareSettings.h"

namespace OrvantaTools {

void ShareButton::Describe(TypeBuilder<ShareButton>& type) {
    type.Field("title", &ShareButton::title)
        .Field("text", &ShareButton::text)
        .Field("addGameLink", &ShareButton::addGameLink);
}

void ShareButton::OnCreated() {
    GetComponent<Button>()->onClick.Subscribe(this, &ShareButton::OnSharePressed);
}

void ShareButton::OnSharePressed() {
    // With the link wanted, "Play!" becomes two lines, "Play!" and the address.
    ShareManager::Share(addGameLink ? text + '\n' + ShareSettings::instance()->gameLink() : text, title);
}

} // namespace OrvantaTools
