/*
 * Builds a small tree of bones under a skeleton and checks how bones are listed and found, and how
 * their skins are switched. Each test starts from a new tree in which every bone shows its first
 * skin. Skins are compared by name through one helper, except where two skins of a bone share a
 * name and only the pointers can tell them apart.
 */
#include "EngineTestFixture.h"

#include "engine/scenefile/BoneNode.h"
#include "engine/scenefile/SkeletonNode.h"

using namespace engine;

namespace {

class SkeletonTest : public EngineTest {
protected:
    // Skeleton > Body (skins Plain, Sailor) > Arm (skins Plain, Sailor, Plain) > Hand (skin Plain);
    // Body > Scarf (skin Scarf).
    void SetUp() override {
        EngineTest::SetUp();
        m_skeleton = SkeletonNode::create();
        BoneNode* body = addBone(m_skeleton, "Body", {"Plain", "Sailor"});
        BoneNode* arm = addBone(body, "Arm", {"Plain", "Sailor", "Plain"});
        addBone(arm, "Hand", {"Plain"});
        addBone(body, "Scarf", {"Scarf"});
    }

    // Gives the bone one plain node per name and displays just the first, then hangs the bone
    // under parent, which may be the skeleton or another bone. The order of skins is kept and
    // matters to the tests on duplicate names.
    BoneNode* addBone(Node* parent, const std::string& name, const std::vector<std::string>& skins) {
        BoneNode* bone = BoneNode::create();
        bone->setName(name);
        for (size_t i = 0; i < skins.size(); ++i) {
            Node* skin = Node::create();
            skin->setName(skins[i]);
            bone->addSkin(skin, i == 0);
        }
        parent->addChild(bone);
        return bone;
    }

    // Names follow the order in which the skins were added, not the order in which they were
    // displayed.
    std::vector<std::string> shown(const BoneNode* bone) {
        std::vector<std::string> names;
        for (Node* skin : bone->getVisibleSkins()) names.push_back(skin->getName());
        return names;
    }

    SkeletonNode* m_skeleton = nullptr;
};

TEST_F(SkeletonTest, ListsEveryBoneAtAnyDepth) {
    std::vector<std::string> names;
    for (BoneNode* bone : m_skeleton->getAllSubBones()) names.push_back(bone->getName());
    // A parent comes before its children and a whole branch before the next sibling, so Hand is
    // listed ahead of Scarf.
    EXPECT_EQ(names, (std::vector<std::string>{"Body", "Arm", "Hand", "Scarf"}));
    BoneNode* body = m_skeleton->getBoneNode("Body");
    ASSERT_TRUE(body);
    // Direct children only, Arm and Scarf. The full list below adds Hand, and neither counts Body
    // itself.
    EXPECT_EQ(body->getChildBones().size(), 2u);
    EXPECT_EQ(body->getAllSubBones().size(), 3u);
    EXPECT_EQ(m_skeleton->getBoneNode("Nobody"), nullptr);
}

TEST_F(SkeletonTest, DisplayingASkinHidesTheBonesOtherSkins) {
    BoneNode* body = m_skeleton->getBoneNode("Body");
    BoneNode* arm = m_skeleton->getBoneNode("Arm");
    EXPECT_EQ(shown(body), (std::vector<std::string>{"Plain"}));

    EXPECT_TRUE(body->displaySkin("Sailor"));
    EXPECT_EQ(shown(body), (std::vector<std::string>{"Sailor"}));
    EXPECT_EQ(shown(arm), (std::vector<std::string>{"Plain"}));  // one bone at a time

    // A name the bone lacks changes nothing.
    EXPECT_FALSE(body->displaySkin("Robot"));
    EXPECT_EQ(shown(body), (std::vector<std::string>{"Sailor"}));

    // Two skins of one name: the first is shown.
    arm->displaySkin("Sailor");
    // Arm was switched to Sailor first so that this call has something to change. Its skins are
    // Plain, Sailor, Plain, and just the one at index 0 may appear.
    EXPECT_TRUE(arm->displaySkin("Plain"));
    ASSERT_EQ(arm->getVisibleSkins().size(), 1u);
    EXPECT_EQ(arm->getVisibleSkins()[0], arm->getSkins().at(0));

    // Without hiding, the others keep what they show.
    arm->displaySkin("Sailor", false);
    // Plain at index 0 stays visible next to Sailor, while the second Plain remains hidden.
    EXPECT_EQ(shown(arm), (std::vector<std::string>{"Plain", "Sailor"}));
}

TEST_F(SkeletonTest, SkeletonWideSkinChangeSkipsBonesWithoutIt) {
    // The result is the number of bones that had the skin, here Body and Arm. Hand and Scarf lack
    // it and must keep their own skin instead of going blank.
    EXPECT_EQ(m_skeleton->displaySkin("Sailor"), 2);
    EXPECT_EQ(shown(m_skeleton->getBoneNode("Body")), (std::vector<std::string>{"Sailor"}));
    EXPECT_EQ(shown(m_skeleton->getBoneNode("Arm")), (std::vector<std::string>{"Sailor"}));
    EXPECT_EQ(shown(m_skeleton->getBoneNode("Hand")), (std::vector<std::string>{"Plain"}));
    EXPECT_EQ(shown(m_skeleton->getBoneNode("Scarf")), (std::vector<std::string>{"Scarf"}));
}

} // namespace
