#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace Fuzz {

// Starts the application object (offscreen) and silences the message dialogs, once.
void init();
// Writes the input to a file of that name in the process's own temporary folder; the path.
QString writeInput(const uint8_t *data, size_t size, const QString &name);
QString writeInput(const QByteArray &bytes, const QString &name);
// The process's temporary folder, with a trailing "/".
QString folder();
// Ends the process with a message when a property of the program does not hold.
void check(bool condition, const char *what);

// One input in this many is also saved and read again: a save and a second load cost many times
// a load, and a fuzzer that runs a few dozen inputs a second never gets deep into a format.
constexpr uint SaveEvery = 16;
// Whether this input is one in every so many; told from its bytes, so that a finding replays alone.
bool oneIn(uint every, const uint8_t *data, size_t size);
// Whether this input is also saved.
inline bool alsoSaved(const uint8_t *data, size_t size)
{
    return oneIn(SaveEvery, data, size);
}

} // namespace Fuzz
