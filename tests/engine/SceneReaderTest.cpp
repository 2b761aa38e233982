/*
 * Writes scene files into the fixture's temporary folder, has the reader build them and checks the
 * live nodes. A file is parsed on first use and its description cached; each build then makes new
 * nodes from it until purgeCache. A file that cannot be read gives null, while a fault in one part
 * leaves a named node in place and writes to the log. Cache and log outlast a single call, so the
 * order of writing, building, purging and clearing the log matters in these tests.
 */
#include "SceneFileFixture.h"

#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/LayoutPass.h"
#include "engine/scenefile/BoneNode.h"
#include "engine/scenefile/SkeletonNode.h"

using namespace engine;

namespace {

class SceneReaderTest : public SceneFileTest {};

// Depth first below the root, each child before its own subtree. The root is not compared, and
// null means that the name does not occur.
Node* findByName(Node* root, const std::string& name) {
    for (Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (Node* below = findByName(child, name)) return below;
    }
    return nullptr;
}

TEST_F(SceneReaderTest, BuildsTheTreeWithItsProperties) {
    writeFile("tree.csb", R"({ "root": { "name": "Root", "size": [400, 200], "children": [
        { "name": "Plain", "tag": 9, "position": [10, 20], "anchor": [0.5, 1], "size": [30, 40], "scale": [2, -1],
          "rotation": 30, "visible": false, "opacity": 100, "color": [10, 20, 30], "cascadeOpacity": true,
          "cascadeColor": true },
        { "type": "Layer", "name": "Layer", "position": [5, 5] },
        { "type": "LayerColor", "name": "Dim", "color": [0, 0, 0], "opacity": 160, "size": [400, 200] },
        { "name": "Top", "zOrder": 5 },
        { "name": "Bottom", "zOrder": -1, "children": [ { "name": "Grandchild" } ] },
        { "type": "Label", "name": "Caption", "text": "Hello", "fontSize": 30, "textArea": [200, 0], "hAlign": "right" },
        { "type": "ParticleSystem", "name": "Sparks", "file": "sparks.plist", "positionType": "grouped" }
    ] } })");
    // Has to exist before createNode, because the particle file is loaded while the tree is being
    // built. Its content is JSON in spite of the extension.
    writeFile("sparks.plist", R"({ "totalParticles": 7 })");
    Node* root = reader()->createNode("tree.csb");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getName(), "Root");
    EXPECT_EQ(root->getContentSize(), Size(400, 200));

    Node* plain = root->getChildByName("Plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->getTag(), 9);
    EXPECT_EQ(plain->getPosition(), Vec2(10, 20));
    EXPECT_EQ(plain->getAnchorPoint(), Vec2(0.5f, 1));
    EXPECT_EQ(plain->getContentSize(), Size(30, 40));
    EXPECT_FLOAT_EQ(plain->getScaleX(), 2);
    EXPECT_FLOAT_EQ(plain->getScaleY(), -1);
    EXPECT_FLOAT_EQ(plain->getRotation(), 30);
    EXPECT_FALSE(plain->isVisible());
    EXPECT_EQ(plain->getOpacity(), 100);
    EXPECT_EQ(plain->getColor(), Color3B(10, 20, 30));
    EXPECT_TRUE(plain->isCascadeOpacityEnabled());
    EXPECT_TRUE(plain->isCascadeColorEnabled());

    auto* layer = dynamic_cast<Layer*>(root->getChildByName("Layer"));
    ASSERT_TRUE(layer);
    // The file gives this layer no anchor setting and no size: the flag comes from the node type,
    // and the size falls back to the window's. "Dim" below states its own size instead.
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(layer->getContentSize(), director()->getWinSize());
    auto* dim = dynamic_cast<LayerColor*>(root->getChildByName("Dim"));
    ASSERT_TRUE(dim);
    EXPECT_EQ(dim->getOpacity(), 160);
    EXPECT_EQ(dim->getColor(), Color3B(0, 0, 0));

    // Draw order follows the z-orders, ties in file order.
    std::vector<std::string> order;
    // Read straight after loading, with nothing drawn in between, so the reader must hand over
    // children that are already sorted. "Top" with 5 moves behind everything and "Bottom" with -1
    // to the front, whatever their place in the file.
    for (Node* child : root->getChildren()) order.push_back(child->getName());
    EXPECT_EQ(order, (std::vector<std::string>{"Bottom", "Plain", "Layer", "Dim", "Caption", "Sparks", "Top"}));
    EXPECT_EQ(root->getChildByName("Top")->getLocalZOrder(), 5);
    // Checks that a child is kept when its parent is moved by the sorting.
    EXPECT_TRUE(findByName(root, "Grandchild"));

    auto* caption = dynamic_cast<Label*>(root->getChildByName("Caption"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->getString(), "Hello");
    EXPECT_FLOAT_EQ(caption->getSystemFontSize(), 30);
    EXPECT_EQ(caption->getDimensions(), Size(200, 0));
    EXPECT_EQ(caption->getHorizontalAlignment(), TextHAlignment::RIGHT);
    // No anchor is given in the file, so this is the label's own centred default; loading must not
    // overwrite it with the lower left corner.
    EXPECT_EQ(caption->getAnchorPoint(), Vec2(0.5f, 0.5f));
    auto* sparks = dynamic_cast<ParticleSystem*>(root->getChildByName("Sparks"));
    ASSERT_TRUE(sparks);
    EXPECT_EQ(sparks->getTotalParticles(), 7);
    EXPECT_EQ(sparks->getPositionType(), ParticlePositionType::GROUPED);
    // The file has no faults, so a line here would mean that the reader complained about a valid
    // property.
    EXPECT_EQ(Log::lines().size(), 0u);
}

// The two pictures differ in where they live and in size: hero.png is a 20 x 10 frame in the
// cache, pic.png an 8 x 6 file on disk. The size or resource type of a node therefore shows which
// one it was given.
TEST_F(SceneReaderTest, PicturesAndWidgetsTakeTheirProperties) {
    addFrame("hero.png", 20, 10);
    ASSERT_TRUE(Image(8, 6, Color4B::WHITE).savePNG(m_dir.path() + "/pic.png"));
    writeFile("widgets.csb", R"({ "root": { "name": "Root", "children": [
        { "type": "Sprite", "name": "FromFrame", "image": "hero.png", "flipX": true },
        { "type": "Sprite", "name": "FromFile", "image": "pic.png", "flipY": true },
        { "type": "Sprite", "name": "Missing", "image": "none.png" },
        { "type": "Panel", "name": "Panel", "size": [50, 40], "backgroundColor": [1, 2, 3], "backgroundOpacity": 90,
          "backgroundImage": "pic.png", "scale9": true, "clipping": true, "touchEnabled": true },
        { "type": "ScrollView", "name": "List", "size": [100, 200], "innerSize": [100, 600], "direction": "vertical",
          "scrollBar": false, "children": [ { "name": "Row", "size": ["100%", "10%"] } ] },
        { "type": "PageView", "name": "Pages", "size": [300, 200], "children": [
          { "type": "Layout", "name": "Page1" }, { "type": "Layout", "name": "Page2" }, { "name": "Stray" } ] },
        { "type": "Button", "name": "Go", "normal": "hero.png", "pressed": "pic.png", "title": "Go", "titleSize": 28,
          "titleColor": [9, 8, 7], "titleFont": "Arial", "enabled": false, "scale9": true, "size": [120, 50] },
        { "type": "Text", "name": "Says", "text": "Hello", "fontSize": 22, "textArea": [300, 40], "hAlign": "center",
          "vAlign": "bottom", "touchEnabled": true },
        { "type": "ImageView", "name": "Picture", "image": "hero.png" },
        { "type": "LoadingBar", "name": "Bar", "image": "pic.png", "percent": 40, "direction": "right" }
    ] } })");
    Node* root = reader()->createNode("widgets.csb");
    ASSERT_TRUE(root);

    auto* fromFrame = dynamic_cast<Sprite*>(root->getChildByName("FromFrame"));
    auto* fromFile = dynamic_cast<Sprite*>(root->getChildByName("FromFile"));
    auto* missing = dynamic_cast<Sprite*>(root->getChildByName("Missing"));
    ASSERT_TRUE(fromFrame && fromFile && missing);
    EXPECT_EQ(fromFrame->getContentSize(), Size(20, 10));
    EXPECT_TRUE(fromFrame->isFlippedX());
    EXPECT_EQ(fromFrame->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(fromFile->getContentSize(), Size(8, 6));
    EXPECT_TRUE(fromFile->isFlippedY());
    EXPECT_EQ(missing->getMissingName(), "none.png");  // still a sprite: the code may give it a frame
    // The message names the file and the full node path, so the bad entry can be found in the
    // scene file.
    EXPECT_TRUE(Log::contains("scene file 'widgets.csb': node 'Root/Missing': no sprite frame or image file 'none.png'"));

    auto* panel = dynamic_cast<ui::Layout*>(root->getChildByName("Panel"));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getBackGroundColorType(), ui::Layout::BackGroundColorType::SOLID);
    EXPECT_EQ(panel->getBackGroundColor(), Color3B(1, 2, 3));
    EXPECT_EQ(panel->getBackGroundColorOpacity(), 90);
    EXPECT_EQ(panel->getBackGroundImageFile(), "pic.png");
    // The file does not say where a picture comes from. A name found on disk gives LOCAL, while
    // one registered as a sprite frame gives PLIST, as for "Picture" further down.
    EXPECT_EQ(panel->getBackGroundImageResType(), ui::Widget::TextureResType::LOCAL);
    EXPECT_TRUE(panel->isBackGroundImageScale9Enabled());
    EXPECT_TRUE(panel->isClippingEnabled());
    EXPECT_TRUE(panel->isTouchEnabled());
    // A panel defaults to the lower left corner, unlike the sprites above, which are centred.
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0, 0));

    auto* list = dynamic_cast<ui::ScrollView*>(root->getChildByName("List"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getDirection(), ui::ScrollView::Direction::VERTICAL);
    EXPECT_EQ(list->getInnerContainerSize(), Size(100, 600));
    Node* row = list->getInnerContainer()->getChildByName("Row");
    ASSERT_TRUE(row);  // children go into the inner container and size against it
    // 100% of the inner width 100 and 10% of the inner height 600 give 100 x 60. Measured against
    // the visible height of 200, the row would be 20 high.
    EXPECT_EQ(row->getContentSize(), Size(100, 60));

    auto* pages = dynamic_cast<ui::PageView*>(root->getChildByName("Pages"));
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->getPageCount(), 2u);
    EXPECT_EQ(pages->getPage(1)->getName(), "Page2");
    // The plain node does not count as a page, but it stays somewhere in the tree, so code that
    // looks it up by name still finds it. The search goes deep because its exact parent is not
    // part of the rule.
    EXPECT_TRUE(findByName(pages, "Stray"));
    EXPECT_TRUE(Log::contains("node 'Root/Pages/Stray': a page must be a Layout"));

    auto* go = dynamic_cast<ui::Button*>(root->getChildByName("Go"));
    ASSERT_TRUE(go);
    EXPECT_EQ(go->getNormalFile(), "hero.png");
    EXPECT_EQ(go->getPressedFile(), "pic.png");
    EXPECT_EQ(go->getTitleText(), "Go");
    EXPECT_FLOAT_EQ(go->getTitleFontSize(), 28);
    EXPECT_EQ(go->getTitleFontName(), "Arial");
    EXPECT_EQ(go->getTitleColor(), Color3B(9, 8, 7));
    EXPECT_FALSE(go->isEnabled());
    EXPECT_TRUE(go->isScale9Enabled());
    // Without scale-9 the picture would set the size, as it does for "Picture" and "Bar" below,
    // which state none; here hero.png is just 20 x 10.
    EXPECT_EQ(go->getContentSize(), Size(120, 50));  // scale-9 keeps the size given
    auto* says = dynamic_cast<ui::Text*>(root->getChildByName("Says"));
    ASSERT_TRUE(says);
    EXPECT_EQ(says->getString(), "Hello");
    EXPECT_FLOAT_EQ(says->getFontSize(), 22);
    EXPECT_EQ(says->getContentSize(), Size(300, 40));
    EXPECT_EQ(says->getTextHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_EQ(says->getTextVerticalAlignment(), TextVAlignment::BOTTOM);
    EXPECT_TRUE(says->isTouchEnabled());
    auto* picture = dynamic_cast<ui::ImageView*>(root->getChildByName("Picture"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getTextureFile(), "hero.png");
    EXPECT_EQ(picture->getTextureResType(), ui::Widget::TextureResType::PLIST);
    EXPECT_EQ(picture->getContentSize(), Size(20, 10));
    auto* bar = dynamic_cast<ui::LoadingBar*>(root->getChildByName("Bar"));
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->getPercent(), 40);
    EXPECT_EQ(bar->getDirection(), ui::LoadingBar::Direction::RIGHT);
    // The full picture size, not 40% of it: the percentage changes what is shown, not the content
    // size.
    EXPECT_EQ(bar->getContentSize(), Size(8, 6));
}

