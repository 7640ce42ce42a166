#include "game/flow/money/MarloxMoneyView.h"

#include "game/flow/MarloxRoot.h"

namespace Marlox {

void MarloxMoneyView::OnStarted() {
    const Ref<MarloxRoot> root = MarloxRoot::instance();
    controller_ = root->GetController<IHCMoneyController>();
    Refresh();
    controller_->AmountChanged.Subscribe(this, [this](int) {
        Refresh();
        Bump();
    });
    // A reset replaces the balance without adding or paying anything.
    root->WorldReseted.Subscribe(this, &MarloxMoneyView::Refresh);
}

} // namespace Marlox
