#pragma once

#include "engine/base/Log.h"
#include "foundation/UIHelper.h"

#include <string>

namespace engine {
class Node;
class Sprite;
} // namespace engine

// What the offer dialogs do with their scene files and pictures.
class DialogFile {
public:
    DialogFile() = delete;

    // The scene file's tree sized to the visible size and laid out, with the
    // whole timeline playing once from its start frame. Null (logged) when
    // the file cannot be read.
    static engine::Node* load(const std::string& file);

    // The node of that name at any depth below `root`, when it is a `T`;
    // else null, with a log line naming the file and the node, so a damaged
    // file leaves that part of the dialog out instead of failing it.
    template <typename T>
    static T* find(engine::Node* root, const char* name, const std::string& file)
    {
        engine::Node* node = UIHelper::getChild(root, name);
        T* typed = dynamic_cast<T*>(node);
        if (typed == nullptr)
            engine::log("%s: %s '%s'; that part of the dialog is left out", file.c_str(),
                        node == nullptr ? "no node" : "wrong kind of node", name);
        return typed;
    }

    // A sprite of the frame of that name when an atlas holds one, else of the
    // image file; an empty sprite (logged) when there is neither, so the
    // dialog still stands.
    static engine::Sprite* createSprite(const std::string& image);
};
