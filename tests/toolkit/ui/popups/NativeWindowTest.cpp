#include "tests/toolkit/ui/UITest.h"
#include "toolkit/ui/popups/AskPermissionNativeWindow.h"
#include "toolkit/ui/popups/RateAppNativeWindow.h"
#include "toolkit/ui/popups/ShareNativeWindow.h"
#include "toolkit/ui/popups/SpendMoneyNativeWindow.h"

namespace OrvantaTools::UI {
namespace {

class Popups : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadUI("");
    }
};

TEST_F(Popups, OkGivesTrueAndCancelFalseOnceThePopUpIsGone) {
    const std::function<Task<bool>()> kinds[] = {
        [] { return SpendMoneyNativeWindow::Show("$1.99"); },
        [] { return Share::ShareNativeWindow::Show("Title", "Text"); },
        [] { return PushNotifications::AskPermissionNativeWindow::Show(); },
    };
    for (const auto& show : kinds) {
        for (const bool ok : {true, false}) {
            const Task<bool> answer = show();
            Frames(2);
            EXPECT_FALSE(answer.done());
            TapOn(ok ? "Ok" : "Cancel");
            Frames();
            EXPECT_EQ(answer.result(), ok);
            EXPECT_FALSE(First<NativeWindow>());
        }
    }
}

// Both pop-ups are open at once and the tap lands on the later one. Only the cheap purchase may be
// confirmed; the dear one stays open with its own price.
TEST_F(Popups, OkOnOneNeverConfirmsAnother) {
    const Task<bool> dear = SpendMoneyNativeWindow::Show("$99");
    const Task<bool> cheap = SpendMoneyNativeWindow::Show("$1");
    Frames();
    TapOn("Ok");
    Frames();
    EXPECT_TRUE(cheap.result());
    EXPECT_EQ(First<SpendMoneyNativeWindow>()->priceLabel->text(), "$99");

    // Destroying a pop-up without an answer must still end the wait, and counts as a refusal.
    Destroy(First<NativeWindow>()->gameObject());
    Frames(2);
    EXPECT_FALSE(dear.result());
}

TEST_F(Popups, TheRatingPromptClosesEitherWayAndOpensTheStoreOnOk) {
    // The expected count is the total of opened pages, so Cancel has to run first and leave it at
    // zero.
    for (const auto& [button, opened] : {std::pair{"Cancel", 0u}, {"Ok", 1u}}) {
        RateAppNativeWindow::Show();
        Frames();
        TapOn(button);
        EXPECT_FALSE(First<NativeWindow>());
        EXPECT_EQ(platform.shell().openedUrls.size(), opened);
    }
    EXPECT_THROW(NativeWindow::Show("NoSuchWindow"), NullReferenceError);
}

} // namespace

} // namespace OrvantaTools::UI
