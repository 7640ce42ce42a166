/*
 * Runs the shared cycle of typing an integer, applying it and showing the result. The base view
 * parses the input when its button is pressed, then calls the derived view's Apply and Show in
 * that order. The derived views store nothing themselves: they pass the number on and read it back
 * from where it is kept.
 */
#include "toolkit/debug/performance/views/IntegerSettingViews.h"

#include "engine/platform/Screen.h"
#include "toolkit/debug/performance/views/DebugSleeps.h"
#include "toolkit/debug/performance/views/LimitNote.h"
#include "toolkit/foundation/text/StringUtils.h"

#include <optional>

namespace OrvantaTools::DebugTools {

void IntegerSettingView::OnSetPressed() {
    if (const std::optional<int> value = StringUtils::ParseInt(input->text())) {
        Apply(*value);
        // Must follow Apply, since it displays the value actually in force, which may differ from
        // the typed one.
        Show();
    }
}

void IntegerSettingView::Describe(TypeBuilder<IntegerSettingView>& type) {
    type.Field("curr", &IntegerSettingView::curr)
        .Field("input", &IntegerSettingView::input)
        .Field("set", &IntegerSettingView::set);
}

void IntegerSettingView::OnCreated() {
    set->onClick.Subscribe(this, &IntegerSettingView::OnSetPressed);
}

void DebugSleepsView::Show() {
    curr->setText(fmt::format("sleep = {}", DebugSleeps::sleepMS()));
}

void DebugSleepsView::Describe(TypeBuilder<DebugSleepsView>& type) {
    type.Base<IntegerSettingView>().Field("limitNote", &DebugSleepsView::limitNote);
}

void DebugSleepsView::Apply(int value) {
    DebugSleeps::setSleepMS(value);
    // The setter may have cut the number, so the kept one is read back for comparison: typing 5000
    // keeps 1000 and brings up the note.
    ShowLimit(*input, *limitNote, value, DebugSleeps::sleepMS(),
              fmt::format("At most {} ms a frame", DebugSleeps::sleepMSLimit));
}

void TargetFrameRateView::Show() {
    curr->setText(fmt::format("TgtFrameRate = {}", Screen::targetFrameRate()));
}

void TargetFrameRateView::Apply(int value) {
    Screen::setTargetFrameRate(value);
}

} // namespace OrvantaTools::DebugTools
