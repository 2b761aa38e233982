/*
 * Runs the scene-preview tool on a scene file in which one node's name is not valid UTF-8, and
 * checks in the resulting picture that the node after it still gets its box.
 */
#include "RenderFixture.h"

using namespace engine;

namespace {

TEST_F(RenderTest, ScenePreviewBoxesEveryNodeAlsoAfterANameThatIsNotUtf8) {
    // A raw string does not interpret escapes, so it is closed around "\xe9" to put that single
    // byte into the file.
    writeText("odd.csb", R"({"root": {"type": "Node", "name": "Root", "size": [60, 40], "children": [
        {"type": "Node", "name": "caf)" "\xe9" R"(", "size": [20, 20]},
        {"type": "Node", "name": "After", "position": [30, 10], "size": [20, 20]}
    ]}})");
    ASSERT_EQ(runTool("scene-preview/scene-preview", "--boxes --background '#000000' " + assetPath("odd.csb") + " " +
                                                         assetPath("odd.png")),
              0)
        << toolErrors();
    Image picture;
    ASSERT_TRUE(picture.loadPNG(assetPath("odd.png")));
    // The left edge of After's box, at x 30, between image rows 10 and 30.
    Color4B edge = picture.pixel(30, 20);
    // The background is black, so this much green can only come from the drawn box.
    EXPECT_GT(edge.g, 60) << describe(edge);
}

} // namespace
