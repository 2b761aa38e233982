/*
 * Loads, reads and writes a save document held in memory as one JSON object. init fills it from
 * the file or leaves it empty; the readers then answer from memory, and each write goes through
 * record, which saves the whole document or, while a batch lives, only notes that a save is due.
 * init relies on the virtual fileName, so it is called on the finished object, not from the
 * constructor.
 */
#include "foundation/BaseDynamic.h"

#include "foundation/EncryptUtil.h"
#include "foundation/StringUtil.h"

#include "engine/base/Log.h"

#include <json/reader.h>

#include <cstdio>
#include <limits>
#include <memory>

namespace {

// Deciphers and parses the file; false with the reason when it is not a
// JSON object.
bool readDocument(const std::string& path, Json::Value& document, std::string& fault)
{
    const std::string text = StringUtil::dataToString(EncryptUtil::getFileData(path, true));
    if (text.empty()) {
        fault = "empty or not deciphered";
        return false;
    }
    Json::CharReaderBuilder builder;
    builder["collectComments"] = true;
    // Deciphered garbage after a document means the file is damaged.
    builder["failIfExtra"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &document, &errors)) {
        // Only the first line of the parser's errors is kept, to hold the log entry to one line;
        // without a line break substr takes the whole text.
        fault = "not JSON (" + errors.substr(0, errors.find('\n')) + ")";
        return false;
    }
    // The parser also accepts other roots, such as [1, 2], but the member lookups need an object.
    if (!document.isObject()) {
        fault = "not a JSON object";
        return false;
    }
    return true;
}

} // namespace

void BaseDynamic::init()
{
    m_document = Json::Value(Json::objectValue);
    const std::string name = fileName();
    if (!EncryptUtil::isFileExistWritablePath(name))
        return;
    const std::string path = EncryptUtil::fullPathForFilename(name, false);
    // Parsed into a local, so a file that fails halfway leaves nothing in m_document.
    Json::Value loaded;
    std::string fault;
    if (readDocument(path, loaded, fault))
        m_document = std::move(loaded);
    else
        keepDamagedAside(path, fault);
}

void BaseDynamic::keepDamagedAside(const std::string& path, const std::string& fault)
{
    // The file has to be moved before the next record, which would write the new document over it.
    const std::string aside = path + ".bad";
    if (std::rename(path.c_str(), aside.c_str()) == 0)
        engine::log("save document %s: %s; kept as %s, starting from defaults", fileName().c_str(),
                    fault.c_str(), aside.c_str());
    else
        engine::log("save document %s: %s; could not keep it as %s, starting from defaults", fileName().c_str(),
                    fault.c_str(), aside.c_str());
}

bool BaseDynamic::record()
{
    if (m_batches > 0) {
        m_writeHeld = true;
        // Within a batch, true means only that the write is noted, not that it succeeded.
        return true;
    }
    return EncryptUtil::writeJsonToFile(m_document, fileName(), true);
}

BaseDynamic::WriteBatch::WriteBatch(BaseDynamic& document) : m_document(document)
{
    // Batches may nest, hence a count. The document must outlive the batch, which holds a
    // reference.
    ++m_document.m_batches;
}

BaseDynamic::WriteBatch::~WriteBatch()
{
    // With two nested batches the inner end takes the count from 2 to 1 and writes nothing; the
    // outer one reaches 0 and writes once.
    if (--m_document.m_batches > 0 || !m_document.m_writeHeld)
        return;
    m_document.m_writeHeld = false;
    m_document.record();
}

int BaseDynamic::intOf(const Json::Value& value, int defaultValue)
{
    if (value.isInt())
        return value.asInt();
    // The range is tested before the cast, which is undefined for values that do not fit. 2.7
    // gives 2, -2.7 gives -2, and 3000000000 gives the default.
    if (value.isDouble() && value.asDouble() >= std::numeric_limits<int>::min() &&
        value.asDouble() <= std::numeric_limits<int>::max())
        return static_cast<int>(value.asDouble());
    return defaultValue;
}

int BaseDynamic::saturatedSum(int a, int b)
{
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // A sum overflows only when both terms have the same sign, so the sign of b tells which end
    // was passed: 2147483647 + 1 stays 2147483647.
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

bool BaseDynamic::boolOf(const Json::Value& value, bool defaultValue)
{
    // Numbers count too: 0 is false, 1 is true. A string or null gives the default.
    if (value.isBool() || value.isNumeric())
        return value.asBool();
    return defaultValue;
}

int BaseDynamic::readInt(const std::string& key, int defaultValue) const
{
    const Json::Value* member = m_document.find(key.data(), key.data() + key.size());
    return member ? intOf(*member, defaultValue) : defaultValue;
}

double BaseDynamic::readDouble(const std::string& key, double defaultValue) const
{
    const Json::Value* member = m_document.find(key.data(), key.data() + key.size());
    // Whole numbers are accepted as well; a bool is not numeric and gives the default.
    return member && member->isNumeric() ? member->asDouble() : defaultValue;
}

bool BaseDynamic::readBool(const std::string& key, bool defaultValue) const
{
    const Json::Value* member = m_document.find(key.data(), key.data() + key.size());
    return member ? boolOf(*member, defaultValue) : defaultValue;
}

void BaseDynamic::writeMember(const std::string& key, const Json::Value& value)
{
    m_document[key] = value;
    // Ten calls in a row write the file ten times unless a WriteBatch surrounds them.
    record();
}
