/*
 * Lets several processes split one test program's work by their part in ZZ_TEST_SHARD: data rows
 * go by their index, and whole functions go by a hash of their name. A missing or malformed part
 * makes every row and function the process's own. Functions named in ZZ_TEST_ALONE are reported so
 * that this process can skip them.
 */
#include "testshard.h"

#include <QByteArray>
#include <QList>
#include <QTest>
#include <QtGlobal>

namespace TestShard {

namespace {

// The same on every run and machine, unlike qHash, whose seed changes from process to process.
int stableHash(const char *text)
{
    // Each byte is xored in and then multiplied, so the result depends on the name alone. Masking
    // off the top bit keeps it non-negative for the modulo in isMine().
    quint32 hash = 2166136261u;
    for (const char *c = text; c && *c; ++c)
        hash = (hash ^ quint32(uchar(*c))) * 16777619u;
    return int(hash & 0x7fffffff);
}

} // namespace

bool isCurrentFunctionMine()
{
    // The name's hash stands in for a row index, so a function's part does not change when other
    // functions are added or removed.
    return isMine(stableHash(QTest::currentTestFunction()));
}

bool isCurrentFunctionElsewhere()
{
    // Matches whole comma-separated names, so a name that is only part of a listed one does not
    // count.
    return qgetenv("ZZ_TEST_ALONE").split(',').contains(QByteArray(QTest::currentTestFunction()));
}

bool isMine(int row)
{
    const QList<QByteArray> part = qgetenv("ZZ_TEST_SHARD").split('/');
    bool okPart = false;
    bool okParts = false;
    const int k = part.size() == 2 ? part.at(0).toInt(&okPart) : 0;
    const int n = part.size() == 2 ? part.at(1).toInt(&okParts) : 0;
    // Anything but two positive numbers with k no greater than n, such as "0/3", "4/3" or "x",
    // counts as no sharding.
    if (!okPart || !okParts || n < 1 || k < 1 || k > n)
        return true;
    // With "2/3", rows 1, 4, 7, … are this process's.
    return row % n == k - 1;
}

} // namespace TestShard
