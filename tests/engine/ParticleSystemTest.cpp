/*
 * Checks particle emitters from two sides: how settings are read from JSON text or set in code,
 * and how particles are then emitted, moved and removed as time passes. The fixture points the
 * shared file utilities at a temporary folder, so a file test writes its own small input and loads
 * it by name. Simulation tests start from stillConfig, change a few fields, attach the emitter to
 * the running scene and advance the director before looking at counts or positions.
 */
#include "EngineTestFixture.h"
#include "tests/engine/TempDir.h"

#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/FileUtils.h"

using namespace engine;

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Replaces the search paths, so plain names such as "fire.plist" resolve to the temporary
        // folder. FileUtils is a singleton, which is why TearDown resets it.
        FileUtils::getInstance()->setSearchPaths({m_dir.path()});
        m_scene = Scene::create();
        director()->runWithScene(m_scene);
        // Lets a frame pass so that the scene is in place before a test adds an emitter to it.
        ticks(1);
    }
    void TearDown() override {
        FileUtils::getInstance()->reset();
        EngineTest::TearDown();
    }

    // A still emitter: particles stay where they are born unless asked.
    static ParticleConfig stillConfig() {
        // A life of 10 seconds outlasts the runs of the tests that leave it unchanged, so no
        // particle dies there and the counts show emission alone. Fields not set here keep the
        // defaults of ParticleConfig.
        ParticleConfig config;
        config.totalParticles = 100;
        config.emissionRate = 60;
        config.life = 10;
        return config;
    }

    test::TempDir m_dir;
    Scene* m_scene = nullptr;
};

TEST_F(ParticleSystemTest, FileKeysOverrideTheDefaults) {
    m_dir.writeFile("fire.plist", R"({
        "duration": 2.5, "totalParticles": 30, "emissionRate": 12, "life": 0.5,
        "gravity": [0, -50], "positionType": "grouped", "autoRemoveOnFinish": true,
        "startColor": [1, 0.5, 0, 1]
    })");
    ParticleSystem* system = ParticleSystem::create("fire.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getDuration(), 2.5f);
    EXPECT_EQ(system->getTotalParticles(), 30);
    EXPECT_EQ(system->getEmissionRate(), 12);
    EXPECT_EQ(system->getLife(), 0.5f);
    EXPECT_EQ(system->getGravity(), Vec2(0, -50));
    EXPECT_EQ(system->getPositionType(), ParticlePositionType::GROUPED);
    EXPECT_TRUE(system->isAutoRemoveOnFinish());
    EXPECT_EQ(system->getConfig().startColor.g, 0.5f);

    // Without a rate the system emits its whole budget once per life.
    m_dir.writeFile("default.plist", R"({"totalParticles": 40, "life": 2})");
    // 40 particles over a life of 2 seconds give a rate of 20 per second.
    EXPECT_EQ(ParticleSystem::create("default.plist")->getEmissionRate(), 20);
}

TEST_F(ParticleSystemTest, BadFilesLogAndGiveNullOrDefaults) {
    // The object is cut off after its comma, so parsing fails. The next file is valid JSON but
    // holds an array at the top, which is refused with its own message.
    m_dir.writeFile("broken.plist", R"({"life": 1,)");
    m_dir.writeFile("list.plist", "[1, 2]");
    // Four keys are wrong in four ways: text for a number, an unknown name, one component where
    // two are needed, and a negative count. The file itself parses, so the system is still
    // created.
    m_dir.writeFile("odd.plist", R"({"life": "long", "positionType": "sideways", "gravity": [1], "totalParticles": -3})");
    struct Case {
        const char* file;
        const char* logged;
    } failures[] = {
        {"missing.plist", "cannot read particle file 'missing.plist'"},
        {"broken.plist", "particle file 'broken.plist' is damaged"},
        {"list.plist", "particle file 'list.plist' is damaged: the file is not a JSON object"},
    };
    for (const Case& c : failures) {
        EXPECT_EQ(ParticleSystem::create(c.file), nullptr) << c.file;
        EXPECT_TRUE(Log::contains(c.logged)) << c.logged;
    }

    ParticleSystem* odd = ParticleSystem::create("odd.plist");
    ASSERT_NE(odd, nullptr);
    ParticleConfig defaults;
    EXPECT_EQ(odd->getLife(), defaults.life);
    EXPECT_EQ(odd->getPositionType(), defaults.positionType);
    EXPECT_EQ(odd->getGravity(), defaults.gravity);
    EXPECT_EQ(odd->getTotalParticles(), defaults.totalParticles);
    // The quotes around the key are part of the searched text, and a separate message is expected
    // for each bad key, so one mistake does not hide the others.
    for (const char* key : {"\"life\"", "\"positionType\"", "\"gravity\"", "\"totalParticles\""})
        EXPECT_TRUE(Log::contains(std::string("odd.plist: ") + key)) << key;
}

