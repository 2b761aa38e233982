#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
class Node;
class Scene;
} // namespace engine

// Watches for what a script did not ask for: message boxes and dialogs.
//
// A dialog is a node that a screen puts over itself: a child of the running
// scene or of one of its children, at z-order 100 or more (where the game
// adds its dialogs, offers and balloons), on show, taking touches or keys
// (itself or a node inside it), and bearing a name (its own or that of a
// node inside it, usually its scene file's root). What is there when a scene
// is first seen belongs to the screen (the heads-up layer); what comes later
// is a dialog. A dialog is expected once the script has waited for it or
// tapped a widget in it.
class DialogWatch {
public:
    static constexpr int DIALOG_Z_ORDER = 100;

    struct Dialog {
        const engine::Node* node = nullptr;
        std::string name;
        double openedAt = 0;  // simulated seconds
        bool expected = false;
    };

    // Message boxes shown before the watch began are not its business.
    DialogWatch();

    // Called after every frame and every input: notes dialogs that opened,
    // forgets those that closed, and notes a new message box.
    void poll();
    // Marks the dialogs that hold `node` as expected.
    void expectDialogHolding(const engine::Node* node);
    // The dialog that holds `node`, null when none does.
    const Dialog* findDialogHolding(const engine::Node* node) const;

    // The first message box that opened, "" while none did.
    const std::string& getMessageBoxFault() const { return m_messageBoxFault; }
    // The first open dialog nobody asked for, "" while there is none.
    std::string findUnexpectedDialog() const;
    const std::vector<Dialog>& getDialogs() const { return m_dialogs; }
    // One line: the dialogs open now, or "no dialog is open".
    std::string describeOpen() const;

private:
    std::vector<const engine::Node*> findCandidates(const engine::Scene* scene) const;

    const engine::Scene* m_scene = nullptr;
    // Dialog-like nodes that came with the screen.
    std::unordered_set<const engine::Node*> m_furniture;
    std::vector<Dialog> m_dialogs;
    size_t m_messageBoxesSeen = 0;
    std::string m_messageBoxFault;
    // What the tree's and the listeners' change counts were when the watch
    // last looked for dialogs.
    bool m_looked = false;
    uint64_t m_treeChanges = 0;
    uint64_t m_listenerChanges = 0;
};
