/*
 * Checks the registry that holds host classes and carries calls between native code and the host
 * in both directions. A method is looked up by class path, name and signature text, which gives a
 * handle; calls through the handle are checked against the signature, recorded, and converted to
 * the result type asked for. The fixture defines one class of small lambdas, and HostMapTest adds
 * a map class to cover constructors and instance methods. Registry and log are shared by the whole
 * process, so each fixture test starts by clearing both. Many expectations count log lines
 * exactly, so an extra message in a call path can fail them.
 */
#include "host/HostRegistry.h"

#include "engine/base/Log.h"
#include "host/HostMap.h"
#include "host/JniSignature.h"

#include <gtest/gtest.h>

namespace {

using host::HostMethod;
using host::HostRegistry;
using host::Value;

class HostRegistryTest : public ::testing::Test {
protected:
    // The reset comes before the definitions, or it would wipe them, and the log is cleared so
    // that the counts in the tests start at zero.
    void SetUp() override
    {
        registry()->reset();
        engine::Log::clear();
        // The reference is to the class held by the registry, so methods added through it can be
        // looked up at once.
        host::HostClass& util = registry()->defineClass("com/example/Util");
        // Hands its argument back untouched, so any difference between sent and received text
        // comes from the crossing itself. It indexes args without a size check because calls that
        // do not fit the signature never get this far.
        util.addStaticMethod("echo", "(Ljava/lang/String;)Ljava/lang/String;",
                             [](const std::vector<Value>& args) { return args[0]; });
        util.addStaticMethod("answer", "()I", [](const std::vector<Value>&) { return Value::fromInt(42); });
        // Answers a null reference rather than an empty string, so tests can see where the two are
        // kept apart and where they merge.
        util.addStaticMethod("nothing", "()Ljava/lang/String;", [](const std::vector<Value>&) { return Value::null(); });
        // The two parameters differ in type so that swapped arguments can be told from correct
        // ones. For 2 and true it answers 3.
        util.addStaticMethod("sum", "(IZ)I", [](const std::vector<Value>& args) {
            return Value::fromInt(args[0].asInt() + (args[1].asBool() ? 1 : 0));
        });
        // A faulty host method that answers the wrong type.
        util.addStaticMethod("broken", "()Z", [](const std::vector<Value>&) { return Value::fromInt(7); });
    }
    // Drops the definitions so that tests which run later in the same process do not find them.
    void TearDown() override { registry()->reset(); }

