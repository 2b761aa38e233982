/*
 * Works through a queue of texture rows one request at a time: load() fills it, startAsync()
 * requests the front, and the cache's callback enters asyncOver(), which pops the front and then
 * starts the next or ends in finish(). The front stays queued until it reports, so step() can name
 * it and ask for it again. Each request carries a number, and a callback whose number is no longer
 * the latest does nothing. The engine's default pixel format changes along the way and is put back
 * at the end.
 */
#include "foundation/TexturesMgr.h"

#include "foundation/GameNames.h"
#include "foundation/TableReader.h"

#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/Device.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {

TexturesMgr* s_instance = nullptr;

} // namespace

TexturesMgr* TexturesMgr::getInstance()
{
    if (s_instance == nullptr)
        s_instance = new TexturesMgr();
    return s_instance;
}

void TexturesMgr::reset()
{
    // The callback of a load in flight would reach the deleted manager.
    if (s_instance != nullptr && s_instance->m_busy)
        engine::TextureCache::getInstance()->unbindImageAsync(s_instance->m_queue.front().ID + ".png");
    delete s_instance;
    s_instance = nullptr;
}

TexturesMgr::TexturesMgr()
{
    TableReader::readRows("Textures.csv", [this](const Row& row) {
        TextureDef def{row["ID"], row["Type"], row["Format"]};
        m_table.push_back(def);
    });
}

engine::Texture2D::PixelFormat TexturesMgr::formatOf(const TextureDef& def)
{
    // An exact match, so the empty row of an unknown id falls to RGBA8888.
    return def.Format == "RGBA4444" ? engine::Texture2D::PixelFormat::RGBA4444
                                    : engine::Texture2D::PixelFormat::RGBA8888;
}

TexturesMgr::TextureDef TexturesMgr::getDef(const std::string& id) const
{
    for (const TextureDef& def : m_table)
        if (def.ID == id)
            return def;
    return TextureDef();
}

void TexturesMgr::load(const std::vector<std::string>& ids)
{
    m_savedFormat = engine::Texture2D::getDefaultAlphaPixelFormat();
    m_queue.clear();
    for (const std::string& id : ids) {
        m_queue.push_back(getDef(id));
        // The files decode side by side ahead of their turn; the queue still
        // asks for one texture at a time, each arriving on the frame after
        // its request.
        engine::TextureCache::getInstance()->prefetchImage(m_queue.back().ID + ".png", formatOf(m_queue.back()));
    }
    if (m_queue.empty()) {
        m_busy = false;
        ++m_request; // a load of an earlier list still in flight no longer counts
        finish();
    } else {
        startAsync();
    }
}

void TexturesMgr::startAsync()
{
    if (m_queue.empty())
        return;
    m_busy = true;
    m_elapsed = 0.0f;
    // A copy: the queue may change before this call is over.
    const TextureDef front = m_queue.front();
    engine::Texture2D::setDefaultAlphaPixelFormat(formatOf(front));
    const uint64_t request = ++m_request;
    engine::TextureCache::getInstance()->addImageAsync(front.ID + ".png", [this, request](engine::Texture2D*) {
        if (request == m_request)
            asyncOver();
    });
    engine::log("------  startAsync %s ------ ", front.ID.c_str());
}

void TexturesMgr::asyncOver()
{
    if (m_queue.empty())
        return;
    // Cleared before finish() can post, so a listener finds isBusy() false; startAsync() sets it
    // again when more is queued.
    m_busy = false;
    const TextureDef front = m_queue.front();
    if (front.Type == "plist")
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(front.ID + ".plist");
    m_queue.pop_front();
    if (m_queue.empty())
        finish();
    else
        startAsync();
}

void TexturesMgr::finish()
{
    // Restored before the post: a listener that calls load() at once would otherwise save the last
    // texture's format as the one to return to.
    engine::Texture2D::setDefaultAlphaPixelFormat(m_savedFormat);
    engine::log("------ all async finish ------");
    engine::NotificationCenter::getInstance()->postNotification(NOTIFICATION_RES_ASYNC_OVER);
}

void TexturesMgr::step(float dt)
{
    if (!m_busy)
        return;
    m_elapsed += dt;
    // Strictly more than the limit: with frames of 0.25 s the 40th brings the sum to 10.0 and does
    // nothing, the 41st acts at 10.25. startAsync() zeroes the time, so a texture that stays
    // silent brings the box back after another such wait.
    if (m_elapsed > STALL_SECONDS && !m_queue.empty()) {
        engine::Device::messageBox("loading error", m_queue.front().ID);
        engine::TextureCache::getInstance()->unbindAllImageAsync();
        startAsync();
    }
}