TEST_F(SceneReaderTest, PercentSizesAndPositionsFollowTheLayoutPass) {
    writeFile("percent.csb", R"({ "root": { "name": "Root", "size": ["50%", 300], "children": [
        { "name": "Panel", "size": ["50%", "100%"], "position": ["25%", 10], "children": [
          { "name": "Inner", "size": ["100%", 20], "position": ["50%", "50%"] } ] } ] } })");
    Node* root = reader()->createNode("percent.csb");
    ASSERT_TRUE(root);
    // As loaded: the root's percent has nothing to refer to, so its width stays 0.
    EXPECT_EQ(root->getContentSize(), Size(0, 300));
    Node* panel = root->getChildByName("Panel");
    Node* inner = panel->getChildByName("Inner");
    // Percents are worked out against the parent while loading: 50% of width 0 is 0, and 100% of
    // height 300 is 300.
    EXPECT_EQ(panel->getContentSize(), Size(0, 300));
    // 50% of the panel's 0 x 300, which gives (0, 150).
    EXPECT_EQ(inner->getPosition(), Vec2(0, 150));

    // The code sizes the root and lays the tree out: percents follow, points stay.
    ui::LayoutPass::applyWithSize(root, Size(1000, 600));
    EXPECT_EQ(panel->getContentSize(), Size(500, 600));
    // 25% of 1000 is 250, while the 10 was written in points and does not scale with the height.
    EXPECT_EQ(panel->getPosition(), Vec2(250, 10));
    // 100% of the panel's new width 500; the height of 20 was given in points.
    EXPECT_EQ(inner->getContentSize(), Size(500, 20));
    // Half of 500 x 600.
    EXPECT_EQ(inner->getPosition(), Vec2(250, 300));
}

