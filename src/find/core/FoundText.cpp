#include "find/core/FoundText.h"

#include <QStringList>
#include <algorithm>
#include <set>
#include <sqlite3.h>
#include <string>

namespace {

// Words shown before and after the first word found in a column.
constexpr int kBefore = 4;
constexpr int kAfter = 8;

// Between the parts of the result: a column's number, then its text, then the next column.
constexpr char kColumnEnd = '\x1e';
constexpr char kTextStart = '\x1f';

struct Token
{
    int start, end;
};

// Text of the row itself never passes for the result's own separators and marks.
void appendText(std::string& out, const char* text, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        const char c = text[i];
        out += c == kColumnEnd || c == kTextStart || c == FoundText::kStart || c == FoundText::kEnd ? ' ' : c;
    }
}

int collect(void* context, int flags, const char*, int, int start, int end)
{
    if (!(flags & FTS5_TOKEN_COLOCATED))
        static_cast<std::vector<Token>*>(context)->push_back({start, end});
    return SQLITE_OK;
}

void appendColumn(std::string& out, int column, const char* text, int bytes)
{
    out += std::to_string(column);
    out += kTextStart;
    appendText(out, text, bytes);
    out += kColumnEnd;
}

void foundText(const Fts5ExtensionApi* api, Fts5Context* fts, sqlite3_context* context, int argc,
               sqlite3_value** argv)
{
    // found_text(board_text, n): only the first n rows of the statement are cut, the
    // others cost a count. The count lives with the statement's constant argument.
    if (argc >= 1) {
        auto* seen = static_cast<sqlite3_int64*>(sqlite3_get_auxdata(context, 1));
        if (!seen) {
            sqlite3_set_auxdata(context, 1, new sqlite3_int64(0),
                                [](void* p) { delete static_cast<sqlite3_int64*>(p); });
            seen = static_cast<sqlite3_int64*>(sqlite3_get_auxdata(context, 1));
        }
        if (seen && ++*seen > sqlite3_value_int64(argv[0])) {
            sqlite3_result_null(context);
            return;
        }
    }
    int count = 0;
    if (api->xInstCount(fts, &count) != SQLITE_OK) {
        sqlite3_result_null(context);
        return;
    }
    // The tokens found, per column.
    std::vector<std::set<int>> hits(api->xColumnCount(fts));
    for (int i = 0; i < count; ++i) {
        int phrase = 0, column = 0, offset = 0;
        if (api->xInst(fts, i, &phrase, &column, &offset) != SQLITE_OK || column < 0 ||
            column >= int(hits.size()))
            continue;
        const int size = std::max(1, api->xPhraseSize(fts, phrase));
        for (int t = 0; t < size; ++t)
            hits[column].insert(offset + t);
    }
    std::string out;
    for (int column : FoundText::kListColumns) {
        const char* text = nullptr;
        int bytes = 0;
        if (column < int(hits.size()) && api->xColumnText(fts, column, &text, &bytes) == SQLITE_OK && text)
            appendColumn(out, FoundText::kListField + column, text, bytes);
    }
    for (int column = 0; column < int(hits.size()); ++column) {
        if (hits[column].empty())
            continue;
        const char* text = nullptr;
        int bytes = 0;
        if (api->xColumnText(fts, column, &text, &bytes) != SQLITE_OK || !text)
            continue;
        std::vector<Token> tokens;
        api->xTokenize(fts, text, bytes, &tokens, collect);
        const int first = *hits[column].begin();
        if (tokens.empty() || first >= int(tokens.size()))
            continue;
        const int from = std::max(0, first - kBefore);
        const int to = std::min(int(tokens.size()) - 1, first + kAfter);
        out += std::to_string(column);
        out += kTextStart;
        if (from > 0)
            out += "\xe2\x80\xa6 ";
        int at = tokens[from].start;
        for (int t = from; t <= to; ++t) {
            appendText(out, text + at, tokens[t].start - at);
            const bool hit = hits[column].count(t) > 0;
            if (hit)
                out += FoundText::kStart;
            appendText(out, text + tokens[t].start, tokens[t].end - tokens[t].start);
            if (hit)
                out += FoundText::kEnd;
            at = tokens[t].end;
        }
        if (to < int(tokens.size()) - 1)
            out += " \xe2\x80\xa6";
        out += kColumnEnd;
    }
    sqlite3_result_text(context, out.data(), int(out.size()), SQLITE_TRANSIENT);
}

} // namespace

namespace FoundText {

bool install(sqlite3* connection)
{
    if (!connection)
        return false;
    fts5_api* api = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, "select fts5(?1)", -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_pointer(statement, 1, static_cast<void*>(&api), "fts5_api_ptr", nullptr);
        sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    return api && api->iVersion >= 2 &&
           api->xCreateFunction(api, "found_text", nullptr, foundText, nullptr) == SQLITE_OK;
}

std::vector<std::pair<int, QString>> parse(const QString& result)
{
    std::vector<std::pair<int, QString>> out;
    for (const QString& part : result.split(QLatin1Char(kColumnEnd), Qt::SkipEmptyParts)) {
        const int split = part.indexOf(QLatin1Char(kTextStart));
        bool ok = false;
        const int column = split > 0 ? part.left(split).toInt(&ok) : -1;
        if (ok)
            out.emplace_back(column, part.mid(split + 1));
    }
    return out;
}

} // namespace FoundText
