#pragma once

#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <string>

// How the menu dialogs load their scene files and find the widgets in them.
class DialogFile {
public:
    DialogFile() = delete;

    // The node tree of `file`, sized to the visible area and laid out; null
    // (logged by the loader) when the file cannot be read.
    static engine::Node* loadSized(const std::string& file);
    // Runs the whole timeline of `file` once from its start frame on `root`,
    // the node made from that file.
    static void playOnce(engine::Node* root, const std::string& file);

    // The first node named `name` below `root` that is a T; null, with a
    // line naming the node and the file, when there is none.
    template <typename T>
    static T* find(engine::Node* root, const std::string& name, const std::string& file)
    {
        T* node = dynamic_cast<T*>(findAny(root, name));
        if (node == nullptr)
            engine::log("%s: no node '%s' of the kind the dialog needs; left out", file.c_str(), name.c_str());
        return node;
    }

private:
    static engine::Node* findAny(engine::Node* root, const std::string& name);
};
