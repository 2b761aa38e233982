/*
 * Splits a CSV text byte by byte into rows of cells, then shares the first row's cells with the
 * rows as their header. parse() empties the table, runs the state machine and sets the header
 * last, since the header is taken from the finished rows. A syntax error ends the reading early,
 * yet the header is still set from the records completed before it. Lookups by row index throw
 * instead of reading past the end.
 */
#include "foundation/Csv.h"

#include "foundation/CsvLookupError.h"

#include <utility>

namespace {

// Where the reader stands between two bytes. QuoteInQuotedField means a quote was just seen inside
// quotes, and only the next byte tells whether it closed the field or began an escaped quote.
enum class State {
    StartOfRecord,
    UnquotedField,
    QuotedField,
    AfterComma,
    QuoteInQuotedField,
    AfterCr,
    Error,
};

} // namespace

void Csv::parse(const std::string& text)
{
    m_rows.clear();
    m_header = std::make_shared<const std::vector<std::string>>();
    m_errorText.clear();
    m_sourceText = text;
    if (text.empty())
        return;
    runStateMachine(text);
    setHeader();
}

// For example, a,"b""c" followed by CR LF gives one record with the cells a and b"c.
void Csv::runStateMachine(const std::string& text)
{
    State state = State::StartOfRecord;
    std::string field;
    std::vector<std::string> record;

    auto endField = [&] { record.push_back(field); };
    auto endEmptyField = [&] { record.emplace_back(); };
    // The cells are moved out, so clear() puts the record back into a known empty state before it
    // is filled again.
    auto endRecord = [&] {
        m_rows.emplace_back(std::move(record));
        record.clear();
    };
    auto fail = [&](const char* message) {
        m_errorText = message;
        state = State::Error;
    };

    for (const char c : text) {
        switch (state) {
        case State::StartOfRecord:
            // The first byte of a record is a line break, so two CR LF in a row are an error, even
            // at the end of the text.
            if (c == '\r' || c == '\n') {
                fail(ERROR_EMPTY_LINE);
            } else if (c == '"') {
                state = State::QuotedField;
            } else if (c == ',') {
                endEmptyField();
                state = State::AfterComma;
            } else {
                field += c;
                state = State::UnquotedField;
            }
            break;
        case State::UnquotedField:
            if (c == '\r') {
                endField();
                state = State::AfterCr;
            } else if (c == ',') {
                endField();
                field.clear();
                state = State::AfterComma;
            } else {
                field += c;
            }
            break;
        case State::QuotedField:
            if (c == '"')
                state = State::QuoteInQuotedField;
            else
                field += c;
            break;
        case State::AfterComma:
            if (c == '\r') {
                endEmptyField();
                state = State::AfterCr;
            } else if (c == '"') {
                field.clear();
                state = State::QuotedField;
            } else if (c == ',') {
                endEmptyField();
            } else {
                field += c;
                state = State::UnquotedField;
            }
            break;
        case State::QuoteInQuotedField:
            if (c == '\r') {
                endField();
                state = State::AfterCr;
            } else if (c == '"') {
                field += '"';
                state = State::QuotedField;
            } else if (c == ',') {
                endField();
                field.clear();
                state = State::AfterComma;
            } else {
                fail(ERROR_BAD_QUOTE);
            }
            break;
        case State::AfterCr:
            if (c == '\n') {
                endRecord();
                field.clear();
                state = State::StartOfRecord;
            } else {
                fail(ERROR_LONE_CR);
            }
            break;
        // Leaving here skips the handling of the end of the text, so the record under way is
        // dropped.
        case State::Error:
            return;
        }
    }

    // The last record needs no CR LF: what is still open is closed here according to the state
    // reached.
    switch (state) {
    case State::UnquotedField:
    case State::QuoteInQuotedField:
        endField();
        endRecord();
        break;
    // A trailing comma promises one more field: the text "a," gives the cells "a" and "".
    case State::AfterComma:
        endEmptyField();
        endRecord();
        break;
    case State::QuotedField:
        // The unfinished record is dropped.
        m_errorText = ERROR_UNCLOSED_QUOTE;
        break;
    case State::StartOfRecord: // the text ended with CR LF
    case State::AfterCr:       // a last record ended by a lone CR is dropped
    case State::Error:
        break;
    }
}

void Csv::setHeader()
{
    m_header = std::make_shared<const std::vector<std::string>>(m_rows.empty() ? std::vector<std::string>()
                                                                               : m_rows.front().getCells());
    for (Row& row : m_rows)
        row.setHeader(m_header);
}

Row& Csv::operator[](size_t index)
{
    if (index >= m_rows.size())
        throw CsvLookupError(CsvLookupError::MISSING_ROW);
    return m_rows[index];
}

const Row& Csv::operator[](size_t index) const
{
    if (index >= m_rows.size())
        throw CsvLookupError(CsvLookupError::MISSING_ROW);
    return m_rows[index];
}