// A nested file's root takes the place of the File node. Properties written on the File node win
// over those in the nested file, and those left out keep the nested value.
TEST_F(SceneReaderTest, NestedFileTakesTheOuterNameAndGivenProperties) {
    writeFile("inner.csb", R"({ "root": { "name": "InnerRoot", "position": [1, 2], "scale": 3, "opacity": 50,
        "children": [ { "name": "Part" } ] } })");
    writeFile("outer.csb", R"({ "root": { "name": "Root", "children": [
        { "type": "File", "name": "Instance", "file": "inner.csb", "position": [100, 200],
          "children": [ { "name": "Added" } ] },
        { "type": "File", "name": "Second", "file": "inner.csb" } ] } })");
    Node* root = reader()->createNode("outer.csb");
    ASSERT_TRUE(root);
    Node* instance = root->getChildByName("Instance");
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->getPosition(), Vec2(100, 200));  // given here
    EXPECT_FLOAT_EQ(instance->getScale(), 3);             // kept from the nested file
    EXPECT_EQ(instance->getOpacity(), 50);
    // Children from the nested file come first, and those written on the File node are added after
    // them.
    ASSERT_EQ(instance->getChildrenCount(), 2u);
    EXPECT_EQ(instance->getChildren().at(0)->getName(), "Part");
    EXPECT_EQ(instance->getChildren().at(1)->getName(), "Added");
    // Each instance is a fresh tree.
    Node* second = root->getChildByName("Second");
    ASSERT_TRUE(second);
    // This entry gives no position, so the nested file's own applies. It also shows that the
    // override for "Instance" did not change the shared description.
    EXPECT_EQ(second->getPosition(), Vec2(1, 2));
    EXPECT_NE(second->getChildByName("Part"), instance->getChildByName("Part"));
    // One entry per file, not per use: outer.csb and inner.csb, although the latter was built
    // twice.
    EXPECT_EQ(reader()->getCachedFileCount(), 2u);
}