    HostRegistry* registry() { return HostRegistry::getInstance(); }
};

// Needs no fixture, because parsing depends only on the text and not on the registry.
TEST(JniSignature, ParsesWhatTheBridgeCarriesAndRejectsTheRest)
{
    using Kind = host::JniSignature::Kind;
    // The parameters and the result count only for valid rows; rejected rows fill them in just to
    // complete the initializer.
    struct Case {
        const char* text;
        bool valid;
        std::vector<Kind> parameters;
        Kind result;
    };
    // Parentheses are required and exactly one result must follow them, so "()V" parses while "V",
    // "()" and "()VV" do not. V is a result only, which is why "(V)V" is refused. A class name
    // needs both a name and its closing semicolon.
    const Case cases[] = {
        {"()V", true, {}, Kind::VOID},
        {"()Ljava/lang/String;", true, {}, Kind::STRING},
        {"(Ljava/lang/String;I)V", true, {Kind::STRING, Kind::INT}, Kind::VOID},
        {"(Ljava/lang/String;Z)V", true, {Kind::STRING, Kind::BOOLEAN}, Kind::VOID},
        {"(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;", true, {Kind::OBJECT, Kind::OBJECT}, Kind::OBJECT},
        {"", false, {}, Kind::VOID},
        {"V", false, {}, Kind::VOID},
        {"()", false, {}, Kind::VOID},
        {"(V)V", false, {}, Kind::VOID},
        {"()VV", false, {}, Kind::VOID},
        {"(J)V", false, {}, Kind::VOID},            // long: not carried
        {"([Ljava/lang/String;)V", false, {}, Kind::VOID}, // arrays: not carried
        {"(Ljava/lang/String)V", false, {}, Kind::VOID},   // missing ';'
        {"(L;)V", false, {}, Kind::VOID},
        {"(I", false, {}, Kind::VOID},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host::JniSignature signature;
        // What a failed parse leaves in the signature is not looked at, so callers have to check
        // the return value before they read it.
        ASSERT_EQ(host::JniSignature::parse(c.text, signature), c.valid);
        if (c.valid) {
            EXPECT_EQ(signature.getParameters(), c.parameters);
            EXPECT_EQ(signature.getResult(), c.result);
        }
    }
}

TEST_F(HostRegistryTest, LookupsThatMissGiveEmptyHandles)
{
    struct Case {
        const char* classPath;
        const char* name;
        const char* signature;
    };
    // Each row differs from the defined "com/example/Util", "answer", "()I" in one part. The
    // signature is compared as exact text, so even a trailing space misses.
    const Case misses[] = {
        {"com/example/Missing", "answer", "()I"}, // no such class
        {"com/example/Util", "question", "()I"},  // no such method
        {"com/example/Util", "answer", "()Z"},    // another signature
        {"com/example/Util", "answer", "()I "},
        {"com/example/util", "answer", "()I"},    // class paths are case-sensitive
        {"com.example.Util", "answer", "()I"},    // '/' separators only
    };
    for (const Case& c : misses) {
        SCOPED_TRACE(std::string(c.classPath) + "." + c.name + c.signature);
        HostMethod method = registry()->findStaticMethod(c.classPath, c.name, c.signature);
        EXPECT_FALSE(method);
    }
    // The exact triple is found in the same registry, so the misses above come from their
    // differences and not from an empty fixture.
    EXPECT_TRUE(registry()->findStaticMethod("com/example/Util", "answer", "()I"));

    registry()->findClass("com/example/Util")->removeMethod("answer");
    EXPECT_FALSE(registry()->findStaticMethod("com/example/Util", "answer", "()I"));
    // The echo method was still defined at this point, so its lookup now fails only because its
    // class is gone.
    registry()->removeClass("com/example/Util");
    EXPECT_FALSE(registry()->findStaticMethod("com/example/Util", "echo", "(Ljava/lang/String;)Ljava/lang/String;"));
    // A missing class gives a null pointer, whereas a missing method gives an empty handle that
    // may still be called.
    EXPECT_EQ(registry()->findClass("com/example/Util"), nullptr);
}

TEST_F(HostRegistryTest, CallsOnAnEmptyHandleGiveZeroValues)
{
    // A default-constructed handle is in the same empty state as a failed lookup, so a caller may
    // skip the check and still get false, 0 or an empty string.
    HostMethod missing;
    missing.callVoid();
    EXPECT_FALSE(missing.callBoolean());
    EXPECT_EQ(missing.callInt(), 0);
    EXPECT_EQ(missing.callString(), "");
    EXPECT_TRUE(registry()->getCalls().empty());
    // One line for each of the four calls above. None of them reaches the record, as there was no
    // method to call.
    EXPECT_EQ(engine::Log::count("not found"), 4u);
}

TEST_F(HostRegistryTest, StringsCrossAsUtf8AndNullComesBackEmpty)
{
    HostMethod echo = registry()->findStaticMethod("com/example/Util", "echo", "(Ljava/lang/String;)Ljava/lang/String;");
    struct Case {
        std::string sent;
        std::string received;
    };
    // Each byte that cannot be decoded becomes its own U+FFFD, which takes three bytes: the lone
    // FF gives one, while the cut and the overlong pairs give two each. The row with the zero byte
    // passes its length of 8, because building a string from a plain literal would already stop at
    // the zero.
    const Case cases[] = {
        {"plain", "plain"},
        {"没有找到资源", "没有找到资源"},
        {"emoji \xF0\x9F\x98\x80", "emoji \xF0\x9F\x98\x80"},
        {std::string("cut\0here", 8), "cut"},                    // a zero byte ends the string
        {"bad \xFF byte", "bad \xEF\xBF\xBD byte"},              // not UTF-8: U+FFFD
        {"short \xE6\xB2", "short \xEF\xBF\xBD\xEF\xBF\xBD"},    // cut sequence
        {"overlong \xC0\xAF", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(echo.callString({Value::fromString(c.sent)}), c.received);

    // The null passes through echo as null, and callString turns it into an empty string on the
    // way back.
    EXPECT_EQ(echo.callString({Value::null()}), "");
    HostMethod nothing = registry()->findStaticMethod("com/example/Util", "nothing", "()Ljava/lang/String;");
    EXPECT_EQ(nothing.callString(), "");
    // call() keeps the null reference that callString hides, so use call() where null and empty
    // mean different things.
    EXPECT_EQ(nothing.call().getType(), Value::Type::NULL_REFERENCE);
}

TEST_F(HostRegistryTest, EveryCallIsRecordedWithClassMethodSignatureAndArguments)
{
    registry()->findStaticMethod("com/example/Util", "sum", "(IZ)I").callInt({Value::fromInt(2), Value::fromBool(true)});
    registry()->findStaticMethod("com/example/Util", "echo", "(Ljava/lang/String;)Ljava/lang/String;")
        .callString({Value::fromString("hi")});

    // This is a copy, so it stays valid after clearCalls empties the registry's own list.
    std::vector<HostRegistry::Call> calls = registry()->getCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].classPath, "com/example/Util");
    EXPECT_EQ(calls[0].method, "sum");
    EXPECT_EQ(calls[0].signature, "(IZ)I");
    // Arguments are recorded in the order sent and with their types, so a 2 and a true cannot be
    // mistaken for two ints.
    EXPECT_EQ(calls[0].args, (std::vector<Value>{Value::fromInt(2), Value::fromBool(true)}));
    EXPECT_EQ(calls[1].method, "echo");
    EXPECT_EQ(calls[1].args, (std::vector<Value>{Value::fromString("hi")}));
    // Filters by class path and method name, which leaves one of the two recorded calls.
    EXPECT_EQ(registry()->getCallsTo("com/example/Util", "echo").size(), 1u);

    registry()->clearCalls();
    EXPECT_TRUE(registry()->getCalls().empty());
}

TEST_F(HostRegistryTest, CallsThatDoNotFitTheSignatureCallNothing)
{
    HostMethod sum = registry()->findStaticMethod("com/example/Util", "sum", "(IZ)I");
    EXPECT_EQ(sum.callInt({Value::fromInt(2)}), 0);                                          // too few
    EXPECT_EQ(sum.callInt({Value::fromBool(true), Value::fromInt(2)}), 0);                   // swapped
    EXPECT_EQ(sum.callInt({Value::fromInt(1), Value::fromBool(true), Value::fromInt(3)}), 0); // too many
    // The arguments fit from here on, but the kind of result asked for is not the declared int.
    // Even callVoid is refused, so a result cannot be dropped by calling the method as void.
    EXPECT_FALSE(sum.callBoolean({Value::fromInt(1), Value::fromBool(true)}));               // wrong result type
    sum.callVoid({Value::fromInt(1), Value::fromBool(true)});
    EXPECT_EQ(sum.callString({Value::fromInt(1), Value::fromBool(true)}), "");
    EXPECT_TRUE(registry()->getCalls().empty());
    // Six misfits, six lines: each refused call logs exactly once.
    EXPECT_EQ(engine::Log::lines().size(), 6u);

    // A host method that answers the wrong type gives the zero value.
    EXPECT_FALSE(registry()->findStaticMethod("com/example/Util", "broken", "()Z").callBoolean());
    // This time the call fits and the host method does run. Its int 7 is reported rather than
    // being turned into true for the declared Z.
    EXPECT_TRUE(engine::Log::contains("answered 7"));
}

TEST_F(HostRegistryTest, DefiningWithABadSignatureFails)
{
    host::HostClass& util = registry()->defineClass("com/example/Util");
    EXPECT_FALSE(util.addStaticMethod("wide", "(J)V", [](const std::vector<Value>&) { return Value(); }));
    // "()I" is a sound signature for a method, but a constructor has to be declared with result V.
    EXPECT_FALSE(util.addConstructor("()I", [](const std::vector<Value>&) { return nullptr; }));
    EXPECT_FALSE(registry()->registerNative("com/example/Util", "n", "(", [](const std::vector<Value>&) { return Value(); }));
    // All three definitions fail, yet only two of them log this wording.
    EXPECT_EQ(engine::Log::count("cannot cross the bridge"), 2u);
}

class HostMapTest : public HostRegistryTest {
protected:
    void SetUp() override
    {
        // The base goes first because it resets the registry, which would remove a map class
        // defined earlier.
        HostRegistryTest::SetUp();
        host::HostMap::defineClass(*registry());
    }
};

TEST_F(HostMapTest, ObjectsAreMadeThroughAConstructorAndFilledThroughPut)
{
    std::shared_ptr<host::HostClass> mapClass = registry()->findClass("java/util/HashMap");
    ASSERT_NE(mapClass, nullptr);
    // The signature picks the constructor, and the arguments have to fit it just as they do for a
    // method.
    Value map = mapClass->newObject("(I)V", {Value::fromInt(1)});
    ASSERT_EQ(map.getType(), Value::Type::OBJECT);
    // An instance method is found through getMethod and called with callOn, which takes the object
    // as the receiver.
    HostMethod put = mapClass->getMethod("put", host::HostMap::PUT_SIGNATURE);
    ASSERT_TRUE(put);

    // Null means that the key had no value before. After B=2 and A=1, putting B=3 answers the 2 it
    // replaces.
    EXPECT_EQ(put.callOn(map, {Value::fromString("B"), Value::fromString("2")}), Value::null());
    EXPECT_EQ(put.callOn(map, {Value::fromString("A"), Value::fromString("1")}), Value::null());
    // Putting a key again answers the previous value and keeps the key's place.
    EXPECT_EQ(put.callOn(map, {Value::fromString("B"), Value::fromString("3")}), Value::fromString("2"));

    // The downcast is unchecked and rests on the map having been made by the map class's own
    // constructor.
    auto& hostMap = static_cast<host::HostMap&>(*map.asObject());
    // Three puts but two entries, because B was put twice. B keeps the first place with its new
    // value.
    ASSERT_EQ(hostMap.size(), 2u);
    EXPECT_EQ(hostMap.getEntries()[0].first, Value::fromString("B"));
    EXPECT_EQ(hostMap.getEntries()[0].second, Value::fromString("3"));
    EXPECT_EQ(hostMap.get(Value::fromString("A")), Value::fromString("1"));
    EXPECT_EQ(hostMap.get(Value::fromString("C")), Value::null());

    // Two objects are two maps.
    Value other = mapClass->newObject("()V");
    EXPECT_NE(other, map);
    EXPECT_EQ(static_cast<host::HostMap&>(*other.asObject()).size(), 0u);

    // Constructor calls are recorded like method calls, under the name "<init>", so both newObject
    // calls appear here.
    std::vector<HostRegistry::Call> calls = registry()->getCallsTo("java/util/HashMap", "<init>");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].signature, "(I)V");
    EXPECT_EQ(registry()->getCallsTo("java/util/HashMap", "put").size(), 3u);
}

