#pragma once

#include <json/value.h>

#include <string>

// A save document: one JSON object in memory, loaded from and written whole
// to an enciphered file in the writable folder (the data-file cipher of
// EncryptUtil). Every change is written at once through the atomic writer,
// so an interrupted write leaves the previous file whole.
//
// A file that exists but does not decipher and parse to a JSON object is
// renamed to "<name>.bad" (replacing an older one) and logged, and the
// document starts empty, so every getter answers its default and the
// player's old data can still be recovered by hand.
class BaseDynamic {
public:
    virtual ~BaseDynamic() = default;

    // The document's file name in the writable folder.
    virtual std::string fileName() const = 0;
    // Loads the document from its file, when there is one.
    virtual void init();
    // Writes the whole document; false (logged by the writer) when the file
    // could not be replaced. The document stays changed in memory and is
    // written again with the next change. Within a WriteBatch the write
    // waits for the batch's end.
    bool record();

    // While one lives, the document's changes stay in memory; it writes
    // the document once when it ends, if anything changed. For a caller
    // that makes many changes at once: every write is synced to the disk.
    class WriteBatch {
    public:
        explicit WriteBatch(BaseDynamic& document);
        ~WriteBatch();
        WriteBatch(const WriteBatch&) = delete;
        WriteBatch& operator=(const WriteBatch&) = delete;

    private:
        BaseDynamic& m_document;
    };

    const Json::Value& getDocument() const { return m_document; }

protected:
    BaseDynamic() = default;

    // Readers of one member of the document; a missing member, or one of
    // another type, answers the default and adds nothing.
    int readInt(const std::string& key, int defaultValue) const;
    double readDouble(const std::string& key, double defaultValue) const;
    bool readBool(const std::string& key, bool defaultValue) const;
    // Sets one member and writes the document.
    void writeMember(const std::string& key, const Json::Value& value);

    static int intOf(const Json::Value& value, int defaultValue);
    // a + b, held at the int range: a counter from a save document of any
    // size never overflows.
    static int saturatedSum(int a, int b);
    static bool boolOf(const Json::Value& value, bool defaultValue);

    // Always an object once init has run.
    Json::Value m_document{Json::objectValue};

private:
    void keepDamagedAside(const std::string& path, const std::string& fault);

    // Batches alive, and whether a write waits for the last one's end.
    int m_batches = 0;
    bool m_writeHeld = false;
};