TEST_F(ParticleSystemTest, ValuesOutOfRangeLogAndKeepTheirDefaults) {
    // The values fail for different reasons. 3000000000 does not fit a signed 32-bit int, while
    // 2000000000 does and is merely too many; 2.5 is not whole; 1e300 and -1e39 are beyond the
    // range of a float; -2 and -4 are negative; the last two have one bad component among good
    // ones.
    struct Case {
        const char* key;
        const char* value;
    } cases[] = {
        {"totalParticles", "3000000000"}, {"totalParticles", "2000000000"}, {"totalParticles", "50000000"},
        {"totalParticles", "2.5"},        {"life", "1e300"},                {"speed", "-1e39"},
        {"duration", "-2"},               {"startSize", "-4"},              {"gravity", "[0, 1e300]"},
        {"endColor", "[1, 1, 2, 0]"},
    };
    const ParticleConfig defaults;
    for (const Case& c : cases) {
        // Several cases share the key "totalParticles", so without clearing, a message from an
        // earlier case could satisfy the check of a later one.
        Log::clear();
        // The same file name is rewritten for each case, so the test relies on create reading the
        // file again.
        m_dir.writeFile("huge.plist", std::string("{\"") + c.key + "\": " + c.value + "}");
        ParticleSystem* system = ParticleSystem::create("huge.plist");
        ASSERT_NE(system, nullptr) << c.key << " " << c.value;
        const ParticleConfig& read = system->getConfig();
        // The fields are compared whichever key was bad, so a value that spills into another
        // setting is noticed too.
        EXPECT_EQ(read.totalParticles, defaults.totalParticles) << c.value;
        EXPECT_EQ(read.life, defaults.life) << c.value;
        EXPECT_EQ(read.speed, defaults.speed) << c.value;
        EXPECT_EQ(read.duration, defaults.duration) << c.value;
        EXPECT_EQ(read.startSize, defaults.startSize) << c.value;
        EXPECT_EQ(read.gravity, defaults.gravity) << c.value;
        EXPECT_EQ(read.endColor.b, defaults.endColor.b) << c.value;
        EXPECT_TRUE(Log::contains(std::string("huge.plist: \"") + c.key + "\" should be")) << c.key << " " << c.value;
    }

    // A count set in code is capped as well.
    ParticleConfig config = stillConfig();
    // The same 50000000 is treated differently by source: from a file it is rejected and the
    // default stays, from code it is lowered to the maximum.
    config.totalParticles = 50000000;
    ParticleSystem* system = ParticleSystem::createWithConfig(config);
    EXPECT_EQ(system->getTotalParticles(), ParticleConfig::MAX_PARTICLES);
    system->setTotalParticles(2000000000);
    EXPECT_EQ(system->getTotalParticles(), ParticleConfig::MAX_PARTICLES);
}

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToTheTotal) {
    ParticleConfig config = stillConfig();
    config.emissionRate = 10;
    config.totalParticles = 15;
    ParticleSystem* system = ParticleSystem::createWithConfig(config);
    m_scene->addChild(system);
    director()->runFor(1.0);
    // Ten per second for one second gives 10, with one either way for where the frames fall.
    // Another second would bring 20, but the total of 15 stops it.
    EXPECT_NEAR(static_cast<int>(system->getParticleCount()), 10, 1);
    director()->runFor(1.0);
    EXPECT_EQ(system->getParticleCount(), 15u);
    system->setTotalParticles(5);
    // No frame runs after the setter, so lowering the total has to drop the surplus living
    // particles at once.
    EXPECT_EQ(system->getParticleCount(), 5u);
}