TEST_F(HostMapTest, MisusedObjectsAndConstructorsFailSafely)
{
    std::shared_ptr<host::HostClass> mapClass = registry()->findClass("java/util/HashMap");
    // The map class declares no constructor that takes a string, and the result is a null value
    // rather than a half-made object.
    EXPECT_EQ(mapClass->newObject("(Ljava/lang/String;)V", {Value::fromString("x")}), Value::null());
    EXPECT_FALSE(mapClass->getStaticMethod("put", host::HostMap::PUT_SIGNATURE));
    HostMethod put = mapClass->getMethod("put", host::HostMap::PUT_SIGNATURE);
    // Not an object of the map class.
    EXPECT_EQ(put.callOn(Value::null(), {Value::fromString("k"), Value::fromString("v")}), Value::null());
    EXPECT_EQ(put.callOn(Value::fromString("map"), {Value::fromString("k"), Value::fromString("v")}), Value::null());
    // An instance method called as a static one.
    EXPECT_EQ(put.call({Value::fromString("k"), Value::fromString("v")}), Value::null());
    // None of the three misused calls above is recorded, so the record shows only calls that
    // fitted their receiver.
    EXPECT_TRUE(registry()->getCallsTo("java/util/HashMap", "put").empty());
}

TEST_F(HostRegistryTest, NativeEntriesAreCalledByTheirThreeNames)
{
    // The entry below holds a reference to this local vector, so it must not be called once the
    // test body has returned.
    std::vector<bool> reports;
    registry()->registerNative("com/example/Ads", "nativeClosed", "(Z)V", [&reports](const std::vector<Value>& args) {
        reports.push_back(args[0].asBool());
        return Value();
    });
    registry()->registerNative("com/example/Share", "nativePath", "()Ljava/lang/String;",
                               [](const std::vector<Value>&) { return Value::fromString("/tmp/w/"); });

    // Entries match on class path, name and signature together, so one name could serve under
    // several signatures.
    EXPECT_TRUE(registry()->hasNative("com/example/Ads", "nativeClosed", "(Z)V"));
    registry()->callNative("com/example/Ads", "nativeClosed", "(Z)V", {Value::fromBool(true)});
    registry()->callNative("com/example/Ads", "nativeClosed", "(Z)V", {Value::fromBool(false)});
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    EXPECT_EQ(registry()->callNative("com/example/Share", "nativePath", "()Ljava/lang/String;").asString(), "/tmp/w/");

    // Wrong arguments, names or signatures reach nothing.
    registry()->callNative("com/example/Ads", "nativeClosed", "(Z)V", {Value::fromInt(1)});
    registry()->callNative("com/example/Ads", "nativeClosed", "(I)V", {Value::fromInt(1)});
    registry()->callNative("com/example/Ads", "nativeOpened", "(Z)V", {Value::fromBool(true)});
    // The two earlier reports are all there is: a wrong argument type, a wrong signature and a
    // wrong name each log one line and leave the handler alone.
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(engine::Log::count("native entry"), 3u);
}

} // namespace
