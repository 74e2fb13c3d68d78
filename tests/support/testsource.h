#pragma once

#include <QString>

// Where the tests find the files kept beside their sources (fixtures, regressions, reference
// lists). The checkout's folder is compiled into one object of the test support instead of into
// every test, so that a test's objects are the same in every checkout and a compiler cache filled
// in one serves the others.
namespace TestSource {

// The checkout's folder, without a "/" at its end.
QString checkout();

#ifdef ZZ_TEST_FOLDER
// The folder of this test's source file: tests/<folder> of the checkout.
inline QString folder()
{
    return checkout() + QStringLiteral("/tests/" ZZ_TEST_FOLDER);
}
#endif

} // namespace TestSource