TEST_F(ParticleSystemTest, RemovesItselfWhenFinishedOnlyWhenAsked) {
    for (bool autoRemove : {true, false}) {
        ParticleConfig config = stillConfig();
        config.duration = 0.5f;
        config.life = 0.25f;
        config.autoRemoveOnFinish = autoRemove;
        ParticleSystem* system = ParticleSystem::createWithConfig(config);
        // Keeps the system alive past its own removal from the scene, since it is still queried
        // afterwards. The release at the end of the loop balances this.
        system->retain();
        m_scene->addChild(system);
        // Emission lasts 0.5 seconds and a particle 0.25. At 0.45 the system still emits; at 0.6
        // it has stopped, but particles born near the end live until about 0.75; at 0.9 none are
        // left and removal is due.
        director()->runFor(0.45);
        EXPECT_TRUE(system->isActive());
        EXPECT_GT(system->getParticleCount(), 0u);
        director()->runFor(0.15);
        EXPECT_FALSE(system->isActive()) << "emission ends with the duration";
        EXPECT_EQ(system->getParent(), m_scene) << "particles still alive";
        director()->runFor(0.3);
        EXPECT_EQ(system->getParticleCount(), 0u);
        EXPECT_EQ(system->getParent() == nullptr, autoRemove);
        // In the autoRemove round the system has no parent by now, so this call must also work on
        // a detached node.
        system->removeFromParent();
        system->release();
    }
}

TEST_F(ParticleSystemTest, PositionTypesDecideWhatParticlesFollow) {
    // Positions are in emitter space, so a particle that stays behind appears to move the opposite
    // way. Moving the emitter by 30 in x leaves FREE and RELATIVE particles at -30. Moving the
    // parent by 40 in y shifts the FREE one to -40, while the RELATIVE one goes along with the
    // parent. GROUPED follows both.
    struct Case {
        ParticlePositionType type;
        Vec2 afterEmitterMove;  // particle position in emitter space
        Vec2 afterParentMove;
    } cases[] = {
        {ParticlePositionType::FREE, {-30, 0}, {-30, -40}},
        {ParticlePositionType::RELATIVE, {-30, 0}, {-30, 0}},
        {ParticlePositionType::GROUPED, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        Node* holder = Node::create();
        m_scene->addChild(holder);
        ParticleConfig config = stillConfig();
        // With a single particle, index 0 is known to be the one under test.
        config.totalParticles = 1;
        config.positionType = c.type;
        ParticleSystem* system = ParticleSystem::createWithConfig(config);
        system->setPosition(100, 100);
        holder->addChild(system);
        ticks(2);
        ASSERT_EQ(system->getParticleCount(), 1u);
        EXPECT_TRUE(system->getParticlePositions()[0].fuzzyEquals(Vec2::ZERO, 1e-3));

        // No frame runs between this move and the query, so getParticlePositions has to reflect
        // the current transforms without waiting for an update.
        system->setPosition(130, 100);
        EXPECT_TRUE(system->getParticlePositions()[0].fuzzyEquals(c.afterEmitterMove, 1e-3))
            << static_cast<int>(c.type);
        holder->setPosition(0, 40);
        EXPECT_TRUE(system->getParticlePositions()[0].fuzzyEquals(c.afterParentMove, 1e-3))
            << static_cast<int>(c.type);
        holder->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, GravityPullsAndSeededRunsRepeat) {
    ParticleConfig config = stillConfig();
    config.totalParticles = 1;
    config.gravity = Vec2(0, -100);
    ParticleSystem* falling = ParticleSystem::createWithConfig(config);
    m_scene->addChild(falling);
    director()->runFor(1.0);
    Vec2 fell = falling->getParticlePositions()[0];
    EXPECT_NEAR(fell.x, 0, 1e-3);
    EXPECT_NEAR(fell.y, -50, 3);  // half of g t squared, stepped per frame

    auto run = [&](uint32_t seed) {
        // Seeding comes before the system is created, so whatever random numbers its particles use
        // start from the same point in runs with equal seeds.
        Random::seed(seed);
        ParticleConfig spread = stillConfig();
        spread.speed = 50;
        spread.angleVariance = 180;
        spread.positionVariance = Vec2(20, 5);
        ParticleSystem* system = ParticleSystem::createWithConfig(spread);
        m_scene->addChild(system);
        director()->runFor(0.5);
        std::vector<Vec2> positions = system->getParticlePositions();
        // Left in the scene, this system would still be emitting during the next run and would use
        // up numbers from the same random sequence. The falling one has spent its total of one and
        // its particle is still alive, so it can stay.
        system->removeFromParent();
        return positions;
    };
    std::vector<Vec2> first = run(7);
    std::vector<Vec2> again = run(7);
    std::vector<Vec2> other = run(8);
    // Stops the test before the loop indexes both vectors by the size of the first.
    ASSERT_EQ(first.size(), again.size());
    ASSERT_FALSE(first.empty());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], again[i]) << i;
    EXPECT_NE(first[0], other[0]);
}

} // namespace
