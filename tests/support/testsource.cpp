/*
 * Holds the one definition that compiles the checkout path in.
 */
#include "testsource.h"

namespace TestSource {

QString checkout()
{
    return QStringLiteral(ZZ_CHECKOUT);
}

} // namespace TestSource
