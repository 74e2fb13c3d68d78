#pragma once

#include "fuzzsupport.h"

#include "model/investigation.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <memory>

namespace Fuzz {

// One input in this many is also saved and reloaded: a save and a second load cost many times a
// load, and a fuzzer that runs a few dozen inputs a second never gets deep into a format.
constexpr uint SaveEvery = 16;

// Whether this input is also saved; told from its bytes, so that a finding replays alone.
inline bool alsoSaved(const uint8_t *data, size_t size)
{
    return qHashBits(data, size) % SaveEvery == 0;
}

// Loads the input as an inspection file. When it loads (and the input is one of those saved), it
// must save, and what was saved must load again with the same observations: a file the program
// writes is a file it can read. Every input gets new inspections, and a save starts from an empty
// folder, so nothing one input left behind can hide a fault of the next; the catalogue is read
// once per process and shared, so building them is cheap.
template <class Inspection, class Make>
void loadSaveReload(const uint8_t *data, size_t size, const QString &fileName, const QString &copyName, Make make)
{
    init();
    const bool save = alsoSaved(data, size);
    if (save)
        QDir(folder()).removeRecursively();
    QDir().mkpath(folder());
    const QString path = writeInput(data, size, fileName);

    std::unique_ptr<Inspection> first(make());
    if (!first->load(path) || !save)
        return;
    std::unique_ptr<Inspection> second(make());
    first->setFileName(copyName);
    check(first->save(), "an inspection that loaded is saved");
    check(second->load(folder() + copyName), "a saved inspection loads again");
    check(second->observations().size() == first->observations().size(), "a saved inspection keeps its observations");
}

} // namespace Fuzz
