/*
 * Runs calls made through method handles, with checks in place of the undefined results a bad JNI
 * call can have. The typed calls first ask resultIs() whether the signature returns their type;
 * they and the untyped ones then meet in invoke(), which checks the binding, the arguments and the
 * receiver, records the call, runs the handler and checks its answer.
 */
#include "host/HostMethod.h"

#include "engine/base/Log.h"
#include "host/HostRegistry.h"

namespace host {

namespace {

const std::string& emptyString()
{
    // The getters return references, so an empty handle needs a string that outlives the call.
    static const std::string empty;
    return empty;
}

Value zeroOf(JniSignature::Kind kind)
{
    switch (kind) {
    case JniSignature::Kind::BOOLEAN: return Value::fromBool(false);
    case JniSignature::Kind::INT: return Value::fromInt(0);
    case JniSignature::Kind::STRING:
    case JniSignature::Kind::OBJECT: return Value::null();
    case JniSignature::Kind::VOID: break;
    }
    return Value();
}

std::string describeArgs(const std::vector<Value>& args)
{
    std::string text;
    for (const Value& arg : args)
        text += (text.empty() ? "" : ", ") + arg.describe();
    return text;
}

} // namespace

const std::string& HostMethod::getClassPath() const
{
    return m_entry ? m_entry->classPath : emptyString();
}

const std::string& HostMethod::getName() const
{
    return m_entry ? m_entry->name : emptyString();
}

const std::string& HostMethod::getSignature() const
{
    return m_entry ? m_entry->signature : emptyString();
}

// The kinds must match exactly: callInt on a method with signature "()Z" logs, returns 0 and never
// reaches the handler. `call` serves only to name the caller in the log.
bool HostMethod::resultIs(JniSignature::Kind kind, const char* call) const
{
    if (!m_entry) {
        engine::log("host: %s on a method that was not found", call);
        return false;
    }
    if (m_entry->parsed.getResult() != kind) {
        engine::log("host: %s on %s.%s%s, which returns another type", call, m_entry->classPath.c_str(),
                    m_entry->name.c_str(), m_entry->signature.c_str());
        return false;
    }
    return true;
}

void HostMethod::callVoid(const std::vector<Value>& args) const
{
    if (resultIs(JniSignature::Kind::VOID, "callVoid"))
        invoke(Binding::STATIC, nullptr, args);
}

bool HostMethod::callBoolean(const std::vector<Value>& args) const
{
    return resultIs(JniSignature::Kind::BOOLEAN, "callBoolean") && invoke(Binding::STATIC, nullptr, args).asBool();
}

int HostMethod::callInt(const std::vector<Value>& args) const
{
    return resultIs(JniSignature::Kind::INT, "callInt") ? invoke(Binding::STATIC, nullptr, args).asInt() : 0;
}

std::string HostMethod::callString(const std::vector<Value>& args) const
{
    if (!resultIs(JniSignature::Kind::STRING, "callString"))
        return "";
    return invoke(Binding::STATIC, nullptr, args).asString();
}

// Makes no demand on the result type, so this is the way to call static methods that return
// objects.
Value HostMethod::call(const std::vector<Value>& args) const
{
    return invoke(Binding::STATIC, nullptr, args);
}

Value HostMethod::callOn(const Value& object, const std::vector<Value>& args) const
{
    return invoke(Binding::INSTANCE, &object, args);
}

Value HostMethod::construct(const std::vector<Value>& args) const
{
    return invoke(Binding::CONSTRUCTOR, nullptr, args);
}

// `object` is non-null only for INSTANCE calls, the one case that reads it. The checks run before
// recordCall(), so a refused call leaves no record.
Value HostMethod::invoke(Binding binding, const Value* object, const std::vector<Value>& args) const
{
    if (!m_entry) {
        engine::log("host: call of a method that was not found");
        return Value();
    }
    const Entry& entry = *m_entry;
    const Value zero = zeroOf(entry.parsed.getResult());
    if (binding != entry.binding) {
        engine::log("host: %s.%s%s called as the wrong kind of method", entry.classPath.c_str(), entry.name.c_str(),
                    entry.signature.c_str());
        // A constructor's signature returns V, so its zero would be a default Value; construct()
        // promises null instead.
        return binding == Binding::CONSTRUCTOR ? Value::null() : zero;
    }
    if (!entry.parsed.accepts(args)) {
        engine::log("host: arguments (%s) do not fit %s.%s%s", describeArgs(args).c_str(), entry.classPath.c_str(),
                    entry.name.c_str(), entry.signature.c_str());
        return binding == Binding::CONSTRUCTOR ? Value::null() : zero;
    }
    // The type test comes first so that asObject() is reached only for objects. Class paths must
    // be equal; a related class is refused too.
    if (binding == Binding::INSTANCE &&
        (object->getType() != Value::Type::OBJECT || object->asObject()->getClassPath() != entry.classPath)) {
        engine::log("host: %s.%s called on %s", entry.classPath.c_str(), entry.name.c_str(),
                    object->describe().c_str());
        return zero;
    }

    // Recorded before the handler runs, so calls the handler itself makes are listed after this
    // one, and the record stays even if the answer is refused below.
    HostRegistry::getInstance()->recordCall({entry.classPath, entry.name, entry.signature, args});
    if (binding == Binding::CONSTRUCTOR)
        return Value::fromObject(entry.constructor(args));
    Value result = binding == Binding::STATIC ? entry.staticHandler(args)
                                              : entry.instanceHandler(*object->asObject(), args);
    // Whatever a void method's handler returns is dropped.
    if (entry.parsed.getResult() == JniSignature::Kind::VOID)
        return Value();
    // The handler has already run here, so its effects stand even when its answer is replaced by
    // zero.
    if (!entry.parsed.returns(result)) {
        engine::log("host: %s.%s%s answered %s", entry.classPath.c_str(), entry.name.c_str(), entry.signature.c_str(),
                    result.describe().c_str());
        return zero;
    }
    return result;
}

} // namespace host
