#pragma once

#include "engine/base/Log.h"
#include "foundation/UIHelper.h"

#include <string>

namespace engine {
class Node;
class Sprite;
} // namespace engine

// How the dialogs load their scene files and find the widgets and pictures
// in them.
class DialogFile {
public:
    DialogFile() = delete;

    // The scene file's tree sized to the visible size and laid out, with the
    // whole timeline playing once from its start frame. Null (logged) when
    // the file cannot be read.
    static engine::Node* load(const std::string& file);
    // The node tree of `file`, sized to the visible area and laid out; null
    // (logged by the loader) when the file cannot be read.
    static engine::Node* loadSized(const std::string& file);
    // Runs the whole timeline of `file` once from its start frame on `root`,
    // the node made from that file.
    static void playOnce(engine::Node* root, const std::string& file);

    // The node of that name at any depth below `root`, when it is a `T`;
    // else null, with a log line naming the file and the node, so a damaged
    // file leaves that part of the dialog out instead of failing it.
    template <typename T>
    static T* find(engine::Node* root, const std::string& name, const std::string& file)
    {
        engine::Node* node = root == nullptr ? nullptr : UIHelper::getChild(root, name);
        T* typed = dynamic_cast<T*>(node);
        if (typed == nullptr)
            engine::log("%s: %s '%s'; that part of the dialog is left out", file.c_str(),
                        node == nullptr ? "no node" : "wrong kind of node", name.c_str());
        return typed;
    }

    // A sprite of the frame of that name when an atlas holds one, else of the
    // image file; an empty sprite (logged) when there is neither, so the
    // dialog still stands.
    static engine::Sprite* createSprite(const std::string& image);
};
