// Renders a 1136 x 640 scene of 300 sprites (a full-screen background, then
// sprites of 32 to 160 pixels, rotated, scaled, faded, flipped, some tinted)
// to an image, frame after frame, and prints the milliseconds per frame.
#include "engine/base/Director.h"
#include "engine/base/Random.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace engine;

namespace {

const int kWidth = 1136;
const int kHeight = 640;
const int kSprites = 300;
const int kFrames = 120;

// A 512 x 512 atlas of sixteen 128 x 128 discs with soft edges, each its own
// colour, so sprites blend alpha like real art does.
Texture2D* makeAtlas() {
    Image atlas(512, 512);
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            // Cells are numbered row by row, four to a row: the pixel at x 300, y 200 is in row 1,
            // column 2, so in cell 6.
            int cell = (y / 128) * 4 + x / 128;
            double dx = (x % 128) - 63.5, dy = (y % 128) - 63.5;
            // Full alpha up to 58 pixels from the middle, none from 64 on, a linear ramp between:
            // 61 pixels gives 0.5.
            double alpha = std::clamp((64.0 - std::sqrt(dx * dx + dy * dy)) / 6.0, 0.0, 1.0);
            // Cell 15 gives red 235 and green 90, so those two fit a byte as they are; blue would
            // reach 1005 and needs the remainder, 237.
            atlas.setPixel(x, y, Color4B(static_cast<uint8_t>(40 + cell * 13), static_cast<uint8_t>(255 - cell * 11),
                                         static_cast<uint8_t>((cell * 67) % 256), static_cast<uint8_t>(alpha * 255)));
        }
    }
    return TextureCache::getInstance()->addImage(atlas, "bench-atlas");
}

// The background counts as one of the kSprites but is left out of `sprites`, so the caller gets
// 299 sprites to turn and the background stays still.
Scene* makeScene(Texture2D* atlas, std::vector<Sprite*>& sprites) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(30, 40, 60, 255), kWidth, kHeight));
    Image backdrop(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            backdrop.setPixel(x, y, Color4B(static_cast<uint8_t>(x * 255 / kWidth), static_cast<uint8_t>(y * 255 / kHeight), 128, 255));
    Sprite* background = Sprite::createWithTexture(Texture2D::createWithImage(backdrop));
    background->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    scene->addChild(background);
    for (int i = 1; i < kSprites; ++i) {
        int cell = static_cast<int>(Random::uniform(16));
        Sprite* sprite = Sprite::createWithSpriteFrame(
            SpriteFrame::createWithTexture(atlas, Rect((cell % 4) * 128.0f, (cell / 4) * 128.0f, 128, 128)));
        sprite->setPosition(static_cast<float>(Random::uniform(kWidth)), static_cast<float>(Random::uniform(kHeight)));
        // A draw of 50 gives a scale of 0.75, so the 128-pixel cell is shown 96 pixels wide.
        sprite->setScale(0.25f + (Random::uniform(100)) / 100.0f);
        sprite->setRotation(static_cast<float>(Random::uniform(360)));
        sprite->setOpacity(static_cast<uint8_t>(128 + Random::uniform(128)));
        sprite->setFlippedX(i % 5 == 0);
        if (i % 7 == 0) sprite->setColor(Color3B(255, 200, 120));
        scene->addChild(sprite, static_cast<int>(Random::uniform(4)));
        sprites.push_back(sprite);
    }
    return scene;
}

} // namespace

int main() {
    // Must come before makeScene, which draws cells, positions, scales and angles from this
    // generator; a fixed seed keeps the workload comparable between runs.
    Random::seed(7);
    Texture2D* atlas = makeAtlas();
    std::vector<Sprite*> sprites;
    Scene* scene = makeScene(atlas, sprites);
    // `sprites` holds plain pointers, so the scene has to outlive the loop; the release after the
    // printout gives this reference back.
    scene->retain();

    // Wall time, and the thread's processor time, which other processes on a
    // busy machine disturb less.
    std::vector<double> millis;
    double cpuMillis = 0;
    size_t checksum = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Turning the sprites stays outside both timed spans. Over 120 frames each sprite makes
        // half a turn.
        for (Sprite* sprite : sprites) sprite->setRotation(sprite->getRotation() + 1.5f);
        timespec cpuStart{}, cpuStop{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuStart);
        auto start = std::chrono::steady_clock::now();
        // `image` lives to the end of the loop body, so freeing its pixels is not timed either.
        Image image = Renderer::render(scene, kWidth, kHeight, Color4B(0, 0, 0, 255));
        auto stop = std::chrono::steady_clock::now();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuStop);
        millis.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
        // The nanosecond part may be negative when a second turns over: from 1.9 s to 2.1 s gives
        // 1000 - 800 = 200 ms.
        cpuMillis += (cpuStop.tv_sec - cpuStart.tv_sec) * 1e3 + (cpuStop.tv_nsec - cpuStart.tv_nsec) / 1e6;
        // Using a pixel of every frame gives the rendering a visible result; the last frame reads
        // x 833, y 357.
        checksum += image.pixel(frame * 7 % kWidth, frame * 3 % kHeight).r;
    }
    // The median, minimum and maximum below are read by position, so they need the sorted order.
    std::sort(millis.begin(), millis.end());
    double total = 0;
    for (double m : millis) total += m;
    std::printf("render: %dx%d, %d sprites, %d frames: mean %.2f ms/frame, median %.2f, min %.2f, max %.2f;"
                " processor %.2f ms/frame (checksum %zu)\n",
                kWidth, kHeight, kSprites, kFrames, total / kFrames, millis[kFrames / 2], millis.front(),
                millis.back(), cpuMillis / kFrames, checksum);
    scene->release();
    Director::getInstance()->reset();
    return 0;
}
