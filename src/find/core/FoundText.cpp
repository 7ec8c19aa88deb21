/*
 * Cuts a short excerpt around the search words out of a text and marks the matches. install() gets
 * the tokenizer through the connection's FTS5 and keeps one instance in a function-local static,
 * which tokens() and cut() share by way of split(). Before install() succeeds and after release(),
 * split() yields no tokens, so both come back empty.
 */
#include "find/core/FoundText.h"

#include <algorithm>
#include <set>
#include <sqlite3.h>

namespace {

// Words shown before and after the first word found in a text.
constexpr int kBefore = 4;
constexpr int kAfter = 8;

struct Tokenizer
{
    fts5_tokenizer api{};
    Fts5Tokenizer* instance = nullptr;
};

Tokenizer& tokenizer()
{
    static Tokenizer t;
    return t;
}

// Offsets are bytes into the UTF-8 text, not QChar positions, so cut() must slice before it
// decodes.
struct Token
{
    QByteArray folded;
    int start, end;
};

// Colocated tokens are synonyms at the same position; storing them would break the rule that
// neighbours in the vector are neighbours in the text.
int collect(void* context, int flags, const char* token, int bytes, int start, int end)
{
    if (!(flags & FTS5_TOKEN_COLOCATED))
        static_cast<std::vector<Token>*>(context)->push_back({QByteArray(token, bytes), start, end});
    return SQLITE_OK;
}

std::vector<Token> split(QByteArrayView utf8, int reason)
{
    std::vector<Token> out;
    Tokenizer& t = tokenizer();
    if (t.instance)
        t.api.xTokenize(t.instance, &out, reason, utf8.constData(), int(utf8.size()), collect);
    return out;
}

} // namespace

namespace FoundText {

bool install(sqlite3* connection)
{
    // Must come before xFindTokenizer overwrites t.api, since the old instance is deleted through
    // that table.
    release();
    if (!connection)
        return false;
    fts5_api* api = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, "select fts5(?1)", -1, &statement, nullptr) == SQLITE_OK) {
        // FTS5 hands out its API by writing through this bound pointer when the statement is
        // stepped; api stays null if that doesn't happen.
        sqlite3_bind_pointer(statement, 1, static_cast<void*>(&api), "fts5_api_ptr", nullptr);
        sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    Tokenizer& t = tokenizer();
    void* data = nullptr;
    if (!api || api->xFindTokenizer(api, "unicode61", &data, &t.api) != SQLITE_OK)
        return false;
    // The same arguments as the index's table.
    const char* arguments[] = {"remove_diacritics", "2"};
    if (t.api.xCreate(data, arguments, 2, &t.instance) != SQLITE_OK)
        t.instance = nullptr;
    return t.instance != nullptr;
}

void release()
{
    Tokenizer& t = tokenizer();
    if (t.instance)
        t.api.xDelete(t.instance);
    t.instance = nullptr;
}

Words tokens(const QStringList& words)
{
    Words out;
    for (const QString& word : words) {
        std::vector<QByteArray> parts;
        for (Token& token : split(word.toUtf8(), FTS5_TOKENIZE_QUERY))
            parts.push_back(std::move(token.folded));
        // A word without tokens is dropped, as cut() reads word[k - 1] and needs at least one.
        if (!parts.empty())
            out.push_back(std::move(parts));
    }
    return out;
}

QString cut(const QString& text, const Words& words)
{
    if (text.isEmpty() || words.empty())
        return QString();
    const QByteArray utf8 = text.toUtf8();
    return cut(QByteArrayView(utf8), words);
}

QString cut(QByteArrayView utf8, const Words& words)
{
    if (utf8.isEmpty() || words.empty())
        return QString();
    const std::vector<Token> tokens = split(utf8, FTS5_TOKENIZE_DOCUMENT);
    // A typed word is found where its tokens follow each other, the last one as the
    // start of a token.
    std::set<int> hits;
    for (const std::vector<QByteArray>& word : words) {
        const int k = int(word.size());
        // For "rom-1" (rom, 1) the text "ROM 12" matches: rom is equal and 12 starts with 1.
        for (int i = 0; i + k <= int(tokens.size()); ++i) {
            bool match = tokens[i + k - 1].folded.startsWith(word[k - 1]);
            for (int j = 0; match && j < k - 1; ++j)
                match = tokens[i + j].folded == word[j];
            if (match)
                for (int j = 0; j < k; ++j)
                    hits.insert(i + j);
        }
    }
    if (hits.empty())
        return QString();
    // The set is ordered, so this is the earliest hit. With it at token 10 of 30, tokens 6 to 18
    // are shown; hits after 18 are left out.
    const int first = *hits.begin();
    const int from = std::max(0, first - kBefore);
    const int to = std::min(int(tokens.size()) - 1, first + kAfter);
    // The text's own control characters never pass for marks.
    const auto piece = [&utf8](int start, int bytes) {
        QString p = QString::fromUtf8(utf8.constData() + start, bytes);
        for (QChar& c : p)
            if (c == kStart || c == kEnd || c == QChar(0))
                c = QLatin1Char(' ');
        return p;
    };
    QString out;
    if (from > 0)
        out += QStringLiteral("\u2026 ");
    // Starting at the first token's own offset skips whatever precedes it; after that, the gap
    // before each token is copied unmarked.
    int at = tokens[from].start;
    for (int t = from; t <= to; ++t) {
        out += piece(at, tokens[t].start - at);
        const bool hit = hits.count(t) > 0;
        if (hit)
            out += kStart;
        out += piece(tokens[t].start, tokens[t].end - tokens[t].start);
        if (hit)
            out += kEnd;
        at = tokens[t].end;
    }
    if (to < int(tokens.size()) - 1)
        out += QStringLiteral(" \u2026");
    return out;
}

} // namespace FoundText
