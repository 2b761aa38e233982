// The decoded-image cache decides what to keep on the requests of the game
// alone, never on when a decode thread is done: a stage played twice from a
// fresh start decodes the same files in the same order.

#include "tools/zarbo-play/GamePlayer.h"

#include "engine/render/TextureCache.h"
#include "tests/foundation/FoundationTestFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Decodes = std::vector<engine::DecodedImageCache::DecodeRecord>;

// The files decoded while zarbo-play --stage `stage` plays.
Decodes playStage(int stage)
{
    PlayerOptions options;
    options.resourceDir = test::gameResourceDir();
    options.walkthroughDir = test::sourcePath("assets/walkthroughs");
    options.stage = stage;
    const Decodes& all = engine::TextureCache::getInstance()->getDecodedImages().getDecodes();
    const size_t before = all.size();
    GamePlayer player(options);
    EXPECT_EQ(player.run(), GamePlayer::PASSED) << "stage " << stage;
    return Decodes(all.begin() + static_cast<long>(before), all.end());
}

TEST(DecodeOrderTest, AStagePlayedTwiceDecodesTheSameFilesInTheSameOrder)
{
    // Stage 19 loads the most pictures: ten atlases after the menu's and
    // the map's, more than the cache keeps.
    const Decodes first = playStage(19);
    const Decodes second = playStage(19);
    ASSERT_GT(first.size(), 10u);
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(second[i].fullPath, first[i].fullPath) << "decode " << i;
}

} // namespace
