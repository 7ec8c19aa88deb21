// The typed-word search and the sort keys that lists order their rows by.
#include "db/KeyedListModel.h"

#include <QTest>
#include <algorithm>

// Checks that TextSearch folds, splits and orders texts consistently, and that KeyedListModel
// finds rows by key and by typed words. The shortcuts are held against the plain way of getting
// the same answer: sortsBefore against comparing two sortKey results, and fold against Unicode
// normalization.
class TestTextSearch : public QObject
{
    Q_OBJECT
private slots:
    void wordsMatchInAnyOrderCaseAndAccent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        QTest::newRow("one word") << "Namco - Pac-Man"
                                  << "pac" << true;
        // The two spaces between the words must not produce an empty word, and the words need not
        // follow the order of the text.
        QTest::newRow("any order") << "Namco - Pac-Man"
                                   << "man  NAMCO" << true;
        // "pac" is found but "taito" is not, and a single missing word is enough to reject the
        // text.
        QTest::newRow("every word needed") << "Namco - Pac-Man"
                                           << "pac taito" << false;
        QTest::newRow("accent in text") << "Taito - Élévator Action"
                                        << "elevator" << true;
        QTest::newRow("accent typed") << "Taito - Elevator Action"
                                      << "ÉLÉVATOR" << true;
        // Spaces alone give no words, and with no words to look for every text matches, so an
        // untouched search box hides nothing.
        QTest::newRow("nothing typed") << "Anything"
                                       << "   " << true;
        QTest::newRow("punctuation kept") << "Ms. Pac-Man"
                                          << "ms." << true;
    }
    void wordsMatchInAnyOrderCaseAndAccent()
    {
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        // matches takes a text that is already folded, while words is given the raw input:
        // "ÉLÉVATOR" finds "Elevator" only because words folds what was typed.
        QCOMPARE(TextSearch::matches(TextSearch::fold(text), TextSearch::words(typed)), matches);
    }

    void sortKeysOrderTexts()
    {
        // Punctuation before digits before letters, numbers by value, case and accents aside.
        const QStringList expected{
            "!Bang",        "2 On 2",  "10-Yard Fight", "1942",      "Elevator Action", "Élévator Action 2",
            "Game 2",       "game 10", "Game 010b",     "Pac & Pal", "Pac-Land",        "Pac-Man",
            "pac-man plus", "Zaxxon"};
        QStringList shuffled = expected;
        // Starts from the reverse order. As stable_sort leaves equal keys in the order it met
        // them, two neighbours with the same key would come out swapped, so this also proves that
        // each expected text has a key of its own.
        std::reverse(shuffled.begin(), shuffled.end());
        std::stable_sort(shuffled.begin(), shuffled.end(), [](const QString& a, const QString& b) {
            return TextSearch::sortKey(a) < TextSearch::sortKey(b);
        });
        QCOMPARE(shuffled, expected);
        // Leading zeros and case do not count, so these keys are equal. That is why "Game 010b"
        // follows "game 10" in the list above: the numbers tie at 10 and the "b" decides.
        QCOMPARE(TextSearch::sortKey(u"Game 10"), TextSearch::sortKey(u"GAME 010"));
        // Comparing without keys gives the keys' order, pair by pair.
        for (const QString& a : expected)
            for (const QString& b : expected)
                QVERIFY2(TextSearch::sortsBefore(a, b) == (TextSearch::sortKey(a) < TextSearch::sortKey(b)),
                         qPrintable(a + " / " + b));
        // Pairs where a shortcut could stray from the keys: equal numbers with different zeros,
        // one text being the start of the other, a digit against a letter, case alone, and an
        // empty text. Only agreement is checked, not which of the two comes first.
        for (const auto& [a, b] : std::initializer_list<std::pair<const char*, const char*>>{{"a1", "a01"},
                                                                                             {"a1b", "a01"},
                                                                                             {"x", "x9"},
                                                                                             {"9", "x"},
                                                                                             {"A-", "a_"},
                                                                                             {"ab", "aB"},
                                                                                             {"", "a"}})
            QCOMPARE(TextSearch::sortsBefore(QString(a), QString(b)),
                     TextSearch::sortKey(QString(a)) < TextSearch::sortKey(QString(b)));
    }

    // Latin texts are folded a character at a time: the same as through their
    // normal form, for every pair of characters of that range and an accent after.
    void latinTextsFoldAsTheirNormalForm()
    {
        // The reference to compare with: decompose each character, drop the accents that this
        // splits off, then fold case.
        const auto normalFold = [](const QString& text) {
            QString bare;
            for (QChar c : text.normalized(QString::NormalizationForm_KD))
                if (c.category() != QChar::Mark_NonSpacing)
                    bare += c;
            return bare.toCaseFolded();
        };
        // Differences are counted and only the first is kept, so a failure gives one readable
        // message instead of one for each of the 384 x 384 pairs.
        int differ = 0;
        QString first;
        for (char16_t a = 0; a < 0x180; ++a)
            for (char16_t b = 0; b < 0x180; ++b) {
                const QString text = QString(QChar(a)) + QChar(b) + QChar(0xe9);
                if (TextSearch::fold(text) != normalFold(text) && differ++ == 0)
                    first = text;
            }
        QVERIFY2(differ == 0, qPrintable(QString("%1 texts, the first %2").arg(differ).arg(first)));
        // Æ and ø are letters of their own with no accent to split off, so they only change case,
        // while Ō loses its macron.
        QCOMPARE(TextSearch::fold(u"Ōzumō Ærø Straße"), QString("ozumo ærø straße"));
        // Beyond that range, the normal form still.
        QCOMPARE(TextSearch::fold(u"Ǻ ΆΣ ﬁ"), normalFold(QString::fromUtf16(u"Ǻ ΆΣ ﬁ")));
    }

    void modelFindsKeysAndNarrows()
    {
        KeyedListModel m;
        // The keys are given as an int, a qlonglong and a text on purpose. The lookups below use
        // other types for the same numbers and must still find their rows.
        m.setEntries({{3, "Namco - Pac-Man"},
                      {qlonglong(7), "Namco - Galaxian"},
                      {QString("9"), "Midway - Ms. Pac-Man"}});
        QCOMPARE(m.rowOfKey(7), 1);
        QCOMPARE(m.rowOfKey(QString("3")), 0);
        QCOMPARE(m.rowOfKey(9), 2);
        QCOMPARE(m.rowOfKey(4), -1);
        // The key that went in as the text "9" comes back as a number.
        QCOMPARE(m.data(m.index(2), Qt::UserRole), QVariant(qlonglong(9)));
        const std::vector<int> pac = m.narrow("pac");
        QCOMPARE(pac, (std::vector<int>{0, 2}));
        // The rows found for "pac" are handed in with the longer query. Adding a word can only
        // remove rows, so no row outside that result could match.
        QCOMPARE(m.narrow("pac mid", &pac), std::vector<int>{2});
        QCOMPARE(m.narrow(""), (std::vector<int>{0, 1, 2}));
    }

    void narrowingKeepsToEachEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::vector<int>>("rows");
        // Entries: "ab", "", "cd", "Éb c", "b".
        QTest::newRow("not across two entries") << "bc" << std::vector<int>{};
        // Joined without a break, "ab", "" and "cd" would read "abcd" and contain "bcd". A match
        // has to lie within one entry, even with an empty one between.
        QTest::newRow("not across an empty entry") << "bcd" << std::vector<int>{};
        QTest::newRow("one letter, each entry once") << "b" << std::vector<int>{0, 3, 4};
        QTest::newRow("accent aside, at the start") << "eb" << std::vector<int>{3};
        // Row 0 has the "b" and row 2 has the "d", but no single entry has both.
        QTest::newRow("first word found, second not") << "b d" << std::vector<int>{};
        QTest::newRow("second word before the first") << "c e" << std::vector<int>{3};
        QTest::newRow("at the very end") << "d" << std::vector<int>{2};
        QTest::newRow("nowhere") << "x" << std::vector<int>{};
    }
    void narrowingKeepsToEachEntry()
    {
        QFETCH(QString, typed);
        QFETCH(std::vector<int>, rows);
        KeyedListModel m;
        // The keys run from 1 to 5 but the expected numbers are row positions from 0 to 4, so key
        // 4, "Éb c", is row 3.
        m.setEntries({{1, "ab"}, {2, ""}, {3, "cd"}, {4, QString::fromUtf8("Éb c")}, {5, "b"}});
        QCOMPARE(m.narrow(typed), rows);
    }
};

QTEST_GUILESS_MAIN(TestTextSearch)
#include "test_text_search.moc"