TEST_F(SceneReaderTest, FilesThatCannotBeReadGiveNullAndALogLine) {
    // The comma is missing after "a". The second line starts with a space, so the unexpected key
    // stands in column 2, the place named in the expected message.
    writeFile("syntax.csb", "{ \"root\": { \"name\": \"a\" \n \"x\": 1 } }");
    // An empty file gets a message of its own from the reader, whereas the parser alone calls
    // empty text a syntax error.
    writeFile("empty.csb", "");
    writeFile("noroot.csb", "{ \"version\": 1 }");
    struct Case {
        const char* file;
        const char* log;
    } cases[] = {
        {"missing.csb", "scene file 'missing.csb': not found"},
        {"syntax.csb", "scene file 'syntax.csb': syntax error: Line 2, Column 2: Missing ','"},
        {"empty.csb", "scene file 'empty.csb': empty or unreadable"},
        {"noroot.csb", "scene file 'noroot.csb': no 'root' node"},
    };
    for (const Case& c : cases) {
        Log::clear();
        EXPECT_EQ(reader()->createNode(c.file), nullptr) << c.file;
        EXPECT_EQ(reader()->createTimeline(c.file), nullptr) << c.file;
        // Once for createNode and once for createTimeline. A file that fails is reported on each
        // attempt, unlike a fault inside a usable file, which is told once.
        EXPECT_EQ(Log::count(c.log), 2u) << c.file;
    }
    // Failures are not cached, so a file that is repaired can be loaded without a purge.
    EXPECT_EQ(reader()->getCachedFileCount(), 0u);
}

