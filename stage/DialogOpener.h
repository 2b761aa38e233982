#pragma once

#include "engine/nodes/Node.h"

#include <utility>

// How a stage makes and opens its dialogs: a new dialog at every opening,
// made in two phases and added over the stage at the z-order its design
// gives it.

// The default z-order: the dialog over what the stage added before it.
constexpr int DIALOG_Z_DEFAULT = 0;

// A dialog allocated, then set up by its own init with `args`; null (the
// dialog gone) when that fails, else handed to reference counting.
template <class Dialog, class... Args>
Dialog* createDialog(Args&&... args)
{
    auto* dialog = new Dialog();
    if (!dialog->init(std::forward<Args>(args)...)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// A new dialog (createDialog) added to `parent` at `zOrder`; null, and
// nothing added, when its init fails.
template <class Dialog, class... Args>
Dialog* openDialog(engine::Node* parent, int zOrder, Args&&... args)
{
    Dialog* dialog = createDialog<Dialog>(std::forward<Args>(args)...);
    if (dialog != nullptr)
        parent->addChild(dialog, zOrder);
    return dialog;
}
