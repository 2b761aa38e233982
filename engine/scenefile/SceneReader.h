#pragma once

#include "engine/scenefile/SceneDescription.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;
class SceneFaultLog;
class Timeline;

// Loads scene files (docs/scene-files.md) found on the search paths. Parsed
// files are cached by full path, so a file is read and parsed once however
// often its nodes are built.
class SceneReader {
public:
    static SceneReader* getInstance();

    // A fresh node tree of the file, autoreleased. Null with a log line naming
    // the file and the fault when it cannot be read or parsed.
    Node* createNode(const std::string& filename);
    // A fresh timeline of the file, autoreleased, not yet running; null with a
    // log line as above.
    Timeline* createTimeline(const std::string& filename);
    // The parsed description, or null with a log line as above.
    std::shared_ptr<const SceneDescription> getDescription(const std::string& filename);

    void purgeCache();
    size_t getCachedFileCount() const { return m_cache.size(); }

private:
    SceneReader() = default;

    struct CachedFile {
        std::shared_ptr<const SceneDescription> scene;
        std::shared_ptr<SceneFaultLog> faults;
    };
    // Null (and logged) when the file cannot be read or parsed.
    CachedFile* load(const std::string& filename, std::string& fullPath);

    std::unordered_map<std::string, CachedFile> m_cache;
    // Files whose nodes are being built, outermost first, to refuse a file
    // that includes itself.
    std::vector<std::string> m_building;
};

} // namespace engine