TEST_F(SceneReaderTest, BadPartsKeepTheirNamedNodesAndLogOnce) {
    // Names itself as a nested file. Without a stop, building it would never end.
    writeFile("self.csb", R"({ "root": { "name": "Self", "children": [
        { "type": "File", "name": "Again", "file": "self.csb" } ] } })");
    writeFile("parts.csb", R"({ "root": { "name": "Root", "children": [
        { "type": "Gadget", "name": "Odd", "children": [ { "name": "UnderOdd" } ] },
        { "type": "File", "name": "Gone", "file": "nowhere.csb", "position": [7, 8] },
        { "type": "File", "name": "Loop", "file": "self.csb" },
        { "type": "ParticleSystem", "name": "NoSparks", "file": "none.plist" } ] } })");
    // The second round builds from the cached description and must give the same named nodes
    // without repeating the log lines counted below.
    for (int round = 0; round < 2; ++round) {
        Node* root = reader()->createNode("parts.csb");
        ASSERT_TRUE(root);
        const char* names[] = {"Odd", "UnderOdd", "Gone", "Loop", "Again", "NoSparks"};
        for (const char* name : names) EXPECT_TRUE(findByName(root, name)) << name;
        EXPECT_EQ(root->getChildByName("Gone")->getPosition(), Vec2(7, 8));
        // The loop is cut the first time the file meets itself, so "Again" exists as an empty
        // node.
        EXPECT_EQ(root->getChildByName("Loop")->getChildByName("Again")->getChildrenCount(), 0u);
    }
    // Each fault once, although the file was built twice.
    EXPECT_EQ(Log::count("scene file 'parts.csb': node 'Root/Odd': unknown type 'Gadget'"), 1u);
    EXPECT_EQ(Log::count("node 'Root/Gone': nested file 'nowhere.csb' could not be built"), 1u);
    // One cause gives two lines: this one from the file that includes itself, and the next from
    // the node left without its content.
    EXPECT_EQ(Log::count("scene file 'self.csb': includes itself"), 1u);
    EXPECT_EQ(Log::count("node 'Self/Again': nested file 'self.csb' could not be built"), 1u);
    EXPECT_EQ(Log::count("node 'Root/NoSparks': particle file 'none.plist' could not be loaded"), 1u);

    // A purge forgets both the parsed files and the faults already told.
    reader()->purgeCache();
    EXPECT_EQ(reader()->getCachedFileCount(), 0u);
    // Cleared after the purge, so that the count below sees just the messages of the new build.
    Log::clear();
    ASSERT_TRUE(reader()->createNode("parts.csb"));
    // The count is 1 again because the told faults were forgotten along with the parsed file.
    EXPECT_EQ(Log::count("unknown type 'Gadget'"), 1u);
}

