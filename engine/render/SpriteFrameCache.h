#pragma once

#include "engine/base/RefMap.h"
#include "engine/render/SpriteFrame.h"

#include <set>
#include <string>

namespace engine {

// Sprite frames by name, mostly read from atlas files (".plist", the format
// of docs/atlas-format.md). A name added again replaces the frame.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Adds every frame of the atlas file (resolved on the search paths) and
    // loads its texture. A file already added is not read again. False with
    // a log line when the file, its texture or its text is bad; a bad frame
    // entry is logged and skipped, the others are added.
    bool addSpriteFramesWithFile(const std::string& atlasFile);
    bool isSpriteFramesWithFileLoaded(const std::string& atlasFile) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when there is no frame of that name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    // Removes every frame and forgets which files were added.
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return m_frames.size(); }

    // Tests: empty.
    void reset() { removeSpriteFrames(); }

private:
    SpriteFrameCache() = default;

    RefMap<std::string, SpriteFrame> m_frames;
    std::set<std::string> m_loadedFiles;
};

} // namespace engine
