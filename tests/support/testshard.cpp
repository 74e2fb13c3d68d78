#include "testshard.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace TestShard {

bool isMine(int row)
{
    const QList<QByteArray> part = qgetenv("ZZ_TEST_SHARD").split('/');
    bool okPart = false;
    bool okParts = false;
    const int k = part.size() == 2 ? part.at(0).toInt(&okPart) : 0;
    const int n = part.size() == 2 ? part.at(1).toInt(&okParts) : 0;
    if (!okPart || !okParts || n < 1 || k < 1 || k > n)
        return true;
    return row % n == k - 1;
}

} // namespace TestShard