TEST_F(SceneReaderTest, CacheServesTheParsedFileUntilPurged) {
    writeFile("cached.csb", R"({ "root": { "name": "First" } })");
    EXPECT_EQ(reader()->createNode("cached.csb")->getName(), "First");
    writeFile("cached.csb", R"({ "root": { "name": "Second" } })");
    // The text on disk has changed, but the reader does not look at the file again while it holds
    // a description. Code that rewrites a scene file has to purge before loading it.
    EXPECT_EQ(reader()->createNode("cached.csb")->getName(), "First");
    reader()->purgeCache();
    EXPECT_EQ(reader()->createNode("cached.csb")->getName(), "Second");
}

TEST_F(SceneReaderTest, SkeletonBonesShowOneSkinEach) {
    writeFile("hero.csb", R"({ "root": { "type": "Skeleton", "name": "Hero", "children": [
        { "type": "Bone", "name": "Body", "skin": "Sailor", "skins": [ { "name": "Plain" }, { "name": "Sailor" } ],
          "children": [ { "type": "Bone", "name": "Arm", "skins": [ { "name": "Plain" }, { "name": "Sailor" } ],
            "children": [ { "type": "Bone", "name": "Hand" } ] } ] },
        { "type": "Bone", "name": "Scarf", "skins": [ { "name": "Scarf" } ] } ] } })");
    auto* hero = dynamic_cast<SkeletonNode*>(reader()->createNode("hero.csb"));
    ASSERT_TRUE(hero);
    std::vector<std::string> bones;
    for (BoneNode* bone : hero->getAllSubBones()) bones.push_back(bone->getName());
    // Depth first, a bone before its sub-bones: "Arm" and its "Hand" follow "Body" before the next
    // branch, "Scarf". Skins are not bones and do not appear.
    EXPECT_EQ(bones, (std::vector<std::string>{"Body", "Arm", "Hand", "Scarf"}));

    BoneNode* body = hero->getBoneNode("Body");
    // "Arm" sits below "Body", so the lookup has to reach beyond the skeleton's direct children.
    BoneNode* arm = hero->getBoneNode("Arm");
    ASSERT_TRUE(body && arm);
    // "skin" picks the shown one, else the first.
    ASSERT_EQ(body->getVisibleSkins().size(), 1u);
    EXPECT_EQ(body->getVisibleSkins()[0]->getName(), "Sailor");
    EXPECT_EQ(arm->getVisibleSkins()[0]->getName(), "Plain");
    // Skins come before sub-bones among the bone's children.
    EXPECT_EQ(arm->getChildren().at(0)->getName(), "Plain");
    // The two skins take places 0 and 1, so the first sub-bone is at 2. Hidden skins stay in the
    // tree and count towards the index.
    EXPECT_EQ(arm->getChildren().at(2)->getName(), "Hand");
}

} // namespace
