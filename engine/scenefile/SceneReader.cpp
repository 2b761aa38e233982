/*
 * Resolves a scene file name to a full path, parses the file on first use and hands out node
 * trees, timelines or the description itself from the cached result. All three public getters go
 * through load. createNode can re-enter itself through the builder's callback for nested files,
 * and the stack of files being built keeps that recursion finite. A description and its fault log
 * are shared pointers, so they can outlive their cache entry.
 */
#include "engine/scenefile/SceneReader.h"

#include "engine/base/Log.h"
#include "engine/nodes/Node.h"
#include "engine/platform/FileUtils.h"
#include "engine/scenefile/SceneFaultLog.h"
#include "engine/scenefile/SceneFileParser.h"
#include "engine/scenefile/SceneNodeBuilder.h"
#include "engine/scenefile/Timeline.h"

#include <algorithm>

namespace engine {

namespace {
// Nested files deeper than this are refused: no real screen needs it, and it
// bounds the recursion.
constexpr size_t kMaxNesting = 16;
} // namespace

// The reader is never deleted, so code that runs during program exit can still reach it.
SceneReader* SceneReader::getInstance() {
    static SceneReader* reader = new SceneReader();
    return reader;
}

// Sets fullPath as a second result, which createNode needs for its cycle check. The returned
// pointer refers into the cache: it survives later insertions, but not purgeCache.
SceneReader::CachedFile* SceneReader::load(const std::string& filename, std::string& fullPath) {
    FileUtils* files = FileUtils::getInstance();
    fullPath = files->fullPathForFilename(filename);
    if (fullPath.empty()) {
        log("scene file '%s': not found on the search paths", filename.c_str());
        return nullptr;
    }
    // Two spellings that resolve to one path share an entry.
    auto cached = m_cache.find(fullPath);
    if (cached != m_cache.end()) return &cached->second;

    std::vector<unsigned char> bytes = files->getDataFromFile(fullPath);
    if (bytes.empty()) {
        log("scene file '%s': empty or unreadable", filename.c_str());
        return nullptr;
    }
    // Failures are not cached, so a file that could not be read or parsed is tried again on the
    // next call.
    SceneFileParseResult parsed = SceneFileParser::parse(std::string(bytes.begin(), bytes.end()));
    if (!parsed.scene) {
        log("scene file '%s': %s", filename.c_str(), parsed.error.c_str());
        return nullptr;
    }
    CachedFile entry{parsed.scene, std::make_shared<SceneFaultLog>(filename)};
    // Parser warnings are reported on first load only, not each time the cached file is used.
    for (const std::string& warning : parsed.scene->warnings) entry.faults->report(warning);
    return &m_cache.emplace(fullPath, std::move(entry)).first->second;
}

std::shared_ptr<const SceneDescription> SceneReader::getDescription(const std::string& filename) {
    std::string fullPath;
    CachedFile* file = load(filename, fullPath);
    return file ? file->scene : nullptr;
}

Node* SceneReader::createNode(const std::string& filename) {
    std::string fullPath;
    CachedFile* file = load(filename, fullPath);
    if (!file) return nullptr;
    // Only files still under construction count: A including B including A is refused, while A
    // including B twice is fine, because B is popped in between.
    if (std::find(m_building.begin(), m_building.end(), fullPath) != m_building.end()) {
        file->faults->report("includes itself");
        return nullptr;
    }
    // With 16 files already open, the 17th is refused.
    if (m_building.size() >= kMaxNesting) {
        file->faults->report("nested more than " + std::to_string(kMaxNesting) + " files deep");
        return nullptr;
    }
    // Hold the entry's parts: a purge from inside the build must not pull them away.
    std::shared_ptr<const SceneDescription> scene = file->scene;
    std::shared_ptr<SceneFaultLog> faults = file->faults;
    m_building.push_back(fullPath);
    // Nested files come back through createNode, so they get the same cache, cycle check and depth
    // limit.
    SceneNodeBuilder builder(*faults, [this](const std::string& nested) { return createNode(nested); });
    Node* root = builder.build(scene->root);
    m_building.pop_back();
    return root;
}

// The pointer made here addresses the timeline part but owns the whole description, so no copy is
// needed.
Timeline* SceneReader::createTimeline(const std::string& filename) {
    std::string fullPath;
    CachedFile* file = load(filename, fullPath);
    if (!file) return nullptr;
    // The timeline shares the cached description, which outlives a purge.
    std::shared_ptr<const TimelineDescription> timeline(file->scene, &file->scene->timeline);
    return Timeline::create(timeline, file->faults);
}

// The next request for any file reads and parses it again.
void SceneReader::purgeCache() { m_cache.clear(); }

} // namespace engine
